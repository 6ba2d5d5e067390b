/*
 * Tests for the chat entry line. It opens with a prompt that the first key clears. Enter emits
 * sendRequested and is kept from returnPressed. A paste replaces the whole text. sanitisedText
 * turns line breaks and the ÿ character into blanks while text() keeps what was entered.
 */
#include "chat/chat_entry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ChatEntry, TheFirstKeyTakesThePromptAway) {
  ChatEntry entry;
  EXPECT_EQ(entry.objectName(), "mychat");
  EXPECT_EQ(entry.text(), "<Enter Chat Here>");
  QTest::keyClicks(&entry, "hi");
  EXPECT_EQ(entry.text(), "hi");
}

TEST(ChatEntry, EnterAsksToSendAndIsSwallowed) {
  ChatEntry entry;
  QSignalSpy send(&entry, &ChatEntry::sendRequested);
  QSignalSpy returned(&entry, &QLineEdit::returnPressed);
  QTest::keyClick(&entry, Qt::Key_Return);
  EXPECT_EQ(send.count(), 1);
  EXPECT_EQ(entry.text(), "");  // the prompt went with the key

  QTest::keyClicks(&entry, "hello");
  QTest::keyClick(&entry, Qt::Key_Enter);
  EXPECT_EQ(send.count(), 2);
  EXPECT_EQ(entry.text(), "hello");
  EXPECT_EQ(returned.count(), 0);
}

TEST(ChatEntry, PasteReplacesTheWholeTextAndIsSanitised) {
  ChatEntry entry;
  QTest::keyClicks(&entry, "typed ");
  QGuiApplication::clipboard()->setText(QString::fromUtf8("one\r\ntwo \u00ff"));
  QTest::keyClick(&entry, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(entry.text(), QString::fromUtf8("one\r\ntwo \u00ff"));
  // Each of the two line-break characters and the ÿ becomes one blank, so "one\r\ntwo ÿ" reads
  // "one", two blanks, "two", a blank, then one more blank.
  EXPECT_EQ(entry.sanitisedText(), "one  two  ");

  QGuiApplication::clipboard()->clear();
  entry.pasteReplacing();  // no text on the clipboard: the entry keeps its own
  EXPECT_EQ(entry.text(), QString::fromUtf8("one\r\ntwo \u00ff"));
}

TEST(ChatEntry, TypedTerminatorCharacterBecomesABlank) {
  ChatEntry entry;
  QTest::keyClicks(&entry, "ok ");
  // keyClicks cannot type these two characters, so each key event carries its text explicitly;
  // only the ÿ is blanked and the É stays.
  QTest::sendKeyEvent(QTest::Click, &entry, Qt::Key_ydiaeresis, QString(QChar(0xFF)),
                      Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Click, &entry, Qt::Key_Eacute, QString(QChar(0xC9)), Qt::NoModifier);
  EXPECT_EQ(entry.text(), QString::fromUtf8("ok \u00ff\u00c9"));
  EXPECT_EQ(entry.sanitisedText(), QString::fromUtf8("ok  \u00c9"));
}

}  // namespace
