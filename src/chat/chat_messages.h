#pragma once
// What the chat sends and how a relayed chat line is read: the texts of CMD_chat and CMD_action.

#include <QColor>
#include <QString>

#include <optional>
#include <string>

// "CMD_action+<slot>+<text>|<colour>" in wire bytes, without the terminator.
std::string actionMessage(int slot, const QString& text, const QColor& colour);

// What pressing Enter in the chat entry does.
struct SendDecision {
  bool clearEntry = false;
  std::optional<std::string> message;  // wire bytes without the terminator
};

// Before the login nothing is sent and the text stays; "/me" lines become actions in the action
// colour; other lines beginning with "/" are dropped.
SendDecision sendDecision(const QString& text, bool loggedIn, int slot, const QColor& textColour,
                          const QColor& actionColour);

// A relayed chat or action line: the text before the first "|" in the colour named after it,
// or in red when there is no "|" or the colour does not convert.
struct ChatLine {
  QString text;
  QColor colour;
};
ChatLine receivedChatLine(const QString& rest);
