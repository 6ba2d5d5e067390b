#pragma once
// Everything the rules core sent during a game, as one running hash. A notice is named by where it
// went: "all MESSAGE" for the copy every spy sees, "N MESSAGE" for a message to slot N, "close N"
// for a closed slot.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace record {

std::string noticeToAll(std::string_view message);
std::string noticeToSlot(int slot, std::string_view message);
std::string slotClosed(int slot);
// A hash as 16 hex digits, as records show it.
std::string hashText(std::uint64_t hash);

class NoticeLog {
 public:
  void add(const std::string& notice);
  std::uint64_t hash() const { return hash_; }
  std::int64_t count() const { return count_; }

 private:
  // 64-bit FNV-1a: cheap, and plenty to tell two games apart (this is no defence against forgery).
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
  std::int64_t count_ = 0;
};

}  // namespace record
