/*
 * Runs several copies of the program inside one test process. start builds an AppWindows for copy
 * n and gives it a recording sound player and its own settings file under a temporary folder. Copy
 * 0 gets port 0, and every later copy gets the port of copy 0's server, so the host must be
 * started before any join. host and join start a copy with three parameters and wait until its
 * chat shows "You are Connected.". The free helpers read chat lines and line colours, type into
 * the entry, and poll for up to five seconds.
 */
#include "app/game_table.h"

#include "app/app_windows.h"
#include "app/tchat.h"
#include "chat/chat_entry.h"
#include "chat/chat_pane.h"
#include "host/server/tserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

GameTable::GameTable(double timeScale) : timeScale_(timeScale) {}

GameTable::~GameTable() {
  // Joiners first: a host that goes first would close every other copy on the way.
  while (!copies_.empty()) copies_.pop_back();
}

AppWindows& GameTable::start(const QStringList& params) {
  // The copy's number is its index in copies_, so the first copy started is copy 0, the host.
  const int n = static_cast<int>(copies_.size());
  // Creates the copyN folder so that the settings and tally files of the new copy have somewhere
  // to go.
  QDir().mkpath(QFileInfo(settingsPath(n)).path());
  copies_.push_back(
      std::make_unique<AppWindows>(params, n == 0 ? 0 : port(), timeScale_, tallyPath(n)));
  // sounds_ is filled in step with copies_, so sounds(n) belongs to copy(n).
  sounds_.push_back(std::make_unique<RecordingSoundPlayer>());
  Tchat& chat = copies_.back()->chat();
  chat.setSoundPlayer(sounds_.back().get());
  chat.setSettingsPath(settingsPath(n));
  chat.show();
  return *copies_.back();
}

Tchat& GameTable::host(const QString& name) {
  return arrived(start({name, QStringLiteral("10.0.0.5"), QStringLiteral("true")}).chat());
}

Tchat& GameTable::join(const QString& name) {
  return arrived(start({name, QStringLiteral("127.0.0.1"), QStringLiteral("false")}).chat());
}

// EXPECT rather than ASSERT: on a timeout the failure is recorded and the chat is still returned.
Tchat& GameTable::arrived(Tchat& chat) {
  EXPECT_TRUE(waitFor([&] {
    return chatLines(chat).contains(QStringLiteral("You are Connected."));
  })) << "no arrival";
  return chat;
}

// Only the pointer is reset and its slot stays, so the later copies keep their numbers.
void GameTable::leave(int copy) { copies_.at(static_cast<std::size_t>(copy)).reset(); }

Tchat& GameTable::chat(int n) const { return copy(n).chat(); }

QString GameTable::settingsPath(int n) const {
  return dir_.filePath(QStringLiteral("copy%1/wexalobby.ini").arg(n));
}

QString GameTable::tallyPath(int n) const {
  return dir_.filePath(QStringLiteral("copy%1/rellodantally.tld").arg(n));
}

void GameTable::putSettings(int n, const QByteArray& contents) const {
  QDir().mkpath(QFileInfo(settingsPath(n)).path());
  QFile file(settingsPath(n));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(contents);
}

QByteArray GameTable::settings(int n) const {
  QFile file(settingsPath(n));
  // A missing or unreadable file gives an empty array.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 GameTable::port() const { return copies_.front()->server().port(); }

QStringList chatLines(const Tchat& chat) {
  // Blank lines are dropped, so line counts and last() only see text.
  return chat.mainchat()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QColor lineColour(const Tchat& chat, int line) {
  const QTextBlock block = chat.mainchat()->document()->findBlockByNumber(line);
  QColor colour;
  // Each fragment overwrites the colour, so the last run wins; a block with no text gives an
  // invalid QColor.
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    colour = it.fragment().charFormat().foreground().color();
  }
  return colour;
}

bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

void type(Tchat& chat, const QString& text) {
  QTest::keyClicks(chat.mychat(), text);
  QTest::keyClick(chat.mychat(), Qt::Key_Return);
}

bool syncWithHost(Tchat& chat) {
  // The counter is shared by every table in the process, so each mark is unique; the third call
  // types "sync 3".
  static int count = 0;
  const QString mark = QStringLiteral("sync %1").arg(++count);
  type(chat, mark);
  // The host's echo carries a name prefix, so the test matches the end ": sync 3" rather than the
  // whole line.
  return waitFor([&] { return chatLines(chat).last().endsWith(QStringLiteral(": ") + mark); });
}
