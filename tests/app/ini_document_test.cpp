/*
 * Tests IniDocument, which parses the bytes of an INI file and writes them back. Bytes it has not
 * touched come back exactly. A write changes only its key's line, or appends one at the end of the
 * first matching section. Reads match section and key names in any case and return the fallback
 * when nothing matches. Integers are read in decimal or hexadecimal, and text is kept on disk as
 * Windows-1252. Each table row is named with SCOPED_TRACE, so a failure shows which case broke.
 */
#include "app/ini_document.h"

#include <gtest/gtest.h>

namespace {

// The lobby's own section, comments and odd spacing around ours.
const QByteArray kShared =
    "; written by the lobby\r\n"
    "[Lobby]\r\n"
    "Name = Ann \r\n"
    "Server=10.0.0.5\r\n"
    "\r\n"
    "[RELLODAN]\r\n"
    "Top=40\r\n"
    "; keep me\r\n"
    "Textcolor=clRed\r\n"
    "\r\n"
    "[Other]\r\n"
    "x=1";

// Each file gets the same two writes, one to a key it may have and one to a key none has; nothing
// but those keys' lines changes.
TEST(IniDocument, WritesChangeOnlyTheirOwnLines) {
  // One row: a description, the bytes parsed, and the bytes expected after both writes.
  struct Case {
    const char* what;
    QByteArray before;
    QByteArray after;
  };
  // "Our section alone": Top=40 becomes Top=3 in place and Phrase1=Hi follows the section's last
  // key. When a key or section appears twice, only the first is changed and the later copy stays
  // as it was. A key above every header belongs to no section, so a new [rellodan] is appended.
  // Under CRLF, Phrase1 goes after Textcolor, before the blank line.
  const Case cases[] = {
      {"empty file", "", "[rellodan]\nTop=3\nPhrase1=Hi\n"},
      {"our section alone", "[rellodan]\nTop=40\n", "[rellodan]\nTop=3\nPhrase1=Hi\n"},
      {"other sections before and after, comments, blank lines, CRLF", kShared,
       "; written by the lobby\r\n[Lobby]\r\nName = Ann \r\nServer=10.0.0.5\r\n\r\n"
       "[RELLODAN]\r\nTop=3\r\n; keep me\r\nTextcolor=clRed\r\nPhrase1=Hi\r\n\r\n[Other]\r\nx=1"},
      {"no section of ours, last line without its line break", "[Lobby]\nName=Ann",
       "[Lobby]\nName=Ann\n[rellodan]\nTop=3\nPhrase1=Hi\n"},
      {"our section last, its last line without a line break",
       "[lobby]\r\nx=1\r\n[rellodan]\r\nTop=9",
       "[lobby]\r\nx=1\r\n[rellodan]\r\nTop=3\r\nPhrase1=Hi\r\n"},
      {"unknown keys of ours, odd case and blanks",
       "[ReLLoDaN]\nBoardTheme = dark\n  tOP = 40 \nLobbyOnly=1\n",
       "[ReLLoDaN]\nBoardTheme = dark\nTop=3\nLobbyOnly=1\nPhrase1=Hi\n"},
      {"a key twice, a section twice: only the first of each",
       "[rellodan]\nTop=1\nTop=2\n[x]\n[rellodan]\nTop=4\nPhrase1=later\n",
       "[rellodan]\nTop=3\nTop=2\nPhrase1=Hi\n[x]\n[rellodan]\nTop=4\nPhrase1=later\n"},
      {"keys before any section belong to none", "Top=1\n[lobby]\n",
       "Top=1\n[lobby]\n[rellodan]\nTop=3\nPhrase1=Hi\n"},
      {"comment that looks like a key, header without its bracket",
       "[rellodan\n;Top=1\n  ; Phrase1=x\n",
       "[rellodan\nTop=3\nPhrase1=Hi\n;Top=1\n  ; Phrase1=x\n"},
      {"mixed endings: a line keeps its own, new lines take the first line's",
       "[a]\r\nk=v\n[rellodan]\nTop=1\n", "[a]\r\nk=v\n[rellodan]\nTop=3\nPhrase1=Hi\r\n"},
      {"bytes that are not ASCII stay as they are", "[Lobby]\nName=J\xF6rg \x80\xFF\n",
       "[Lobby]\nName=J\xF6rg \x80\xFF\n[rellodan]\nTop=3\nPhrase1=Hi\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IniDocument document(c.before);
    // Before any write, the document must give back its input byte for byte.
    EXPECT_EQ(document.bytes(), c.before);  // read and written back untouched
    document.writeInteger("rellodan", "Top", 3);
    document.writeString("rellodan", "Phrase1", "Hi");
    EXPECT_EQ(document.bytes(), c.after);
    // Reading back with other letter case proves the written line parses as the same key.
    EXPECT_EQ(IniDocument(document.bytes()).readInteger("Rellodan", "TOP", 0), 3);
  }
}

TEST(IniDocument, ReadsIgnoringCaseAndFallsBackWhenMissing) {
  // A second [Rellodan] is appended. Top comes from the first section (40), and Width, found only
  // in the second, falls back to 3.
  const IniDocument document(kShared + "\n[Rellodan]\nTop=99\nWidth=5\n");
  EXPECT_EQ(document.readString("lobby", "name", "-"), "Ann");  // blanks trimmed
  EXPECT_EQ(document.readString("rellodan", "TEXTCOLOR", "-"), "clRed");
  EXPECT_EQ(document.readInteger("Rellodan", "top", 3), 40);   // first section wins
  EXPECT_EQ(document.readInteger("Rellodan", "Width", 3), 3);  // even for its missing keys
  EXPECT_EQ(document.readString("rellodan", "Missing", "dflt"), "dflt");
  EXPECT_EQ(document.readString("nosuch", "Top", "dflt"), "dflt");
  EXPECT_EQ(document.readString("rellodan", "keep me", "dflt"), "dflt");  // a comment is no key
  // A default-constructed document is empty, so every read gives the fallback.
  EXPECT_EQ(IniDocument().readInteger("rellodan", "Top", 3), 3);
  // Names in Windows-1252 match in any case too.
  EXPECT_EQ(IniDocument("[\xC4rger]\n\xDC=1\n")
                .readInteger(QStringLiteral("\u00E4RGER"), QStringLiteral("\u00FC"), 0),
            1);
}

TEST(IniDocument, ReadsEmptyValuesAsEmptyAndLongOnesCut) {
  // An empty value reads as empty, not as the fallback. A 3000-character value is cut to 2047
  // characters.
  const IniDocument document("[rellodan]\nPhrase3=\nPhrase4=" + QByteArray(3000, 'a') + "\n");
  EXPECT_EQ(document.readString("rellodan", "Phrase3", "built-in"), "");
  EXPECT_EQ(document.readString("rellodan", "Phrase4", "").size(), 2047);
}

TEST(IniDocument, ReadsIntegersInDecimalAndHexadecimal) {
  // "$FFFFFFFF" gives -1, so hexadecimal wraps to a signed 32-bit value. Empty text, trailing
  // characters, a bare prefix, or more than 32 bits give the fallback 7.
  const std::pair<const char*, int> cases[] = {
      {"562", 562},      {"-15", -15},      {"$1F", 31},        {"0x1f", 31}, {"0X10", 16},
      {"$FFFFFFFF", -1}, {"", 7},           {"abc", 7},         {"12px", 7},  {"$", 7},
      {"0x", 7},         {"$123456789", 7}, {"99999999999", 7},
  };
  IniDocument document;
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    // The same key is rewritten on each pass, so each read sees only the latest text.
    document.writeString("rellodan", "Limits", text);
    EXPECT_EQ(document.readInteger("rellodan", "Limits", 7), value);
  }
}

TEST(IniDocument, AValueWithALineBreakStaysOneLine) {
  IniDocument document;
  // CR and LF each become a space, so "one\r\ntwo" turns into "one  two", and "[Lobby]" cannot
  // start a section.
  document.writeString("rellodan", "Phrase2", "one\r\ntwo\n[Lobby]");
  EXPECT_EQ(document.bytes(), "[rellodan]\nPhrase2=one  two [Lobby]\n");
  EXPECT_EQ(IniDocument(document.bytes()).readString("rellodan", "Phrase2", "-"),
            "one  two [Lobby]");
}

TEST(IniDocument, WritesAreReadBackBeforeAndAfterANewParse) {
  IniDocument document(kShared);
  // Writing an empty string must read back as empty, not as the fallback.
  document.writeString("lobby", "SERVER", "");
  document.writeString("Third", "k", "J\u00F6rg \u20AC");
  document.writeString("rellodan", "Textcolor", "clBlue");
  // Each check runs on the edited document and again on a fresh parse of its bytes.
  for (const IniDocument& d : {document, IniDocument(document.bytes())}) {
    EXPECT_EQ(d.readString("lobby", "server", "-"), "");
    EXPECT_EQ(d.readString("third", "K", "-"), "J\u00F6rg \u20AC");
    EXPECT_EQ(d.readString("rellodan", "textcolor", "-"), "clBlue");
    EXPECT_EQ(d.readString("lobby", "Name", "-"), "Ann");
  }
  // Windows-1252 on disk, as the lobby writes it.
  EXPECT_TRUE(document.bytes().endsWith("\r\n[Third]\r\nk=J\xF6rg \x80\r\n"));
}

}  // namespace
