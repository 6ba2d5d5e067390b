// The settings section: read when this copy arrives at its game, written by the options that
// change it and by closing a moved window, and nothing else in the shared file touched.
#include "app/app_windows.h"
#include "app/game_table.h"
#include "app/tchat.h"
#include "app/test_windows.h"
#include "chat/chat_entry.h"
#include "chat/chat_pane.h"
#include "chat/phrase_buttons.h"
#include "chat/tphrases.h"
#include "dialogs/tgamestart.h"
#include "host/server/tserver.h"

#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The order here is the order of every vector compared with boxes().
const char* const kBoxes[] = {"box_penalty",  "box_passing",  "box_blocking",
                              "box_pouncing", "box_fullgame", "box_teamgame"};

// E.g. {1, 0, 1, 1, 0, 0}: penalty on, passing off, blocking on, pouncing on, full game off, team
// game off.
std::vector<int> boxes(const Tgamestart& dialog) {
  std::vector<int> values;
  for (const char* box : kBoxes) values.push_back(dialog.boxValue(QLatin1String(box)));
  return values;
}

QAction* item(const Tchat& chat, const char* name) {
  return chat.findChild<QAction*>(QLatin1String(name));
}

// Names are returned in the order given, so comparing with a one-name list checks that exactly
// that one of the group is checked.
QStringList checkedItems(const Tchat& chat, std::initializer_list<const char*> names) {
  QStringList checked;
  for (const char* name : names) {
    if (item(chat, name)->isChecked()) checked << QLatin1String(name);
  }
  return checked;
}

bool waitForLine(const Tchat& chat, const QString& line) {
  return waitFor([&] { return chatLines(chat).contains(line); });
}

void answerColourDialog(Tchat& chat, const char* menuItem, const char* dialogName,
                        std::optional<QColor> choice) {
  item(chat, menuItem)->trigger();
  auto* dialog = chat.findChild<QColorDialog*>(QLatin1String(dialogName));
  ASSERT_TRUE(dialog && dialog->isVisible());
  if (!choice) {
    // Set before rejecting, so a write of the unaccepted colour would show.
    dialog->setCurrentColor(Qt::yellow);  // changed, then thought better of
    dialog->reject();
    return;
  }
  dialog->setCurrentColor(*choice);
  dialog->accept();
}

// Everything in the file but the program's own section, byte for byte.
QByteArray outsideOwnSection(const QByteArray& file) {
  QByteArray kept;
  bool own = false;
  for (const QByteArray& line : file.split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith('[')) own = trimmed.toLower() == "[rellodan]";
    if (!own) kept += line + '\n';
  }
  return kept;
}

TEST(TchatSettings, AFreshMachineTakesTheDefaultsOnArrivalAndWritesNothing) {
  GameTable table;
  // start returns before the arrival, so the values below are still the windows' own.
  AppWindows& copy = table.start({"Ann", "10.0.0.5", "true"});
  Tchat& chat = copy.chat();
  // Before the arrival: the windows' own values.
  EXPECT_EQ(copy.gamestart().limit(), 3);
  EXPECT_EQ(chat.botDelay(), 750);
  // The arrival replaces this position with the default (3, 3).
  chat.move(100, 120);

  ASSERT_TRUE(waitForLine(chat, "You are Connected."));
  EXPECT_EQ(chat.frameGeometry(), QRect(3, 3, 771, 562));
  EXPECT_EQ(boxes(copy.gamestart()), (std::vector<int>{1, 0, 1, 1, 0, 0}));
  EXPECT_EQ(copy.gamestart().limit(), 0);
  EXPECT_EQ(chat.botDelay(), 1000);
  EXPECT_EQ(checkedItems(chat, {"NormalLevel1", "StrongLevel1"}), QStringList{"NormalLevel1"});
  EXPECT_EQ(copy.server().core().botLevel(1), host::BotLevel::Normal);
  EXPECT_EQ(checkedItems(chat, {"N81", "N101", "N121", "N141"}), QStringList{"N81"});
  EXPECT_TRUE(item(chat, "PlaySounds1")->isChecked());
  // Taking defaults writes no file.
  EXPECT_FALSE(QFile::exists(table.settingsPath(0)));
}

