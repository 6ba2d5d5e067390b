/*
 * Converts between the program's section of the settings file and a Settings value. readSettings
 * starts from the defaults in Settings and passes each one as the fallback, so a missing key keeps
 * its default. Values limited to a few choices are matched as exact text against those choices.
 * writeSettings writes each field back through writeString or writeInteger, which replace an
 * existing key's line or add it to the section; the phrases are left to writePhrases.
 */
#include "app/settings_file.h"

#include "app/ini_document.h"
#include "chat/colour_text.h"

namespace {

// Keys count from one: index 0 gives "Phrase1".
QString phraseKey(std::size_t index) { return QStringLiteral("Phrase%1").arg(index + 1); }

// A missing key reads as "clblack"; text that toColour cannot parse also ends up black.
QColor readColour(const IniDocument& file, const QString& section, const QString& key) {
  return colourtext::toColour(file.readString(section, key, QStringLiteral("clblack")))
      .value_or(QColor(Qt::black));
}

// Compared as text: "$5DC" reads as 1500 as a number, but is no speed.
int botSpeedOf(const QString& text) {
  for (int delay : {host::kSlowBotDelayMs, host::kFastBotDelayMs}) {
    if (text == QString::number(delay)) return delay;
  }
  return host::kNormalBotDelayMs;
}

int idleTurnOf(const QString& text) {
  // Only text that exactly matches a listed choice counts; "030" or an unlisted number turns idle
  // turns off.
  for (int seconds : host::kIdleTurnChoices) {
    if (text == QString::number(seconds)) return seconds;
  }
  return host::kIdleTurnOff;
}

}  // namespace

Settings readSettings(const IniDocument& file, const QString& section) {
  Settings s;
  const auto integer = [&](const char* key, int fallback) {
    return file.readInteger(section, QLatin1String(key), fallback);
  };
  const auto text = [&](const char* key, const char* fallback) {
    return file.readString(section, QLatin1String(key), QLatin1String(fallback));
  };
  // Each fallback is the matching edge of the default geometry, so a missing key keeps the home
  // place.
  const int top = integer("Top", s.geometry.top());
  const int left = integer("Left", s.geometry.left());
  const int width = integer("Width", s.geometry.width());
  const int height = integer("Height", s.geometry.height());
  s.geometry = QRect(left, top, width, height);
  s.textSize = integer("Textsize", s.textSize);
  s.textColour = readColour(file, section, QStringLiteral("Textcolor"));
  s.actionColour = readColour(file, section, QStringLiteral("Actioncolor"));
  // Each box is read under its own key with its built-in value as the fallback, and writeSettings
  // writes the boxes back in the same array order.
  for (Settings::Box& box : s.boxes) box.value = integer(box.key, box.value);
  s.blockLimit = integer("Limits", s.blockLimit);
  for (std::size_t i = 0; i < s.phrases.size(); ++i) {
    s.phrases[i] = file.readString(section, phraseKey(i), QString());
  }
  // Anything but exactly "false" leaves the sounds on.
  s.playSounds = text("Playsounds", "true") != QLatin1String("false");
  s.animateMoves = text("Animatemoves", "true") != QLatin1String("false");
  s.botSpeed = botSpeedOf(text("Botspeed", ""));
  // Only the exact text "1" selects the strong bot; "0", a missing key or anything else gives
  // Normal.
  s.botLevel =
      text("Botlevel", "0") == QLatin1String("1") ? host::BotLevel::Strong : host::BotLevel::Normal;
  s.idleTurn = idleTurnOf(text("Idleturn", ""));
  s.turnSound = text("Turnsound", "0") == QLatin1String("1") ? 1 : 0;
  s.recordGames = text("Recordgames", "0") == QLatin1String("1");
  return s;
}

void writeSettings(IniDocument& file, const QString& section, const Settings& s) {
  const auto integer = [&](const char* key, int value) {
    file.writeInteger(section, QLatin1String(key), value);
  };
  const auto text = [&](const char* key, const QString& value) {
    file.writeString(section, QLatin1String(key), value);
  };
  integer("Textsize", s.textSize);
  integer("Top", s.geometry.top());
  integer("Left", s.geometry.left());
  integer("Width", s.geometry.width());
  integer("Height", s.geometry.height());
  text("Textcolor", colourtext::toText(s.textColour));
  text("Actioncolor", colourtext::toText(s.actionColour));
  for (const Settings::Box& box : s.boxes) integer(box.key, box.value);
  integer("Botspeed", s.botSpeed);
  integer("Botlevel", static_cast<int>(s.botLevel));
  integer("Turnsound", s.turnSound);
  integer("Limits", s.blockLimit);
  text("Playsounds", s.playSounds ? QStringLiteral("true") : QStringLiteral("false"));
  text("Animatemoves", s.animateMoves ? QStringLiteral("true") : QStringLiteral("false"));
  // Written as 1 or 0, and read back as true only for the text "1".
  integer("Recordgames", s.recordGames ? 1 : 0);
  integer("Idleturn", s.idleTurn);
}

void writePhrases(IniDocument& file, const QString& section, const Settings::Phrases& phrases) {
  for (std::size_t i = 0; i < phrases.size(); ++i)
    file.writeString(section, phraseKey(i), phrases[i]);
}
