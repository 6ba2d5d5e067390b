/*
 * Checks the functions that turn typed chat text into outgoing messages and received text into a
 * line and its colour. SendDecisions runs one table through sendDecision with slot 2 and two
 * colours, then checks both whether the entry is cleared and what message goes out. actionMessage
 * is checked on its own. receivedChatLine is given the text after a sender's name and splits it at
 * the first bar.
 */
#include "chat/chat_messages.h"

#include <gtest/gtest.h>

namespace {

struct SendCase {
  QString text;
  bool loggedIn;
  bool clearEntry;
  std::optional<std::string> message;
};

TEST(ChatMessages, SendDecisions) {
  // Written back as "$00123456": the bytes go blue, green, red, so red 0x56 comes last.
  const QColor text(0x56, 0x34, 0x12);
  const QColor action(Qt::red);
  // By the table, only a logged-in user sends anything, and only a case-sensitive "/me" prefix
  // makes an action. Other slash words and empty text send nothing but still clear the entry.
  const SendCase cases[] = {
      {"hello", true, true, "CMD_chat+2+hello|$00123456"},
      {"a+b|c", true, true, "CMD_chat+2+a+b|c|$00123456"},
      {"/me waves", true, true, "CMD_action+2+waves|clRed"},
      {"/mewaves", true, true, "CMD_action+2+aves|clRed"},
      {"/me", true, true, "CMD_action+2+|clRed"},
      {"/away", true, true, std::nullopt},
      {"/ME waves", true, true, std::nullopt},
      {"", true, true, std::nullopt},
      {"hello", false, false, std::nullopt},
      {"/me waves", false, false, std::nullopt},
      // No terminator byte and no line break reach the wire; the rest is Windows-1252.
      {QString::fromUtf8("caf\u00e9 \u00ff\r\nx"), true, true,
       std::string("CMD_chat+2+caf\xE9    x|$00123456")},
  };
  for (const SendCase& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // The 2 passed here is the number that appears between the plus signs of every expected
    // message.
    const SendDecision decision = sendDecision(c.text, c.loggedIn, 2, text, action);
    EXPECT_EQ(decision.clearEntry, c.clearEntry);
    EXPECT_EQ(decision.message, c.message);
  }
}

TEST(ChatMessages, ActionMessageIsSafeUserText) {
  EXPECT_EQ(actionMessage(3, "says: Thanks!", Qt::black), "CMD_action+3+says: Thanks!|clBlack");
  // The 0xFF character and the line break each become a single space. The named colours are
  // written by name.
  EXPECT_EQ(actionMessage(5, QString::fromUtf8("a\u00ffb\nc"), Qt::blue),
            "CMD_action+5+a b c|clBlue");
}

TEST(ChatMessages, ReceivedLinesTakeTheirColourAfterTheFirstBar) {
  // The colour is read only after the first bar. An unreadable colour, as in "b|clBlack", an empty
  // one or none at all gives red. "|clGreen" shows the text can be empty.
  const std::pair<QString, ChatLine> cases[] = {
      {"Ann chats: hello|clBlue", {"Ann chats: hello", Qt::blue}},
      {"Ann waves|$0000FF00", {"Ann waves", QColor(0, 255, 0)}},
      {"Ann chats: a|b|clBlack", {"Ann chats: a", Qt::red}},
      {"Ann chats: no colour", {"Ann chats: no colour", Qt::red}},
      {"Ann chats: empty|", {"Ann chats: empty", Qt::red}},
      {"|clGreen", {"", QColor(0, 128, 0)}},
  };
  for (const auto& [rest, expected] : cases) {
    SCOPED_TRACE(rest.toStdString());
    const ChatLine line = receivedChatLine(rest);
    EXPECT_EQ(line.text, expected.text);
    EXPECT_EQ(line.colour, expected.colour);
  }
}

}  // namespace
