// Copies of the program in one test process, as at a real table: the first hosts on a port the
// system picks and the others join it. Each copy has its own settings and tally files and a
// sound player that only records.
#pragma once

#include "window/recording_sound_player.h"

#include <QColor>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

class AppWindows;
class Tchat;

class GameTable {
 public:
  explicit GameTable(double timeScale = 0.01);
  ~GameTable();

  // The hosting copy (copy 0, slot 1), once it has arrived at its own game.
  Tchat& host(const QString& name);
  // A joining copy, once it has arrived; copies are numbered in the order they start.
  Tchat& join(const QString& name);
  // Starts a copy with these parameters and returns at once.
  AppWindows& start(const QStringList& params);
  // The copy leaves: its program ends and its connection closes.
  void leave(int copy);

  AppWindows& copy(int n) const { return *copies_.at(static_cast<std::size_t>(n)); }
  Tchat& chat(int n) const;
  RecordingSoundPlayer& sounds(int n) const { return *sounds_.at(static_cast<std::size_t>(n)); }
  // Where copy n keeps its settings, also before it has started.
  QString settingsPath(int n) const;
  // Where copy n keeps its tally.
  QString tallyPath(int n) const;
  // Copy n's settings file before it starts.
  void putSettings(int n, const QByteArray& contents) const;
  // Copy n's settings file as it is now; empty when there is none.
  QByteArray settings(int n) const;
  quint16 port() const;

 private:
  Tchat& arrived(Tchat& chat);

  double timeScale_;
  QTemporaryDir dir_;
  std::vector<std::unique_ptr<RecordingSoundPlayer>> sounds_;
  std::vector<std::unique_ptr<AppWindows>> copies_;
};

QStringList chatLines(const Tchat& chat);
// The colour of a line of the chat pane (its last run).
QColor lineColour(const Tchat& chat, int line);
bool waitFor(const std::function<bool()>& condition);
// Types a line into the chat entry and presses Return.
void type(Tchat& chat, const QString& text);
// Chats a line and waits until the host has sent it back: whatever the host sent this copy
// before has then been handled. True if it came back.
bool syncWithHost(Tchat& chat);

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
  *out << '"' << bytes.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{' << texts.join(QStringLiteral("\", \"")).prepend('"').append('"').toStdString() << '}';
}
