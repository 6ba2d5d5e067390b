#include "chat/link_finder.h"

#include <array>

namespace {

// Tried in this order; the first one found in the word decides where the link starts.
constexpr std::array<const char*, 8> kPrefixes = {"http://",   "ftp://", "file://", "gopher://",
                                                  "telnet://", "news:",  "mailto:", "www."};

bool endsWord(QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; }

// Trailing punctuation such as ")." after a link in a sentence is not part of it.
bool mayEndLink(QChar c) {
  const char16_t lower = c.toLower().unicode();
  return lower == u'/' || (lower >= u'0' && lower <= u'9') || (lower >= u'a' && lower <= u'z');
}

}  // namespace

std::optional<LinkSpan> linkAt(const QString& text, qsizetype position) {
  if (position < 0 || position >= text.size() || endsWord(text.at(position))) return std::nullopt;
  qsizetype begin = position;
  while (begin > 0 && !endsWord(text.at(begin - 1))) --begin;
  qsizetype end = position + 1;
  while (end < text.size() && !endsWord(text.at(end))) ++end;

  const QString word = text.mid(begin, end - begin);
  for (const char* prefix : kPrefixes) {
    const QLatin1String needle(prefix);
    // Matched character by character, so indices stay those of the word.
    const qsizetype at = word.indexOf(needle, 0, Qt::CaseInsensitive);
    if (at < 0) continue;
    qsizetype length = word.size() - at;
    while (length > 0 && !mayEndLink(word.at(at + length - 1))) --length;
    if (length <= needle.size()) return std::nullopt;
    return LinkSpan{begin + at, word.mid(at, length)};
  }
  return std::nullopt;
}
