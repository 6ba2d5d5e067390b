#include "chat/tspylist.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TspylistTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spies.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&spies));
    spies.addSpy(5, "Ann");
    spies.addSpy(7, "Bob");
    spies.addSpy(6, "Cy");
  }

  QListWidget* list() { return spies.findChild<QListWidget*>("listbox_spys"); }
  QAction* kick() { return spies.findChild<QAction*>("popup_kickhim"); }
  QPoint pointOf(int row) { return list()->visualItemRect(list()->item(row)).center(); }
  QPoint emptySpot() { return QPoint(20, list()->viewport()->height() - 3); }

  // Moves the pointer onto a point by way of another one: a move to where the pointer already
  // is (left there by an earlier test) makes no event.
  void moveTo(const QPoint& point) {
    QTest::mouseMove(list()->viewport(), point == emptySpot() ? pointOf(0) : emptySpot());
    QTest::mouseMove(list()->viewport(), point);
  }

  // Moves over an entry, opens the pop-up there, then lets the pointer wander to another one.
  void openPopupOn(int row, int wanderTo) {
    moveTo(pointOf(row));
    emit list()->customContextMenuRequested(pointOf(row));
    moveTo(pointOf(wanderTo));
  }

  Tspylist spies;
};

TEST_F(TspylistTest, KeepsArrivalOrderAndRemovesExactEntries) {
  EXPECT_EQ(spies.windowTitle(), "Rellodan - Spys");
  EXPECT_TRUE(spies.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(spies.size(), QSize(162, 168));
  EXPECT_EQ(spies.entries(), (QStringList{"5: Ann", "7: Bob", "6: Cy"}));
  EXPECT_FALSE(spies.removeSpy(7, "Ann"));
  EXPECT_TRUE(spies.removeSpy(7, "Bob"));
  EXPECT_EQ(spies.entries(), (QStringList{"5: Ann", "6: Cy"}));
}

TEST_F(TspylistTest, TracksTheEntryUnderThePointer) {
  moveTo(pointOf(1));
  EXPECT_EQ(spies.hoveredEntry(), 1);
  moveTo(emptySpot());
  EXPECT_EQ(spies.hoveredEntry(), -1);
}

TEST_F(TspylistTest, RemoveActsOnTheEntryUnderThePointerWhenThePopupOpened) {
  QSignalSpy removals(&spies, &Tspylist::removeRequested);
  list()->setCurrentRow(0);

  openPopupOn(1, 2);
  kick()->trigger();
  EXPECT_EQ(removals.count(), 0);  // not the hosting copy

  spies.setRemovalEnabled(true);
  openPopupOn(1, 2);
  kick()->trigger();
  ASSERT_EQ(removals.count(), 1);
  EXPECT_EQ(removals.at(0).at(0).toInt(), 7);
}

TEST_F(TspylistTest, RemoveDoesNothingOnAnEmptySpotOrAGoneSpy) {
  QSignalSpy removals(&spies, &Tspylist::removeRequested);
  spies.setRemovalEnabled(true);
  moveTo(emptySpot());
  emit list()->customContextMenuRequested(emptySpot());
  kick()->trigger();

  // Bob leaves while the menu is open: Cy, now in his row, is not removed in his place.
  openPopupOn(1, 1);
  spies.removeSpy(7, "Bob");
  kick()->trigger();
  EXPECT_EQ(removals.count(), 0);
}

TEST_F(TspylistTest, DoneHidesAndKeepsTheEntries) {
  QTest::mouseClick(spies.findChild<QPushButton*>("button_done"), Qt::LeftButton);
  EXPECT_FALSE(spies.isVisible());
  EXPECT_EQ(spies.entries().size(), 3);
}

}  // namespace
