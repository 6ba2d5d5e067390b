/*
 * A fixed 300 by 175 About dialog laid out by hand. It holds centred full-width text lines and a
 * title picture drawn on first show. A link label hands the fixed web address to an injectable
 * opener.
 */
#include "dialogs/tabout.h"

#include "net/protocol.h"
#include "widgets/text_look.h"
#include "widgets/title_art.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr QSize kClientSize{300, 175};

// Each line spans the whole width and is 20 pixels tall, with its text centred and its top at
// `top`.
QLabel* line(QWidget* parent, const char* name, const QString& text, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(0, top, kClientSize.width(), 20);
  return label;
}

}  // namespace

Tabout::Tabout(QWidget* parent)
    : PlainDialog(QStringLiteral("about"), QStringLiteral("Rellodan - About"), kClientSize,
                  parent) {
  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("image_title"));
  // The title is centred horizontally at (300 - title width) / 2.
  title_->setGeometry(
      QRect(QPoint((kClientSize.width() - art::kTitleSize.width()) / 2, 10), art::kTitleSize));

  const QString web = kWebAddress.toString();
  QLabel* address = line(this, "Label7", QStringLiteral("<a href=\"%1\">%1</a>").arg(web), 60);
  address->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // The activated href is not used; Label7Click always opens kWebAddress.
  connect(address, &QLabel::linkActivated, this, &Tabout::Label7Click);

  // The size is passed explicitly because a string_view need not end in a null.
  const std::string_view version = protocol::kVersionText;
  line(this, "label_version",
       QStringLiteral("Version %1")
           .arg(QString::fromLatin1(version.data(), qsizetype(version.size()))),
       84);
  QLabel* license =
      line(this, "label_license",
           QStringLiteral("Free software under the GNU GPL, version 3 or later"), 106);
  setTextLook(license, kSmallPrint);

  auto* done = new QPushButton(QStringLiteral("Done"), this);
  done->setObjectName(QStringLiteral("Button1"));
  // The button is centred at (300 - 80) / 2 = 110.
  done->setGeometry((kClientSize.width() - 80) / 2, 138, 80, 26);
  connect(done, &QPushButton::clicked, this, &Tabout::Button1Click);
}

void Tabout::showEvent(QShowEvent* event) {
  // Few runs open the About window: its title is drawn when it first shows.
  if (title_->pixmap().isNull()) title_->setPixmap(art::titlePicture(devicePixelRatioF()));
  PlainDialog::showEvent(event);
}

void Tabout::Label7Click() { openLink_(kWebAddress); }

void Tabout::Button1Click() { close(); }