TEST(TchatSettings, EveryStoredKeyIsAppliedOnceOnTheOwnArrival) {
  GameTable table;
  // [lobby]'s Textsize is not ours; the upper-case [RELLODAN] header still matches. The
  // expectations read Top=$20 as 32 and Height=0x23A as 570, and the empty Phrase3 as the default
  // "Nice Try!".
  table.putSettings(
      0,
      "[lobby]\nTextsize=10\n[RELLODAN]\nTop=$20\nLeft=40\nWidth=790\nHeight=0x23A\n"
      "Textsize=14\nTextcolor=clPurple\nActioncolor=$00008000\nPenalty=0\nPassing=1\n"
      "Blocking=0\nPouncing=0\nFull=1\nLimits=5\nPhrase1=Hi all\nPhrase3=\n"
      "Playsounds=false\nBotspeed=1500\nBotlevel=1\nTurnsound=1\nAnimatemoves=false\n"
      "Recordgames=1\nIdleturn=60\n");
  Tchat& ann = table.host("Ann");
  EXPECT_EQ(ann.frameGeometry(), QRect(40, 32, 790, 570));
  EXPECT_EQ(ann.storedGeometry(), QRect(40, 32, 790, 570));
  EXPECT_EQ(ann.mainchat()->textSize(), 14);
  EXPECT_EQ(checkedItems(ann, {"N81", "N101", "N121", "N141"}), QStringList{"N141"});
  EXPECT_EQ(ann.mychat()->palette().color(QPalette::Text), QColor(128, 0, 128));
  EXPECT_EQ(boxes(table.copy(0).gamestart()), (std::vector<int>{0, 1, 0, 0, 1, 0}));
  EXPECT_EQ(table.copy(0).gamestart().limit(), 5);
  EXPECT_EQ(ann.phraseButtons()->phrase(1), "Hi all");
  EXPECT_EQ(ann.phraseButtons()->phrase(3), "Nice Try!");
  EXPECT_FALSE(item(ann, "PlaySounds1")->isChecked());
  // Playsounds=false is applied before the arrival sound, so not even that plays.
  EXPECT_TRUE(table.sounds(0).started.isEmpty());  // the arrival sound came after the loading
  EXPECT_EQ(checkedItems(ann, {"Slow1", "Normal1", "Fast1"}), QStringList{"Slow1"});
  EXPECT_EQ(ann.botDelay(), 1500);
  EXPECT_EQ(checkedItems(ann, {"NormalLevel1", "StrongLevel1"}), QStringList{"StrongLevel1"});
  // The hosting copy's bots play at that level, whichever seat they take.
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(table.copy(0).server().core().botLevel(seat), host::BotLevel::Strong);
  }
  EXPECT_EQ(checkedItems(ann, {"Classic1", "New1"}), QStringList{"New1"});
  EXPECT_EQ(ann.sounds().turnSound(), SoundPlayer::TurnSound::New);
  EXPECT_FALSE(item(ann, "AnimateMoves1")->isChecked());
  EXPECT_TRUE(item(ann, "RecordGames1")->isChecked());
  EXPECT_TRUE(table.copy(0).server().recording());
  EXPECT_EQ(checkedItems(ann, {"IdleOff1", "Idle30s1", "Idle60s1", "Idle120s1"}),
            QStringList{"Idle60s1"});
  EXPECT_EQ(table.copy(0).server().core().idleTurnSeconds(), 60);

  // The colours reach what is sent.
  ann.mychat()->setText("hi");
  QTest::keyClick(ann.mychat(), Qt::Key_Return);
  ann.mychat()->setText("/me nods");
  QTest::keyClick(ann.mychat(), Qt::Key_Return);
  ASSERT_TRUE(waitForLine(ann, "Ann nods"));
  const int last = static_cast<int>(chatLines(ann).size()) - 1;
  EXPECT_EQ(lineColour(ann, last - 1), QColor(128, 0, 128));
  EXPECT_EQ(lineColour(ann, last), QColor(0, 128, 0));

  // Later arrivals do not read the file again.
  table.putSettings(0, "[rellodan]\nTextsize=10\n");
  table.join("Bob");
  ASSERT_TRUE(waitForLine(ann, "Bob is Connected."));
  EXPECT_EQ(ann.mainchat()->textSize(), 14);
}

