#pragma once
// The nine phrase buttons b_phrase1..b_phrase9 above the chat pane. A click sends the button's
// phrase as an action, at most one phrase in a short spell.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QToolButton;

// The action text a phrase is sent as: "/me dances" -> "dances", "Thanks!" -> "says: Thanks!".
QString phraseActionText(const QString& phrase);

// After a phrase the buttons rest for a spell measured on a monotonic clock.
class PhraseRateLimit {
 public:
  static constexpr qint64 kRestMs = 1500;

  // Whether a phrase may go at this moment; when it may, the rest starts now.
  bool tryUse(qint64 nowMs);

 private:
  bool used_ = false;
  qint64 usedAtMs_ = 0;
};

class PhraseButtons : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kCount = 9;
  static const std::array<const char*, kCount> kBuiltIn;

  // clockMs gives monotonic milliseconds; by default the time since construction.
  explicit PhraseButtons(QWidget* parent = nullptr, std::function<qint64()> clockMs = {});

  // Buttons are numbered 1 to 9. The phrase is also the button's tooltip.
  QString phrase(int number) const;
  void setPhrase(int number, const QString& phrase);

  QToolButton* button(int number) const { return buttons_[number - 1]; }

  // Shows the row `scale` times its designed size, as the board beside it.
  void setScale(qreal scale);

 signals:
  // A phrase is to be sent as CMD_action with this text.
  void phraseAction(const QString& actionText);

 private:
  void b_phrase1Click(int number);

  std::array<QToolButton*, kCount> buttons_{};
  QElapsedTimer sinceStart_;
  std::function<qint64()> clockMs_;
  PhraseRateLimit rateLimit_;
};
