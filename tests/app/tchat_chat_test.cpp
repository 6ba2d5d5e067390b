// The main window's chat between copies at one table: what the entry sends, how it arrives, the
// phrase buttons and the chat options.
#include "app/app_windows.h"
#include "app/game_table.h"
#include "app/tchat.h"
#include "app/test_windows.h"
#include "chat/chat_entry.h"
#include "chat/chat_pane.h"
#include "chat/phrase_buttons.h"
#include "chat/tphrases.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Picks a colour in one of the window's colour dialogs and presses OK.
void chooseColour(Tchat& chat, const char* item, const char* dialogName, const QColor& colour) {
  // The item opens the dialog, which is found by its object name. Because ASSERT_TRUE sits in a
  // void helper, a failure ends only this helper and the calling test goes on.
  chat.findChild<QAction*>(QLatin1String(item))->trigger();
  auto* dialog = chat.findChild<QColorDialog*>(QLatin1String(dialogName));
  ASSERT_TRUE(dialog && dialog->isVisible());
  dialog->setCurrentColor(colour);
  dialog->accept();
}

// Bob picks both colours first, so each case can tell a chat line, drawn in the text colour, from
// an action line, drawn in the action colour, in his own window and in Ann's.
TEST(TchatChat, LinesTypedInOneWindowArriveInEveryWindowInTheirColours) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  Tchat& bob = table.join("Bob");
  const QColor teal(0, 128, 128);
  const QColor mine(0x12, 0x34, 0x56);
  chooseColour(bob, "TextColor1", "ColorDialog", mine);
  chooseColour(bob, "ActionColor1", "ColorDialog2", teal);

  struct Case {
    const char* typed;
    std::optional<const char*> line;  // none: nothing is sent
    QColor colour;
  };
  // The "/me" cases show that the first four characters are cut whatever the fourth one is: "/me
  // waves" gives "Bob waves" and "/mewaves" gives "Bob aves".
  const Case cases[] = {
      {"hello", "Bob chats: hello", mine}, {"/me waves", "Bob waves", teal},
      {"/mewaves", "Bob aves", teal},      {"/away", std::nullopt, {}},
      {"a|b", "Bob chats: a", Qt::red},  // the bar moves the cut: "b|$00563412" is no colour
      {"1+1=2", "Bob chats: 1+1=2", mine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const qsizetype before = chatLines(ann).size();
    type(bob, QString::fromLatin1(c.typed));
    // The entry is emptied in every case, "/away" included, before the loop skips the cases that
    // send nothing.
    EXPECT_EQ(bob.mychat()->text(), "");
    if (!c.line) continue;
    for (Tchat* window : {&ann, &bob}) {
      ASSERT_TRUE(waitFor([&] { return chatLines(*window).size() > before; }));
      EXPECT_EQ(chatLines(*window).last(), *c.line);
      EXPECT_EQ(lineColour(*window, static_cast<int>(chatLines(*window).size()) - 1), c.colour);
    }
  }
  // "/away" added no line anywhere.
  EXPECT_EQ(chatLines(ann).filter("Bob").size(), 6);  // "Bob is Connected." and five lines
}

// Without a login, the typed line is neither sent nor cleared, and the pane holds only its loading
// line.
TEST(TchatChat, NothingIsSentBeforeTheLoginAndTheTextStays) {
  TestWindows idle({"Ann"}, 0);  // one parameter: never connects
  idle.chat().show();
  type(idle.chat(), "hello");
  EXPECT_EQ(idle.chat().mychat()->text(), "hello");
  EXPECT_EQ(chatLines(idle.chat()), QStringList{"Loading Multi-player Game.. Please Wait."});
}

TEST(TchatChat, PhraseButtonsSendTheirPhraseAsAnActionOncePerRest) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  Tchat& bob = table.join("Bob");
  const QColor purple(128, 0, 128);
  chooseColour(bob, "ActionColor1", "ColorDialog2", purple);
  PhraseButtons* buttons = bob.phraseButtons();
  // The button strip, mapped into Bob's window, sits at (512, 252) of the central widget.
  EXPECT_EQ(buttons->parentWidget()->mapTo(&bob, buttons->pos()),
            bob.centralWidget()->mapTo(&bob, QPoint(512, 252)));

  QTest::mouseClick(buttons->button(7), Qt::LeftButton);
  QTest::mouseClick(buttons->button(1), Qt::LeftButton);  // resting: ignored
  type(bob, "next");
  // Typing a line after the ignored click gives the test something that surely arrives to wait
  // for. The line before it must then be button 7's phrase, which proves button 1 added nothing in
  // between.
  ASSERT_TRUE(waitFor([&] { return chatLines(ann).last() == "Bob chats: next"; }));
  const QStringList lines = chatLines(ann);
  // A phrase goes out as an action: "Bob says: Thanks!" is drawn in the action colour, not as a
  // chat line.
  EXPECT_EQ(lines.at(lines.size() - 2), "Bob says: Thanks!");
  EXPECT_EQ(lineColour(ann, static_cast<int>(lines.size()) - 2), purple);
}

