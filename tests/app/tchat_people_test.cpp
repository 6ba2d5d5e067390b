// Who sits where and who spies, through real logins, departures and just-watch traffic between
// copies at one table.
#include "app/app_windows.h"
#include "app/fake_host.h"
#include "app/game_table.h"
#include "app/tchat.h"
#include "app/test_windows.h"
#include "chat/chat_pane.h"
#include "chat/tspylist.h"
#include "dialogs/tabout.h"
#include "dialogs/tgamestart.h"
#include "dialogs/thelp.h"
#include "host/server/tserver.h"
#include "tally/ttallylist.h"
#include "window/board_widget.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Reads seat 1 to 4's name as the board model holds it, which is what the name labels show.
QString caption(const Tchat& chat, int seat) { return chat.board()->model().caption(seat); }
// The seat's just-watching mark as the board model holds it; the tests read it only after the
// host's answer has been shown in that copy's chat.
bool eyes(const Tchat& chat, int seat) { return chat.board()->model().view().seat(seat).eyes; }
// Entries read like "5: Eve": the slot number, then the name, in the order the copy learned of
// them.
QStringList spies(const AppWindows& copy) { return copy.spyList().entries(); }

// Null when the window has no child of that name; the tests assert non-null before use.
QWidget* takeoverPanel(const Tchat& chat) {
  return chat.findChild<QWidget*>(QStringLiteral("panel_bottakeover"));
}

// QStringList::contains matches whole lines only, so a line that merely starts with the text
// doesn't count.
bool waitForLine(const Tchat& chat, const QString& line) {
  return waitFor([&] { return chatLines(chat).contains(line); });
}

// The requests the host has handled, as "<slot>:<message>".
struct HostRequests {
  // The spy records every requestHandled emission from construction on, so it must exist before
  // the requests it is meant to see.
  explicit HostRequests(TServer& server) : spy(&server, &TServer::requestHandled) {}
  // The match is by prefix, so "CMD_justwatch" also catches longer commands that start with it; a
  // request from slot 2 with "CMD_justwatch+2+1" comes out as "2:CMD_justwatch+2+1".
  QStringList matching(const char* command) const {
    QStringList found;
    // In emission order, duplicates kept, so two identical requests give two entries.
    for (const QList<QVariant>& request : spy) {
      const QByteArray message = request.at(1).toByteArray();
      if (message.startsWith(command))
        found << QString::number(request.at(0).toInt()) + ':' + message;
    }
    return found;
  }
  QSignalSpy spy;
};

// Right click on a seat's name label: the seat pop-up, if that seat has one.
QMenu* openSeatPopup(Tchat& chat, int seat) {
  // The label's name ends in the seat number, e.g. seat 3 gives "label_playername3".
  auto* label = chat.findChild<QLabel*>(QStringLiteral("label_playername%1").arg(seat));
  // The event's global position is mapped from the label, so the pop-up opens at the label however
  // the window is placed.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), label->mapToGlobal(QPoint(4, 4)));
  // sendEvent delivers at once, so any pop-up has been built and shown before the lookup below.
  QApplication::sendEvent(label, &event);
  // Only a menu parented directly to the window counts; a menu found but hidden means this seat
  // offered none.
  auto* popup = chat.findChild<QMenu*>(QStringLiteral("popup_kick"), Qt::FindDirectChildrenOnly);
  return popup && popup->isVisible() ? popup : nullptr;
}

bool itemsEnabled(const QMenu* popup) {
  // True for a menu with no actions; true only if every action is enabled.
  bool all = true;
  for (const QAction* item : popup->actions()) all = all && item->isEnabled();
  return all;
}

void startGame(GameTable& table, bool teamGame = false) {
  // Only the hosting copy, copy 0, starts games; team game is set on or off first so the start
  // uses it.
  Tgamestart& dialog = table.copy(0).gamestart();
  dialog.changebox(QStringLiteral("box_teamgame"), teamGame ? 1 : 0);
  dialog.button_startClick();
  // seatToMove stays 0 until a turn has been handed out, so this waits for the game to be running.
  EXPECT_TRUE(waitFor([&] { return table.chat(0).board()->model().state().seatToMove != 0; }));
}

