#include "dialogs/tgamestart.h"

#include "dialogs/option_box.h"
#include "net/wire_codec.h"
#include "net/wire_text.h"
#include "widgets/control_art.h"
#include "widgets/image_button.h"
#include "widgets/palette.h"
#include "widgets/text_look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <iterator>

namespace {

constexpr QSize kClientSize{276, 352};
constexpr int kMaxLimit = 10;
constexpr int kDefaultLimit = 3;

constexpr int kRowTop = 30;
constexpr int kRowPitch = 36;
constexpr int kCaptionLeft = 6;
constexpr int kCaptionWidth = 144;
constexpr int kBoxLeft = 156;
constexpr int kNoteLeft = 198;

constexpr int kRowHeight = art::kTickBoxSize.height();
const TextLook kTitleLook{art::colours::kMaroon, 15, true};
const TextLook kCaptionLook{art::colours::kMaroon, 12, true};
const TextLook kNoteLook{QColor(0x40, 0x40, 0x40), 10, false, true};

// The limit's up-down control: 0 to 10 without wrapping, deaf to the arrow keys.
class LimitSpinBox : public QSpinBox {
 public:
  explicit LimitSpinBox(QWidget* parent) : QSpinBox(parent) {
    setObjectName(QStringLiteral("updown_limited"));
    lineEdit()->setObjectName(QStringLiteral("edit_limited"));
    setRange(0, kMaxLimit);
    setWrapping(false);
    setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    setAlignment(Qt::AlignCenter);
    // Large green digits on a dark brown ground; the arrows keep the system look.
    QFont digits = font();
    digits.setPixelSize(20);
    digits.setBold(true);
    setFont(digits);
    QPalette colours = lineEdit()->palette();
    colours.setColor(QPalette::Base, QColor(0x3b, 0x23, 0x14));
    colours.setColor(QPalette::Text, QColor(0x00, 0xc0, 0x00));
    lineEdit()->setPalette(colours);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown: event->ignore(); return;
      default: QSpinBox::keyPressEvent(event);
    }
  }
};

// The starter's name is one field among the options: a "+" in it would move every option one
// field on, so it goes as a blank, like the terminator byte and line breaks of any user text.
std::string nameField(const QString& name) {
  return wire::toWire(wire::safeText(name).replace(u'+', u' '));
}

QLabel* label(QWidget* parent, const QString& text, const QRect& place, Qt::Alignment alignment,
              const TextLook& look) {
  auto* caption = new QLabel(text, parent);
  caption->setGeometry(place);
  caption->setAlignment(alignment);
  setTextLook(caption, look);
  caption->setWordWrap(true);
  return caption;
}

QLabel* caption(QWidget* parent, const QString& text, int top) {
  return label(parent, text, QRect(kCaptionLeft, top, kCaptionWidth, kRowHeight),
               Qt::AlignRight | Qt::AlignVCenter, kCaptionLook);
}

QLabel* note(QWidget* parent, const QString& text, const QRect& place) {
  return label(parent, text, place, Qt::AlignCenter, kNoteLook);
}

}  // namespace

