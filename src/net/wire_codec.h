#pragma once
// The message grammar shared by the game host and the main windows: a command word, fields
// introduced by "+", and one terminator byte 0xFF. Texts here are wire bytes (Windows-1252);
// wire_text.h converts them to and from QString.

#include <charconv>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wire {

inline constexpr char kTerminator = '\xFF';
inline constexpr char kSeparator = '+';
// A queue entry is read back with at most this many characters.
inline constexpr std::size_t kMaxEntryLength = 4096;

// A number field that is not a decimal integer. Ends the handler that reads it.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::string_view field);
};

// Whether a message's last field is followed by "+" before the terminator.
enum class Ending { Closed, Open };

// One field of an outgoing message: a number or a text. It only lives inside the braces of a
// message() call, so it keeps a view of the text and formats a number into its own buffer.
class Field {
 public:
  Field(int number) {
    const auto result = std::to_chars(buffer_, buffer_ + sizeof buffer_, number);
    text_ = std::string_view(buffer_, static_cast<std::size_t>(result.ptr - buffer_));
  }
  Field(std::string_view text) : text_(text) {}
  Field(const char* text) : text_(text) {}
  Field(const std::string& text) : text_(text) {}
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;
  std::string_view text() const { return text_; }

 private:
  char buffer_[12];
  std::string_view text_;
};

// "CMD_word+f1+f2+" (Closed) or "CMD_word+f1+f2" (Open), without the terminator.
std::string message(std::string_view command, std::initializer_list<Field> fields,
                    Ending ending = Ending::Closed);

// The same, with the terminator appended: what goes onto the wire.
std::string frame(std::string_view message);

// A queue entry split at its first "+". An entry without "+" has an empty command word.
struct Split {
  std::string_view command;
  std::string_view rest;
};
Split splitCommand(std::string_view entry);

// Strict decimal integer: optional "-", then digits only, within int range.
int toNumber(std::string_view field);

// Cuts fields off the front of a message's rest, as the receiving handlers do.
class FieldReader {
 public:
  explicit FieldReader(std::string_view rest) : rest_(rest) {}

  // The text up to the next "+", which is removed with it; the whole rest if there is none.
  std::string_view text();
  // The next field as a strict number; throws ConversionError.
  int number();
  // The free-text last field: everything that is left, "+" included.
  std::string_view freeText();
  bool atEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// Cuts a byte stream into messages at each terminator. An unfinished tail is kept and completed
// by the next feed.
class Framer {
 public:
  // Appends bytes; calls sink(std::string_view) for every message completed by them.
  template <typename Sink>
  void feed(std::string_view bytes, Sink&& sink) {
    std::size_t start = 0;
    for (std::size_t end = bytes.find(kTerminator); end != std::string_view::npos;
         end = bytes.find(kTerminator, start)) {
      if (pending_.empty()) {
        sink(bytes.substr(start, end - start));
      } else {
        pending_.append(bytes.substr(start, end - start));
        sink(std::string_view(pending_));
        pending_.clear();
      }
      start = end + 1;
    }
    pending_.append(bytes.substr(start));
  }
  // Bytes waiting for their terminator.
  std::size_t pendingSize() const { return pending_.size(); }

 private:
  std::string pending_;
};

}  // namespace wire