// A removed user's window says that the host closed the connection and closes once that is read.
testing::AssertionResult closesOnceToldTheHostClosed(Tchat& chat) {
  // Set inside the lambda so the box found by the wait can be accepted afterwards.
  QMessageBox* box = nullptr;
  const auto told = [&] {
    box = chat.findChild<QMessageBox*>(QStringLiteral("hostClosedBox"));
    return box && box->isVisible();
  };
  if (!waitFor(told)) return testing::AssertionFailure() << "no box says the host closed";
  // The window must still be open while the box is up; closing it first would fail here.
  if (!chat.isVisible()) return testing::AssertionFailure() << "closed before the box was read";
  // Reading the box is what lets the window close.
  box->accept();
  if (!waitFor([&] { return !chat.isVisible(); })) {
    return testing::AssertionFailure() << "still open after the box was read";
  }
  return testing::AssertionSuccess();
}

TEST(TchatPeople, ArrivalsFillTheSeatsAndTheSpyListEverywhere) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  // The own arrival line comes before the own label changes.
  Tchat& bob = table.start({"Bob", "127.0.0.1", "x"}).chat();
  QString seatAtOwnLine = "none yet";
  // Runs on every change to the chat text and notes seat 2's caption only the first time the own
  // line is present; "none yet" stays if it never is.
  QObject::connect(bob.mainchat()->document(), &QTextDocument::contentsChanged, [&] {
    if (seatAtOwnLine == "none yet" && chatLines(bob).contains("You are Connected.")) {
      seatAtOwnLine = caption(bob, 2);
    }
  });
  ASSERT_TRUE(waitForLine(bob, "You are Connected."));
  // Seat 2 still reads "<Waiting>" when Bob's own line is written, so his name comes after the
  // line.
  EXPECT_EQ(seatAtOwnLine, "<Waiting>");
  table.join("Cid");
  table.join("Dee");
  // Seats 1 to 4 are full, so the fifth and sixth arrivals become spies.
  Tchat& eve = table.join("Eve");
  Tchat& fay = table.join("Fay");
  // Fay is the last arrival; waiting for her lines in three copies means every history below is
  // complete.
  for (Tchat* chat : {&ann, &eve}) ASSERT_TRUE(waitForLine(*chat, "Fay is spying."));
  ASSERT_TRUE(waitForLine(fay, "Eve is spying."));

  // mid(1) drops the first line, which this check leaves alone.
  EXPECT_EQ(chatLines(ann).mid(1),
            (QStringList{"You are Connected.", "Bob is Connected.", "Cid is Connected.",
                         "Dee is Connected.", "Eve is Connected.", "Eve is spying.",
                         "Fay is Connected.", "Fay is spying."}));
  EXPECT_EQ(chatLines(eve).mid(1),
            (QStringList{"You are Connected.", "You are spying.", "Ann is Connected.",
                         "Bob is Connected.", "Cid is Connected.", "Dee is Connected.",
                         "Fay is Connected.", "Fay is spying."}));
  // The index counts the dropped first line too, so this is Eve's "You are spying." line.
  EXPECT_EQ(lineColour(eve, 2), QColor(Qt::blue));
  // Copies 0 to 5 are Ann to Fay, in arrival order.
  for (int n = 0; n < 6; ++n) {
    SCOPED_TRACE(n);
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(caption(table.chat(n), seat),
                QStringList({"Ann", "Bob", "Cid", "Dee"}).at(seat - 1));
    }
    // In arrival order as each copy saw them: Fay saw herself first.
    EXPECT_EQ(spies(table.copy(n)),
              n == 5 ? (QStringList{"6: Fay", "5: Eve"}) : (QStringList{"5: Eve", "6: Fay"}));
  }
  EXPECT_EQ(ann.findChild<QLabel*>("label_playername3")->text(), "Cid");
  // One arrival sound per player present when a copy arrives, and one per newcomer after.
  EXPECT_EQ(table.sounds(0).started, QStringList(6, "entered"));
  EXPECT_EQ(table.sounds(4).started, QStringList(6, "entered"));
}