Tgamestart::Tgamestart(QWidget* parent)
    : PlainDialog(QStringLiteral("gamestart"), QStringLiteral("Rellodan - Game Start"), kClientSize,
                  parent) {
  label(this, QStringLiteral("Rellodan Game Options"), QRect(0, 4, kClientSize.width(), 22),
        Qt::AlignCenter, kTitleLook);

  // Rows top to bottom, each a caption left of its control; the values are those of the form
  // before the settings file is applied.
  struct Row {
    const char* caption;
    const char* box;  // nullptr: the limit row
    int value;
  };
  static constexpr Row kRows[] = {
      {"3 Double Penalty", "box_penalty", 1},  {"Passing Allowed", "box_passing", 0},
      {"Blocking Allowed", "box_blocking", 1}, {"Limit Blocks To:", nullptr, kDefaultLimit},
      {"Pouncing Allowed", "box_pouncing", 1}, {"Full Game", "box_fullgame", 0},
      {"Team Game", "box_teamgame", 0},
  };
  constexpr int kLimitRow = 3;
  constexpr int kNoteHeight = 16;  // the limit's explanation below its row
  constexpr int kFullGameRow = 5;
  for (int i = 0; i < int(std::size(kRows)); ++i) {
    const Row& row = kRows[i];
    const int top = kRowTop + i * kRowPitch + (i > kLimitRow ? kNoteHeight : 0);
    caption(this, QString::fromLatin1(row.caption), top);
    if (row.box) {
      auto* box = new OptionBox(QString::fromLatin1(row.box), this);
      box->move(kBoxLeft, top);
      box->setTag(row.value);
      connect(box, &QAbstractButton::clicked, this, [this, box] { box_penaltyClick(box); });
    } else {
      updown_limited_ = new LimitSpinBox(this);
      updown_limited_->setGeometry(kBoxLeft, top, 52, kRowHeight);
      updown_limited_->setValue(row.value);
      label(this, QStringLiteral("Turns"), QRect(kBoxLeft + 58, top, 60, kRowHeight),
            Qt::AlignLeft | Qt::AlignVCenter, kCaptionLook);
      note(this, QStringLiteral("setting to 0 allows unlimited blocking"),
           QRect(0, top + kRowHeight, kClientSize.width(), kNoteHeight));
    }
    if (i == kFullGameRow) {
      note(this, QStringLiteral("Bots will fill empty seats"),
           QRect(kNoteLeft, top, kClientSize.width() - kNoteLeft - 4, kRowHeight));
    }
  }

  button_start_ = new ImageButton(this);
  button_start_->setObjectName(QStringLiteral("button_start"));
  button_start_->setPicture([](qreal dpr) { return art::button(art::Button::StartGame, dpr); },
                            art::buttonSize(art::Button::StartGame));
  button_start_->move((kClientSize.width() - button_start_->width()) / 2,
                      kClientSize.height() - button_start_->height() - 4);
  connect(button_start_, &QAbstractButton::clicked, this, &Tgamestart::button_startClick);
}

OptionBox* Tgamestart::box(const QString& name) const {
  // Component names are matched without regard to case.
  for (OptionBox* candidate : findChildren<OptionBox*>()) {
    if (candidate->objectName().compare(name, Qt::CaseInsensitive) == 0) return candidate;
  }
  return nullptr;
}

void Tgamestart::changebox(const QString& name, int value) {
  if (OptionBox* found = box(name)) found->setTag(value);
}

void Tgamestart::changebox1(const QString& name, int value) {
  if (name.compare(updown_limited_->objectName(), Qt::CaseInsensitive) == 0) {
    updown_limited_->setValue(value);
  }
}

int Tgamestart::boxValue(const QString& name) const {
  const OptionBox* found = box(name);
  return found ? found->tag() : -1;
}

int Tgamestart::limit() const { return updown_limited_->value(); }

void Tgamestart::box_penaltyClick(OptionBox* box) { box->setTag(box->tag() == 0 ? 1 : 0); }

void Tgamestart::button_startClick() {
  if (!starter_.send) return;
  // The host reads the options in this order, which is not the order of the rows.
  const std::string message = wire::message(
      "CMD_startgame",
      {nameField(starter_.ownName ? starter_.ownName() : QString()),
       boxValue(QStringLiteral("box_penalty")), boxValue(QStringLiteral("box_passing")),
       boxValue(QStringLiteral("box_blocking")), boxValue(QStringLiteral("box_pouncing")),
       boxValue(QStringLiteral("box_teamgame")), limit(),
       boxValue(QStringLiteral("box_fullgame"))});
  if (!starter_.send(message)) return;  // the dialog stays open
  hide();
  emit optionsUsed();
}