TEST(TchatSettings, BotLevelFollowsBotSpeedInTheOptionsMenu) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  // Bot Level must be the menu placed right after Bot Speed in Options.
  const QList<QAction*> options = ann.findChild<QMenu*>("Options1")->actions();
  const auto speed =
      std::find(options.begin(), options.end(), ann.findChild<QMenu*>("BotSpeed1")->menuAction());
  ASSERT_NE(speed, options.end());
  ASSERT_NE(speed + 1, options.end());
  const QMenu* level = (*(speed + 1))->menu();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->objectName(), "BotLevel1");
  EXPECT_EQ(level->title(), "Bot Level");
  QStringList items;
  for (const QAction* action : level->actions()) items << action->text();
  EXPECT_EQ(items, (QStringList{"Normal", "Strong"}));
}

TEST(TchatSettings, OddValuesFallBackAsTheyShould) {
  GameTable table;
  // 11 is applied though no size item matches it; "FALSE" in capitals does not switch sounds off;
  // 750 is not a menu speed and falls back to 1000; "|x" is no colour and gives black.
  table.putSettings(0, "[rellodan]\nTextsize=11\nPlaysounds=FALSE\nBotspeed=750\nTextcolor=|x\n");
  Tchat& ann = table.host("Ann");
  EXPECT_EQ(ann.mainchat()->textSize(), 11);
  EXPECT_TRUE(checkedItems(ann, {"N81", "N101", "N121", "N141"}).isEmpty());
  EXPECT_TRUE(item(ann, "PlaySounds1")->isChecked());
  EXPECT_EQ(table.sounds(0).started, QStringList{"entered"});
  EXPECT_EQ(checkedItems(ann, {"Slow1", "Normal1", "Fast1"}), QStringList{"Normal1"});
  EXPECT_EQ(ann.botDelay(), 1000);
  EXPECT_EQ(ann.mychat()->palette().color(QPalette::Text), QColor(Qt::black));
}

TEST(TchatSettings, IdlePlayersFollowsBotLevelSetsTheHostsIdleTimeAndIsStored) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  const auto texts = [](const QMenu* menu) {
    QStringList list;
    for (const QAction* action : menu->actions()) list << action->text();
    return list;
  };
  const QStringList options = texts(ann.findChild<QMenu*>("Options1"));
  // Idle Players sits right after Bot Level in Options.
  EXPECT_EQ(options.indexOf("Idle Players"), options.indexOf("Bot Level") + 1);
  EXPECT_EQ(texts(ann.findChild<QMenu*>("IdlePlayers1")),
            (QStringList{"Off", "30 s", "60 s", "120 s"}));
  const auto idleItems = {"IdleOff1", "Idle30s1", "Idle60s1", "Idle120s1"};
  EXPECT_EQ(checkedItems(ann, idleItems), QStringList{"IdleOff1"});
  const host::GameHost& core = table.copy(0).server().core();
  EXPECT_EQ(core.idleTurnSeconds(), 0);

  item(ann, "Idle30s1")->trigger();
  EXPECT_EQ(checkedItems(ann, idleItems), QStringList{"Idle30s1"});
  EXPECT_EQ(core.idleTurnSeconds(), 30);
  // Written the moment the item is triggered, not at close.
  EXPECT_TRUE(table.settings(0).contains("\nIdleturn=30\n")) << table.settings(0).toStdString();
  item(ann, "IdleOff1")->trigger();
  EXPECT_EQ(core.idleTurnSeconds(), 0);
  EXPECT_TRUE(table.settings(0).contains("\nIdleturn=0\n"));
}

