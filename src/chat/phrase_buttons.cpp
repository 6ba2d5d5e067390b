/*
 * A row of nine tool buttons whose tooltips hold the phrases. A click passes through
 * PhraseRateLimit on an injectable clock and, when allowed, emits phraseAction with the text
 * phraseActionText makes. The row is laid out by hand from fixed left edges, and setScale
 * recomputes every edge, size and label font, so the constructor ends by calling it once at scale
 * 1.
 */
#include "chat/phrase_buttons.h"

#include <QToolButton>

// These are only the starting tooltips; setPhrase replaces a button's phrase afterwards.
const std::array<const char*, PhraseButtons::kCount> PhraseButtons::kBuiltIn = {
    "Way To Go!", "Good One!", "Nice Try!",         "Excellent!",          "Brilliant!",
    "Wow, WTG!",  "Thanks!",   "Way To Go Teamie!", "Good Game Everyone!",
};

namespace {

// Left edges in the row; the gaps are not all equal.
constexpr std::array<int, PhraseButtons::kCount> kLefts = {0, 27, 54, 80, 107, 134, 160, 187, 214};
constexpr int kWidth = 25;
constexpr int kHeight = 19;
constexpr int kLabelPixels = 10;

}  // namespace

QString phraseActionText(const QString& phrase) {
  const QLatin1String me("/me ");
  if (phrase.startsWith(me)) return phrase.mid(me.size());
  return QStringLiteral("says: ") + phrase;
}

// The first use always passes, since used_ starts false. If the last use was at 1000 ms, a try at
// 2400 is refused (1400 < 1500) and leaves the rest unchanged, while one at 2500 passes and
// restarts it.
bool PhraseRateLimit::tryUse(qint64 nowMs) {
  if (used_ && nowMs - usedAtMs_ < kRestMs) return false;
  used_ = true;
  usedAtMs_ = nowMs;
  return true;
}

PhraseButtons::PhraseButtons(QWidget* parent, std::function<qint64()> clockMs)
    : QWidget(parent), clockMs_(std::move(clockMs)) {
  sinceStart_.start();
  // The default clock reads sinceStart_, started just above, so it counts from construction.
  if (!clockMs_) clockMs_ = [this] { return sinceStart_.elapsed(); };
  for (int i = 0; i < kCount; ++i) {
    auto* button = new QToolButton(this);
    const QString number = QString::number(i + 1);
    button->setObjectName(QStringLiteral("b_phrase") + number);
    button->setText(QStringLiteral("P") + number);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QString::fromLatin1(kBuiltIn[i]));
    // Button i, counted from 0, reports number i + 1, the same numbering that phrase() and
    // button() use.
    connect(button, &QToolButton::clicked, this, [this, i] { b_phrase1Click(i + 1); });
    buttons_[i] = button;
  }
  setScale(1.0);
}

void PhraseButtons::setScale(qreal scale) {
  const auto scaled = [scale](int pixels) { return qRound(pixels * scale); };
  // At scale 1.5 the row is qRound(239 * 1.5) = 359 by qRound(28.5) = 29 pixels.
  setFixedSize(scaled(kLefts.back() + kWidth), scaled(kHeight));
  QFont label = font();
  label.setPixelSize(scaled(kLabelPixels));
  label.setBold(true);
  for (int i = 0; i < kCount; ++i) {
    buttons_[i]->setFont(label);
    // Edges, not sizes, are rounded, so the gaps keep their rhythm.
    buttons_[i]->setGeometry(scaled(kLefts[i]), 0, scaled(kLefts[i] + kWidth) - scaled(kLefts[i]),
                             scaled(kHeight));
  }
}

QString PhraseButtons::phrase(int number) const { return button(number)->toolTip(); }

void PhraseButtons::setPhrase(int number, const QString& phrase) {
  button(number)->setToolTip(phrase);
}

void PhraseButtons::b_phrase1Click(int number) {
  if (!rateLimit_.tryUse(clockMs_())) return;
  emit phraseAction(phraseActionText(phrase(number)));
}