TEST(TchatPeople, DeparturesClearSeatsAndSpiesAndOfferTheHostABotForSeatsThreeAndFour) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  // Made before anyone joins, so every request the host handles from here on is kept.
  HostRequests requests(table.copy(0).server());
  table.join("Bob");
  table.join("Cid");
  Tchat& dee = table.join("Dee");
  table.join("Eve");
  QWidget* panel = takeoverPanel(ann);
  ASSERT_NE(panel, nullptr);

  // Seat 2 is never offered.
  table.leave(1);
  for (Tchat* chat : {&ann, &dee}) {
    ASSERT_TRUE(waitForLine(*chat, "Bob disconnected."));
    EXPECT_EQ(caption(*chat, 2), "Raza");
  }
  EXPECT_FALSE(panel->isVisible());

  // Eve was a spy, so she "has left." rather than "disconnected.", and the host's spy list
  // empties.
  table.leave(4);
  ASSERT_TRUE(waitForLine(ann, "Eve has left."));
  ASSERT_TRUE(waitForLine(dee, "Eve has left."));
  EXPECT_TRUE(spies(table.copy(0)).isEmpty());

  // Seat 3: only the hosting copy asks. YES keeps the seat and sends nothing.
  table.leave(2);
  ASSERT_TRUE(waitForLine(ann, "Cid disconnected."));
  ASSERT_TRUE(waitForLine(dee, "Cid disconnected."));
  EXPECT_EQ(caption(ann, 3), "Klick");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->findChild<QLabel*>("label_bottakeover")->text(), "Cid");
  EXPECT_FALSE(takeoverPanel(dee)->isVisible());
  // YES sends nothing: the one CMD_bottakeover request below comes from the NO for seat 4.
  QTest::mouseClick(panel->findChild<QAbstractButton*>("button_yes"), Qt::LeftButton);
  EXPECT_FALSE(panel->isVisible());

  // Seat 4: NO asks the host to drop the seat.
  table.leave(3);
  ASSERT_TRUE(waitForLine(ann, "Dee disconnected."));
  EXPECT_EQ(panel->findChild<QLabel*>("label_bottakeover")->text(), "Dee");
  ASSERT_TRUE(panel->isVisible());
  QTest::mouseClick(panel->findChild<QAbstractButton*>("button_no"), Qt::LeftButton);
  EXPECT_FALSE(panel->isVisible());
  ASSERT_TRUE(waitFor([&] { return !requests.matching("CMD_bottakeover").isEmpty(); }));
  // Exactly one request, from slot 1, Ann's hosting copy.
  EXPECT_EQ(requests.matching("CMD_bottakeover"), QStringList{"1:CMD_bottakeover+1+4+"});

  // A connection that leaves before logging in on a seat already showing its bot name: no line.
  const qsizetype before = chatLines(ann).size();
  // A raw socket that never logs in; it takes slot 2, Bob's old seat, whose caption already reads
  // "Raza".
  QTcpSocket stranger;
  stranger.connectToHost(QHostAddress::LocalHost, table.port());
  ASSERT_TRUE(stranger.waitForConnected(5000));
  ASSERT_TRUE(waitFor([&] { return table.copy(0).server().core().slot(2).connected; }));
  stranger.disconnectFromHost();
  ASSERT_TRUE(waitFor([&] { return !table.copy(0).server().core().slot(2).connected; }));
  // The sync itself writes one line, so the count grows by exactly one if the stranger's visit
  // wrote none.
  ASSERT_TRUE(syncWithHost(ann));
  EXPECT_EQ(chatLines(ann).size(), before + 1);  // the line that synced
  EXPECT_EQ(caption(ann, 2), "Raza");
}

TEST(TchatPeople, NoBotOfferInATeamGameNorForASeatAlreadyDropped) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  table.join("Bob");
  table.join("Cid");
  table.join("Dee");
  startGame(table, true);
  // Waits until Ann's copy knows it is a team game, so the departure below is judged under that
  // rule.
  ASSERT_TRUE(waitFor([&] { return ann.board()->model().state().teamGame; }));
  table.leave(3);
  ASSERT_TRUE(waitForLine(ann, "Dee disconnected."));  // the panel would come with the line
  EXPECT_FALSE(takeoverPanel(ann)->isVisible());

  // A second, separate table: three players, a game that is not a team game.
  GameTable second;
  Tchat& host = second.host("Ann");
  second.join("Bob");
  second.join("Cid");
  startGame(second);
  // Cid leaves seat 3, so the host is offered a bot for it.
  second.leave(2);
  ASSERT_TRUE(waitFor([&] { return takeoverPanel(host)->isVisible(); }));
  QTest::mouseClick(takeoverPanel(host)->findChild<QAbstractButton*>("button_no"), Qt::LeftButton);
  // After NO the seat is marked as not playing.
  ASSERT_TRUE(waitFor([&] { return host.board()->model().view().seat(3).notPlaying; }));
  // Somebody takes the dropped seat and leaves again: it is not offered a second time.
  second.join("Cyd");
  ASSERT_TRUE(waitFor([&] { return caption(host, 3) == "Cyd"; }));
  second.leave(3);
  ASSERT_TRUE(waitForLine(host, "Cyd disconnected."));
  EXPECT_FALSE(takeoverPanel(host)->isVisible());
}

