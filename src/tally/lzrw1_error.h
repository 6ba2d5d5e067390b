/*
 * Groups the compressor's single exception type with the messages it carries. Callers build a
 * Lzrw1Error from one of these constants or functions, and whoever catches it shows what()
 * unchanged.
 */
#pragma once
// The failures of compressing and decompressing, each with the text the user is shown. Names in
// the texts are UTF-8.

#include <stdexcept>
#include <string>

// A separate type lets load tell these failures apart from TallyTextError, which derives from the
// same std::runtime_error.
class Lzrw1Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace lzrw1::text {

inline constexpr const char* kNoMemory =
    "Lzrw1 (de)compression : Failed to get memory for I/O buffers !";
inline constexpr const char* kSizesDiffer =
    "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !";

inline std::string openInput(const std::string& name) {
  return "Lzrw1 (de)compression : Failed to open input file : " + name;
}
inline std::string openOutput(const std::string& name) {
  return "Lzrw1 (de)compression : Failed to open output file : " + name;
}
inline std::string noSize(const std::string& name) {
  return "Lzrw1 compression : Failed to obtain the size of : " + name;
}
inline std::string readingDecompress(const std::string& name) {
  return "Lzrw1 : Error reading from input file : " + name;
}
inline std::string readingCompress(const std::string& name) {
  // The compressing text is the decompressing one with " (LZRW1/KH)" appended, so both begin with
  // the same words.
  return readingDecompress(name) + " (LZRW1/KH)";
}
inline std::string writing(const std::string& name) {
  return "Lzrw1 : Error writing to output file : " + name;
}
inline std::string noHeader(const std::string& name) {
  return name + " : Lzrw1 decompression : this file has no valid header !";
}

}  // namespace lzrw1::text
