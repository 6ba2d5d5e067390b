/*
 * Builds the outgoing chat and action messages and reads the relayed ones. Outgoing text and its
 * colour are packed into one field as text|colour and sent with the slot. Incoming lines are split
 * at the first bar, and the colour is read back through colourtext.
 */
#include "chat/chat_messages.h"

#include "chat/colour_text.h"
#include "net/wire_codec.h"
#include "net/wire_text.h"

namespace {

std::string userTextMessage(std::string_view command, int slot, const QString& text,
                            const QColor& colour) {
  // The text is sanitised before the bar is added, and the colour is written as its colourtext
  // name or $-hex form.
  const QString field = wire::safeText(text) + u'|' + colourtext::toText(colour);
  return wire::message(command, {slot, wire::toWire(field)}, wire::Ending::Open);
}

}  // namespace

std::string actionMessage(int slot, const QString& text, const QColor& colour) {
  return userTextMessage("CMD_action", slot, text, colour);
}

SendDecision sendDecision(const QString& text, bool loggedIn, int slot, const QColor& textColour,
                          const QColor& actionColour) {
  // A default decision neither clears the entry nor sends.
  if (!loggedIn) return {};
  SendDecision decision{true, std::nullopt};
  // An empty line clears the entry and sends nothing.
  if (text.isEmpty()) return decision;
  if (!text.startsWith(u'/')) {
    decision.message = userTextMessage("CMD_chat", slot, text, textColour);
  } else if (text.startsWith(QLatin1String("/me"))) {
    // "/me" and the character after it, normally a blank.
    decision.message = actionMessage(slot, text.mid(4), actionColour);
  }
  return decision;
}

ChatLine receivedChatLine(const QString& rest) {
  const qsizetype bar = rest.indexOf(u'|');
  if (bar < 0) return {rest, Qt::red};
  // "hi|clRed" gives "hi" in the colour clRed converts to; any colour text that does not convert
  // falls back to red.
  return {rest.left(bar), colourtext::toColour(rest.mid(bar + 1)).value_or(QColor(Qt::red))};
}