TEST(TchatPeople, JustWatchChangesItsCheckMarkOnlyWhenTheHostAnswers) {
  GameTable table(1.0);  // bots at their own pace: the game does not race ahead of the test
  Tchat& ann = table.host("Ann");
  HostRequests requests(table.copy(0).server());
  Tchat& bob = table.join("Bob");
  Tchat& cid = table.join("Cid");
  table.join("Dee");
  Tchat& spy = table.join("Sam");
  startGame(table);
  // Bob's own copy must know the game has started before his menu item is used.
  ASSERT_TRUE(waitFor([&] { return bob.board()->model().state().seatToMove != 0; }));

  auto* item = bob.findChild<QAction*>("JustWatch1");
  // Two triggers before any answer: the mark changes only when the host answers, so both send the
  // same request and the item stays unchecked.
  item->trigger();
  item->trigger();
  EXPECT_FALSE(item->isChecked());
  ASSERT_TRUE(waitFor([&] { return requests.matching("CMD_justwatch").size() == 2; }));
  EXPECT_EQ(requests.matching("CMD_justwatch"),
            (QStringList{"2:CMD_justwatch+2+1", "2:CMD_justwatch+2+1"}));
  // One announcement per request, and only then does Bob's mark come on.
  ASSERT_TRUE(waitFor([&] { return chatLines(ann).count("Bob is just watching") == 2; }));
  ASSERT_TRUE(waitFor([&] { return item->isChecked(); }));
  EXPECT_TRUE(eyes(ann, 2));
  EXPECT_TRUE(eyes(cid, 2));
  // Only the watcher's own item shows the mark; Ann's stays off.
  EXPECT_FALSE(ann.findChild<QAction*>("JustWatch1")->isChecked());

  // Checked now, so this asks to play again; the mark stays on until that answer is read.
  item->trigger();
  EXPECT_TRUE(item->isChecked());
  // Each copy reads the answer on its own time: Bob's mark goes with Bob's own line.
  ASSERT_TRUE(waitForLine(bob, "Bob is now playing again"));
  EXPECT_FALSE(item->isChecked());
  ASSERT_TRUE(waitForLine(cid, "Bob is now playing again"));
  EXPECT_FALSE(eyes(cid, 2));

  // A spy has no seat to hand over.
  spy.findChild<QAction*>("JustWatch1")->trigger();
  ASSERT_TRUE(syncWithHost(spy));
  // Three requests: two plus Bob's last trigger; the spy's trigger added none.
  EXPECT_EQ(requests.matching("CMD_justwatch").size(), 3);
}

TEST(TchatPeople, TheHostsSeatPopupActsOnSeatsThatUsersHold) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  Tchat& bob = table.join("Bob");
  table.join("Cid");
  startGame(table);

  // The copy whose window is right-clicked, the seat, whether a pop-up should open, and whether
  // all its items should be enabled.
  struct Case {
    int copy;
    int seat;
    bool popup;
    bool enabled;
  };
  const Case cases[] = {
      {0, 1, false, false},                                           // seat 1 has no pop-up
      {0, 2, true, true},   {0, 3, true, true}, {0, 4, true, false},  // "Kling": a bot plays it
      {1, 3, true, false},                                            // not the hosting copy
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "copy " << c.copy << " seat " << c.seat);
    QMenu* popup = openSeatPopup(table.chat(c.copy), c.seat);
    // ASSERT, so a wrong pop-up state stops this case before its items are checked.
    ASSERT_EQ(popup != nullptr, c.popup);
    if (!popup) continue;
    EXPECT_EQ(itemsEnabled(popup), c.enabled);
    // Closed so the next case's lookup doesn't find this one still open.
    popup->close();
  }

  // The pop-up is opened first so the item triggered next acts on seat 3.
  openSeatPopup(ann, 3);
  ann.findChild<QAction*>("SettoJustWatch1")->trigger();
  ASSERT_TRUE(waitForLine(bob, "Cid is just watching"));
  // Copy 2 is Cid's; his own item shows the mark the host set.
  EXPECT_TRUE(table.chat(2).findChild<QAction*>("JustWatch1")->isChecked());
  openSeatPopup(ann, 3);
  ann.findChild<QAction*>("UnsetJustWatch1")->trigger();
  ASSERT_TRUE(waitForLine(bob, "Cid is now playing again"));

  openSeatPopup(ann, 3);
  // Removal: Cid's copy is disconnected and is told the host closed the connection.
  ann.findChild<QAction*>("RemoveFromGame1")->trigger();
  ASSERT_TRUE(waitForLine(bob, "Cid disconnected."));
  EXPECT_TRUE(closesOnceToldTheHostClosed(table.chat(2)));
  // Ann reads the bot's arrival on her own time, maybe after Bob.
  ASSERT_TRUE(waitFor([&] { return !ann.board()->model().heldByUser(3); }));
  QMenu* popup = openSeatPopup(ann, 3);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(itemsEnabled(popup));  // "Klick" now
}