TEST(TchatSettings, CancelInTextColorWritesNothingButActionColorWritesEitherWay) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  // Cancel in Text Color leaves no file at all.
  answerColourDialog(ann, "TextColor1", "ColorDialog", std::nullopt);
  EXPECT_FALSE(QFile::exists(table.settingsPath(0)));
  EXPECT_EQ(ann.mychat()->palette().color(QPalette::Text), QColor(Qt::black));

  // Cancel in Action Color still writes the whole section with every key at its current value.
  answerColourDialog(ann, "ActionColor1", "ColorDialog2", std::nullopt);
  EXPECT_EQ(table.settings(0),
            "[rellodan]\nTextsize=8\nTop=3\nLeft=3\nWidth=771\nHeight=562\nTextcolor=clBlack\n"
            "Actioncolor=clBlack\nPenalty=1\nPassing=0\nBlocking=1\nPouncing=1\nFull=0\n"
            "Botspeed=1000\nBotlevel=0\nTurnsound=0\nLimits=0\nPlaysounds=true\n"
            "Animatemoves=true\nRecordgames=0\nIdleturn=0\n");

  answerColourDialog(ann, "TextColor1", "ColorDialog", QColor(Qt::red));
  EXPECT_TRUE(table.settings(0).contains("\nTextcolor=clRed\n"));
  EXPECT_EQ(ann.mychat()->palette().color(QPalette::Text), QColor(Qt::red));
}

TEST(TchatSettings, OtherSectionsAndCommentsSurviveEveryWrite) {
  GameTable table;
  // CRLF line ends, a leading comment, mixed-case headers and an own note inside the section; all
  // must survive.
  const QByteArray original =
      "; shared by the lobby and its games\r\n[Lobby]\r\nName = Ann \r\nServer=10.0.0.5\r\n\r\n"
      "[Rellodan]\r\n; my own note\r\nTop=3\r\n\r\n[Other]\r\nx=1 ; not a comment\r\n";
  table.putSettings(0, original);
  Tchat& ann = table.host("Ann");
  Tgamestart& dialog = table.copy(0).gamestart();

  const std::pair<const char*, std::function<void()>> writes[] = {
      {"Text Size", [&] { item(ann, "N101")->trigger(); }},
      {"Bot Speed", [&] { item(ann, "Fast1")->trigger(); }},
      {"Bot Level", [&] { item(ann, "StrongLevel1")->trigger(); }},
      {"Idle Players", [&] { item(ann, "Idle120s1")->trigger(); }},
      {"Play Sounds", [&] { item(ann, "PlaySounds1")->trigger(); }},
      {"Turn Sound", [&] { item(ann, "New1")->trigger(); }},
      {"Action Color",
       [&] { answerColourDialog(ann, "ActionColor1", "ColorDialog2", std::nullopt); }},
      {"game start", [&] { dialog.button_startClick(); }},
      {"phrase editor",
       [&] {
         item(ann, "PrhaseList1")->trigger();
         QTest::mouseClick(table.copy(0).phrases().findChild<QPushButton*>("button_done"),
                           Qt::LeftButton);
       }},
      {"closing a moved window",
       [&] {
         ann.move(60, 70);
         ann.close();
       }},
  };
  for (const auto& [what, write] : writes) {
    SCOPED_TRACE(what);
    // The file is reset each round, but the window keeps its state, so later writes carry earlier
    // rounds' choices.
    table.putSettings(0, original);
    write();
    const QByteArray after = table.settings(0);
    EXPECT_NE(after, original);  // it did write
    // The own note stays where it was, just under the header, with CRLF kept.
    EXPECT_TRUE(after.contains("[Rellodan]\r\n; my own note\r\nTop="));
    EXPECT_EQ(outsideOwnSection(after), outsideOwnSection(original));
  }
  const QByteArray last = table.settings(0);
  // The last round was the close: Top is rewritten in place, and the new keys follow it, including
  // Textsize=10 from the first round's N101.
  EXPECT_TRUE(last.contains("\r\nTop=70\r\nTextsize=10\r\nLeft=60\r\n")) << last.toStdString();
}