TEST(TchatChat, ThePhraseEditorChangesTheButtonsAndStoresAllNine) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  // The editor opens filled with the stored phrases. Done hides it and writes all nine, so
  // unchanged defaults such as Phrase1 are stored too.
  ann.findChild<QAction*>("PrhaseList1")->trigger();
  Tphrases& editor = table.copy(0).phrases();
  ASSERT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.field(9)->text(), "Good Game Everyone!");
  editor.field(3)->setText("/me dances");
  QTest::mouseClick(editor.findChild<QPushButton*>("button_done"), Qt::LeftButton);
  EXPECT_FALSE(editor.isVisible());

  QFile file(table.settingsPath(0));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray stored = file.readAll();
  EXPECT_TRUE(stored.contains("Phrase1=Way To Go!\n"));
  EXPECT_TRUE(stored.contains("Phrase3=/me dances\n"));
  EXPECT_TRUE(stored.contains("Phrase9=Good Game Everyone!\n"));

  QTest::mouseClick(ann.phraseButtons()->button(3), Qt::LeftButton);
  // Button 3 now sends "/me dances", which arrives as Ann's action line.
  EXPECT_TRUE(waitFor([&] { return chatLines(ann).last() == "Ann dances"; }));
}

TEST(TchatChat, TextSizeScrollingClearingCopyAndPaste) {
  TestWindows windows({"Ann"}, 0);
  Tchat& chat = windows.chat();
  chat.show();

  chat.findChild<QAction*>("N121")->trigger();
  EXPECT_EQ(chat.mainchat()->textSize(), 12);
  // The size items are exclusive: after N121 sets size 12, only N121 is checked.
  for (const char* item : {"N81", "N101", "N121", "N141"}) {
    EXPECT_EQ(chat.findChild<QAction*>(item)->isChecked(), QLatin1String(item) == "N121") << item;
  }

  // Both items show the one flag, whichever of them or the shortcut changed it.
  auto* options = chat.findChild<QAction*>("ScrollChatOff1");
  auto* popup = chat.findChild<QAction*>("ScrollChatOff2");
  popup->trigger();
  EXPECT_TRUE(chat.mainchat()->scrollOff());
  EXPECT_TRUE(options->isChecked() && popup->isChecked());
  options->trigger();
  EXPECT_FALSE(chat.mainchat()->scrollOff());
  EXPECT_FALSE(options->isChecked() || popup->isChecked());
  // The Ctrl+S shortcut belongs to the window, so the window has to be active before the key is
  // sent, hence the wait.
  QApplication::setActiveWindow(&chat);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&chat));
  QTest::keyClick(&chat, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(chat.mainchat()->scrollOff());
  EXPECT_TRUE(options->isChecked() && popup->isChecked());

  // A click in the pane leaves the keyboard with the entry.
  QTest::mouseClick(chat.mainchat()->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
  EXPECT_TRUE(chat.mychat()->hasFocus());

  chat.addlinetochat("Ann chats: see www.example.com", Qt::black);
  chat.mainchat()->selectAll();
  chat.findChild<QAction*>("Copy1")->trigger();
  // Copy gives the selection as plain text, with each line ending in a newline and the loading
  // line first.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "Loading Multi-player Game.. Please Wait.\nAnn chats: see www.example.com\n");

  QGuiApplication::clipboard()->setText("pasted");
  chat.mychat()->setText("typed");
  chat.findChild<QAction*>("Paste1")->trigger();
  // Paste replaces the entry's text rather than inserting at the cursor, which after setText sits
  // at the end.
  EXPECT_EQ(chat.mychat()->text(), "pasted");

  // Both clear items empty the pane; the line added between them shows that ClearMainChat1 also
  // works on its own.
  chat.findChild<QAction*>("ClearMainChat2")->trigger();
  EXPECT_TRUE(chat.mainchat()->toPlainText().isEmpty());
  chat.addlinetochat("again", Qt::blue);
  chat.findChild<QAction*>("ClearMainChat1")->trigger();
  EXPECT_TRUE(chat.mainchat()->toPlainText().isEmpty());
}

}  // namespace
