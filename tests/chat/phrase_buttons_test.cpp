/*
 * Checks how a phrase becomes action text, the rest between phrases, and the PhraseButtons widget.
 * The widget is built with an injected clock, so clicks can be timed without waiting. The rate
 * limit is shared by all nine buttons: the test uses two different buttons inside one rest period.
 */
#include "chat/phrase_buttons.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(PhraseButtons, ActionTextOfAPhrase) {
  // A phrase starting "/me " loses exactly those four characters. Any other phrase, even
  // "/medances" or an empty one, gets "says: " in front.
  const std::pair<const char*, const char*> cases[] = {
      {"Thanks!", "says: Thanks!"},
      {"/me dances", "dances"},
      {"/medances", "says: /medances"},
      {"/me ", ""},
      {"", "says: "},
  };
  for (const auto& [phrase, action] : cases) {
    EXPECT_EQ(phraseActionText(phrase), action) << phrase;
  }
}

TEST(PhraseButtons, RateLimitRestsAfterEachPhrase) {
  PhraseRateLimit limit;
  // A refused try does not restart the rest: the try one millisecond short is refused, yet the use
  // at exactly 5000 + kRestMs still succeeds.
  EXPECT_TRUE(limit.tryUse(5000));
  EXPECT_FALSE(limit.tryUse(5000));
  EXPECT_FALSE(limit.tryUse(5000 + PhraseRateLimit::kRestMs - 1));
  EXPECT_TRUE(limit.tryUse(5000 + PhraseRateLimit::kRestMs));
  EXPECT_FALSE(limit.tryUse(5000 + PhraseRateLimit::kRestMs + 1));
  // Between one and two seconds, as the buttons' note promises.
  EXPECT_GE(PhraseRateLimit::kRestMs, 1000);
  EXPECT_LE(PhraseRateLimit::kRestMs, 2000);
}

TEST(PhraseButtons, ClicksSendTheButtonsPhraseAtMostOncePerRest) {
  qint64 now = 0;
  // The clock reads the variable on every click, so changing now between clicks moves time.
  PhraseButtons buttons(nullptr, [&now] { return now; });
  QSignalSpy sent(&buttons, &PhraseButtons::phraseAction);

  // Buttons are found by object name. Each shows "P" and its number, and its tooltip is its
  // phrase.
  QToolButton* seventh = buttons.findChild<QToolButton*>("b_phrase7");
  ASSERT_NE(seventh, nullptr);
  EXPECT_EQ(seventh->text(), "P7");
  EXPECT_EQ(seventh->toolTip(), "Thanks!");
  EXPECT_EQ(seventh->size(), QSize(25, 19));
  EXPECT_EQ(buttons.phrase(9), "Good Game Everyone!");

  QTest::mouseClick(seventh, Qt::LeftButton);
  // 900 ms is less than any allowed rest of at least 1000, so this click on another button is
  // refused.
  now = 900;
  QTest::mouseClick(buttons.button(1), Qt::LeftButton);
  ASSERT_EQ(sent.count(), 1);
  EXPECT_EQ(sent.at(0).at(0).toString(), "says: Thanks!");

  // At 2000 ms a full rest of at most 2000 ms has passed, so the click is accepted. setPhrase also
  // updates the tooltip.
  now = 2000;
  buttons.setPhrase(1, "/me cheers");
  QTest::mouseClick(buttons.button(1), Qt::LeftButton);
  ASSERT_EQ(sent.count(), 2);
  EXPECT_EQ(sent.at(1).at(0).toString(), "cheers");
  EXPECT_EQ(buttons.button(1)->toolTip(), "/me cheers");
}

}  // namespace