TEST(TchatSettings, ClosingWritesOnlyAMovedOrResizedWindowWhoseSettingsWereLoaded) {
  {
    GameTable table;
    Tchat& ann = table.host("Ann");
    // Neither moved nor resized, so closing writes nothing.
    ann.close();
    EXPECT_FALSE(QFile::exists(table.settingsPath(0)));
  }
  {
    // Wider than the screen's work area: saved 15 pixels narrower.
    GameTable table;
    Tchat& ann = table.host("Ann");
    const QRect workArea = ann.screen()->availableGeometry();
    // Wider than the work area so the saved width differs from the frame's.
    ann.resize(workArea.width() + 100, 500);
    ann.move(10, 20);
    const QRect frame = ann.frameGeometry();
    ann.close();
    const QByteArray saved = table.settings(0);
    EXPECT_TRUE(
        saved.contains(QByteArray("\nWidth=") + QByteArray::number(frame.width() - 15) + '\n'))
        << saved.toStdString();
    EXPECT_TRUE(
        saved.contains(QByteArray("\nHeight=") + QByteArray::number(frame.height()) + '\n'));
    // The two keys may come in either order.
    EXPECT_TRUE(saved.contains("\nLeft=10\nTop=20\n") || saved.contains("\nTop=20\nLeft=10\n"));
    EXPECT_EQ(ann.storedGeometry(), QRect(frame.topLeft(), frame.size() - QSize(15, 0)));
  }
  {
    // Never arrived: the user's settings stay as they were, whatever options were used meanwhile.
    TestWindows idle({"Ann"}, 0);
    idle.chat().show();
    item(idle.chat(), "N121")->trigger();
    item(idle.chat(), "Fast1")->trigger();
    item(idle.chat(), "PlaySounds1")->trigger();
    idle.chat().move(200, 200);
    idle.chat().close();
    EXPECT_FALSE(QFile::exists(idle.chat().settingsPath()));
  }
}

TEST(TchatSettings, AStoredSizeBelowTheDesignedOneIsRaisedAndCountsAsLoaded) {
  GameTable table;
  // 700 by 300 is below 771 by 562 and is raised on arrival.
  const QByteArray stored = "[rellodan]\nTop=20\nLeft=40\nWidth=700\nHeight=300\n";
  table.putSettings(0, stored);
  Tchat& ann = table.host("Ann");
  EXPECT_EQ(ann.frameGeometry(), QRect(40, 20, 771, 562));
  EXPECT_EQ(ann.storedGeometry(), QRect(40, 20, 771, 562));
  // Closing without a move leaves the file as it was.
  ann.close();
  EXPECT_EQ(table.settings(0), stored);
}

TEST(TchatSettings, AFailedWriteIsShownWithTheFullPath) {
  GameTable table;
  AppWindows& copy = table.start({"Ann", "10.0.0.5", "true"});
  // A file in a folder that does not exist, so any write fails.
  const QString unwritable =
      QDir(table.settingsPath(0) + ".d/missing").absoluteFilePath("wexalobby.ini");
  // Set before the arrival, so the load and later writes use this path.
  copy.chat().setSettingsPath(unwritable);
  ASSERT_TRUE(waitForLine(copy.chat(), "You are Connected."));
  item(copy.chat(), "N121")->trigger();
  auto* box = copy.chat().findChild<QMessageBox*>("errorBox");
  ASSERT_TRUE(box && box->isVisible());
  EXPECT_EQ(box->text(), "Unable to write to " + unwritable);
  // N121 gives 12 even though saving it failed.
  EXPECT_EQ(copy.chat().mainchat()->textSize(), 12);  // the change itself stands
}

// Counts the close requests a window receives, whether it accepts them or not.
class CloseRequests : public QObject {
 public:
  // Public so the test reads it directly.
  int count = 0;

 protected:
  // Returns false so every close still reaches the window, counted whether accepted or refused.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) ++count;
    return false;
  }
};

