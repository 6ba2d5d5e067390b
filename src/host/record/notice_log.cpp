/*
 * Builds the notice texts that the recorder and replay both feed to NoticeLog, so identical
 * traffic gives identical text. The log folds each text into a running FNV-1a hash and counts it.
 */
#include "host/record/notice_log.h"

#include <cinttypes>
#include <cstdio>

namespace record {

std::string noticeToAll(std::string_view message) {
  std::string notice = "all ";
  notice += message;
  return notice;
}

std::string noticeToSlot(int slot, std::string_view message) {
  std::string notice = std::to_string(slot);
  notice += ' ';
  notice += message;
  return notice;
}

std::string slotClosed(int slot) { return "close " + std::to_string(slot); }

std::string hashText(std::uint64_t hash) {
  char text[17];
  // %016 pads the hash to 16 digits; for example, 255 gives 00000000000000ff. The buffer holds
  // these plus the terminator.
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

void NoticeLog::add(const std::string& notice) {
  constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  for (const char c : notice) {
    // Each byte is taken as unsigned, so bytes above 0x7f hash alike whatever the signedness of
    // char.
    hash_ ^= static_cast<unsigned char>(c);
    hash_ *= kPrime;
  }
  // A separator, so that notices split differently hash differently.
  hash_ ^= 0x0a;
  hash_ *= kPrime;
  ++count_;
}

}  // namespace record
