#pragma once
// The program's own section of the settings file, as values: what is read when this copy has
// arrived at the game and what is written back.

#include "app/window_geometry.h"
#include "chat/phrase_buttons.h"
#include "host/bot_level.h"
#include "host/bot_speed.h"
#include "host/idle_turn.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <array>

class IniDocument;

struct Settings {
  using Phrases = std::array<QString, PhraseButtons::kCount>;

  // A box of the game options dialog and its 0/1 state.
  struct Box {
    const char* key;
    const char* boxName;
    int value;
  };

  QRect geometry = kHomeGeometry;
  int textSize = 8;
  QColor textColour{Qt::black};
  QColor actionColour{Qt::black};
  // Team Game is never stored: every run starts without it.
  std::array<Box, 5> boxes{{{"Penalty", "box_penalty", 1},
                            {"Passing", "box_passing", 0},
                            {"Blocking", "box_blocking", 1},
                            {"Pouncing", "box_pouncing", 1},
                            {"Full", "box_fullgame", 0}}};
  int blockLimit = 0;
  // Not written with the others: the phrase editor writes them (writePhrases). Empty keeps the
  // built-in phrase.
  Phrases phrases{};
  bool playSounds = true;
  int botSpeed = host::kNormalBotDelayMs;  // one of the three Bot Speed delays
  host::BotLevel botLevel = host::BotLevel::Normal;
  int turnSound = 0;                  // 0 Classic, 1 New
  bool animateMoves = true;           // pawns slide rather than jump
  bool recordGames = false;           // the host writes each game into the records folder
  int idleTurn = host::kIdleTurnOff;  // seconds, one of the Idle Players choices; 0 = off
};

// Every key; missing keys and numbers that are not numbers give the defaults above.
Settings readSettings(const IniDocument& file, const QString& section);

// Every key but the phrases, in its order.
void writeSettings(IniDocument& file, const QString& section, const Settings& settings);

// The phrase keys alone, as the phrase editor stores them.
void writePhrases(IniDocument& file, const QString& section, const Settings::Phrases& phrases);