TEST(TchatSettings, AFailedSaveAtCloseIsReadBeforeTheWindowCloses) {
  GameTable table;
  table.host("Bob");
  Tchat& ann = table.join("Ann");
  CloseRequests requests;
  ann.installEventFilter(&requests);
  const QString unwritable =
      QDir(table.settingsPath(1) + ".d/missing").absoluteFilePath("wexalobby.ini");
  ann.setSettingsPath(unwritable);
  ann.move(60, 70);

  // The failed save refuses the close while its box is up.
  EXPECT_FALSE(ann.close());
  auto* box = ann.findChild<QMessageBox*>("errorBox");
  ASSERT_TRUE(box && box->isVisible());
  EXPECT_EQ(box->text(), "Unable to write to " + unwritable);
  // Neither File > Exit nor the lost connection to the host takes the box along.
  ann.Exit1Click();
  table.leave(0);
  // Three requests: close(), File > Exit and the lost host, each refused while the box stays.
  ASSERT_TRUE(waitFor([&] { return requests.count == 3; }));
  EXPECT_TRUE(ann.isVisible());
  EXPECT_TRUE(box->isVisible());

  // OK on the box lets the fourth request close the window.
  QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  EXPECT_FALSE(ann.isVisible());
  EXPECT_EQ(requests.count, 4);
  // The save is not tried again on the way out.
  const auto boxes = ann.findChildren<QMessageBox*>("errorBox");
  EXPECT_TRUE(
      std::none_of(boxes.begin(), boxes.end(), [](QMessageBox* b) { return b->isVisible(); }));
}

TEST(TchatSettings, AChangeMadeInOneRunIsThereInTheNext) {
  GameTable first;
  Tchat& ann = first.host("Ann");
  // Every change below is written, so the next table, given these bytes, must show all of it.
  answerColourDialog(ann, "TextColor1", "ColorDialog", QColor(0, 0, 128));
  answerColourDialog(ann, "ActionColor1", "ColorDialog2", QColor(0x12, 0x34, 0x56));
  item(ann, "N121")->trigger();
  item(ann, "PlaySounds1")->trigger();
  item(ann, "Slow1")->trigger();
  item(ann, "StrongLevel1")->trigger();
  item(ann, "New1")->trigger();
  Tgamestart& dialog = first.copy(0).gamestart();
  dialog.changebox("box_passing", 1);
  dialog.changebox("box_blocking", 0);
  dialog.changebox("box_teamgame", 1);
  dialog.changebox1("updown_limited", 7);
  // Starting the game stores the dialog's boxes and limit.
  dialog.button_startClick();
  item(ann, "PrhaseList1")->trigger();
  first.copy(0).phrases().field(2)->setText("/me bows");
  QTest::mouseClick(first.copy(0).phrases().findChild<QPushButton*>("button_done"), Qt::LeftButton);
  ann.move(50, 40);
  ann.close();

  GameTable next;
  next.putSettings(0, first.settings(0));
  Tchat& again = next.host("Ann");
  EXPECT_EQ(again.frameGeometry().topLeft(), QPoint(50, 40));
  EXPECT_EQ(again.mychat()->palette().color(QPalette::Text), QColor(0, 0, 128));
  EXPECT_EQ(again.mainchat()->textSize(), 12);
  EXPECT_FALSE(item(again, "PlaySounds1")->isChecked());
  EXPECT_EQ(again.botDelay(), 1500);
  EXPECT_EQ(again.botLevel(), host::BotLevel::Strong);
  EXPECT_TRUE(item(again, "New1")->isChecked());
  // Team Game is never kept.
  EXPECT_EQ(boxes(next.copy(0).gamestart()), (std::vector<int>{1, 1, 0, 1, 0, 0}));
  EXPECT_EQ(next.copy(0).gamestart().limit(), 7);
  EXPECT_EQ(again.phraseButtons()->phrase(2), "/me bows");
  // Button 2 sends "/me bows", shown as "Ann bows" in the stored action colour.
  QTest::mouseClick(again.phraseButtons()->button(2), Qt::LeftButton);
  ASSERT_TRUE(waitForLine(again, "Ann bows"));
  EXPECT_EQ(lineColour(again, static_cast<int>(chatLines(again).size()) - 1),
            QColor(0x12, 0x34, 0x56));
}

}  // namespace
