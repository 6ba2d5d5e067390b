#include "chat/link_finder.h"

#include <gtest/gtest.h>

namespace {

struct LinkCase {
  const char* text;
  qsizetype position;
  std::optional<LinkSpan> link;
};

TEST(LinkFinder, FindsTheLinkUnderAPosition) {
  const LinkCase cases[] = {
      {"see http://example.com/a now", 8, LinkSpan{4, "http://example.com/a"}},
      // Sentence punctuation after the link is dropped, a closing "/" and digits stay.
      {"(at www.example.com).", 6, LinkSpan{4, "www.example.com"}},
      {"go to HTTP://Example.COM/Path/).", 10, LinkSpan{6, "HTTP://Example.COM/Path/"}},
      {"port ftp://host:21", 6, LinkSpan{5, "ftp://host:21"}},
      // The link starts at its prefix, also inside a longer word; any part of the word counts.
      {"url:http://x.org!", 1, LinkSpan{4, "http://x.org"}},
      // Prefixes are tried in their fixed order, not by where they stand.
      {"www.a.com/http://b.com", 0, LinkSpan{10, "http://b.com"}},
      {"mailto:Ann@Example.com", 21, LinkSpan{0, "mailto:Ann@Example.com"}},
      {"news:comp.lang", 3, LinkSpan{0, "news:comp.lang"}},
      {"line one\r\nwww.two.net\r\nthree", 12, LinkSpan{10, "www.two.net"}},
      // Only a prefix, or a prefix and punctuation: no link.
      {"www. alone", 1, std::nullopt},
      {"http://...", 2, std::nullopt},
      {"mailto:", 0, std::nullopt},
      {"www.x", 2, LinkSpan{0, "www.x"}},
      // Words without a prefix, blanks and positions outside the text.
      {"just words here", 6, std::nullopt},
      {"http://a.com b", 12, std::nullopt},
      {"http://a.com b", 13, std::nullopt},
      {"http://a.com", 12, std::nullopt},
      {"http://a.com", -1, std::nullopt},
      {"", 0, std::nullopt},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.text << " @" << c.position);
    const auto found = linkAt(QString::fromLatin1(c.text), c.position);
    ASSERT_EQ(found.has_value(), c.link.has_value());
    if (found) {
      EXPECT_EQ(found->start, c.link->start);
      EXPECT_EQ(found->text.toStdString(), c.link->text.toStdString());
    }
  }
}

TEST(LinkFinder, KeepsIndicesWithCharactersThatChangeLengthInLowerCase) {
  // U+0130 lower-cases to two characters; the span must still point into the original text.
  const QString text = QString::fromUtf16(u"\u0130\u0130http://a.b/");
  const auto found = linkAt(text, 0);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->start, 2);
  EXPECT_EQ(found->text, "http://a.b/");
}

}  // namespace