TEST(TchatPeople, TheHostRemovesASpyFromItsSpyList) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  Tchat& bob = table.join("Bob");
  table.join("Cid");
  table.join("Dee");
  table.join("Eve");
  Tchat& fay = table.join("Fay");
  ASSERT_TRUE(waitForLine(bob, "Fay is spying."));

  ann.findChild<QAction*>("SpyList1")->trigger();
  Tspylist& list = table.copy(0).spyList();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  auto* box = list.findChild<QListWidget*>("listbox_spys");
  // Row 1 is Fay's, the second entry after "5: Eve".
  const QPoint onFay = box->visualItemRect(box->item(1)).center();
  // Straight to the list: with several copies' windows on one screen, another may lie on top.
  QMouseEvent move(QEvent::MouseMove, onFay, box->viewport()->mapToGlobal(onFay), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(box->viewport(), &move);
  // The list tracks the hovered row, and the menu acts on that row.
  ASSERT_EQ(list.hoveredEntry(), 1);
  // Emitting the signal directly avoids a real right click landing on another window.
  emit box->customContextMenuRequested(onFay);
  auto* remove = list.findChild<QAction*>("popup_kickhim");
  EXPECT_TRUE(remove->isEnabled());
  // Copy 1 is Bob's, not hosting, so his list offers no removal.
  EXPECT_FALSE(table.copy(1).spyList().findChild<QAction*>("popup_kickhim")->isEnabled());
  remove->trigger();

  for (int n : {0, 1}) {
    ASSERT_TRUE(waitForLine(table.chat(n), "Fay has left."));
    EXPECT_EQ(spies(table.copy(n)), QStringList{"5: Eve"});
  }
  // Fay's own copy says why, and closes once she has read it.
  EXPECT_TRUE(closesOnceToldTheHostClosed(fay));
}

TEST(TchatPeople, JustWatchingForANumberThatIsNoSeatChangesNothing) {
  FakeHost host;
  // FakeHost lets the test send raw notices the real host would never send.
  TestWindows windows({"Bob", "127.0.0.1", "x"}, host.listener.port());
  Tchat& chat = windows.chat();
  chat.show();
  ASSERT_TRUE(host.waitForPeer());
  host.peer->send("CMD_sendlogininfo+2");
  // Seats 0, -3 and 5 are outside 1 to 4, and a departure for seat 0 is sent too; each of these
  // must be ignored.
  for (const char* notice :
       {"CMD_justwatching+0+1", "CMD_justwatching+-3+1", "CMD_justwatching+5+1",
        "CMD_playerdisconnected+0+Zed", "CMD_wrongversion+"}) {
    host.peer->send(notice);
  }
  // The version notice is sent last, so once its line shows, all earlier notices have been read.
  ASSERT_TRUE(waitForLine(chat, "You have a differnt version of the game then the host."));
  // Two lines: the version line and one more, so none of the four notices above added a line.
  EXPECT_EQ(chatLines(chat).size(), 2);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_FALSE(eyes(chat, seat));
  EXPECT_FALSE(chat.findChild<QAction*>("JustWatch1")->isChecked());
}

TEST(TchatPeople, ViewAndHelpItemsShowTheirWindows) {
  TestWindows windows({"Ann"}, 0);
  Tchat& chat = windows.chat();
  chat.show();
  const std::pair<const char*, const char*> items[] = {
      {"ViewTally1", "tallylist"}, {"SpyList1", "Tspylist"}, {"PrhaseList1", "Tphrases"},
      {"Help2", "help"},           {"About1", "about"},
  };
  for (const auto& [item, window] : items) {
    SCOPED_TRACE(item);
    // Each window is a direct child found by its object name and must be hidden until its item is
    // triggered.
    auto* shown = chat.findChild<QWidget*>(QLatin1String(window), Qt::FindDirectChildrenOnly);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isVisible());
    chat.findChild<QAction*>(QLatin1String(item))->trigger();
    EXPECT_TRUE(shown->isVisible());
  }
}

}  // namespace
