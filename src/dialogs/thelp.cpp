/*
 * Builds the help window: a left column of page buttons with About, a credit notice and Done, and
 * on the right a caption above a stack of pages. Each page button carries its page number in a
 * "tag" property. SelButton1Click reads that number, brings the page to the front and copies the
 * button's text into the caption. Pages are made by page() only when first chosen and then stay in
 * the stack, so the window reopens on the last page shown.
 */
#include "dialogs/thelp.h"

#include "dialogs/help_pages.h"
#include "widgets/maroon_button.h"
#include "widgets/palette.h"
#include "widgets/panel.h"
#include "widgets/text_look.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextEdit>

namespace {

constexpr QSize kClientSize{522, 422};
constexpr int kPanelWidth = 137;
constexpr QRect kButtonPlace{8, 10, 121, 26};
constexpr int kButtonPitch = 32;
constexpr QRect kCaptionPlace{kPanelWidth + 8, 6, 369, 26};
constexpr QRect kPagesPlace{kPanelWidth + 6, 36, 373, 380};
constexpr int kPageMargin = 5;
const QColor kPaleCream(0xff, 0xfb, 0xea);

// The buttons' column: a sand ground with a line on its right.
const Panel::Look kPanelLook{QColor(0xf4, 0xed, 0xe1), QColor(0xd8, 0xc9, 0xb0), 1, 0,
                             Panel::Edge::RightSide};
constexpr int kCaptionPixels = 16;

QPushButton* panelButton(QWidget* panel, const QString& name, const QString& caption, int top) {
  auto* button = new MaroonButton(caption, panel);
  button->setObjectName(name);
  button->setAutoDefault(false);
  // Moves the template rect so that its top edge lands on `top`. For example, a top of 42 shifts
  // the rect by 32 from its top of 10.
  button->setGeometry(kButtonPlace.translated(0, top - kButtonPlace.top()));
  return button;
}

// The credit notice below the buttons.
const QString kCreditLines =
    QStringLiteral("Rellodan\nwritten by the\nRellodan developers\nGPL-3.0-or-later");

}  // namespace

Thelp::Thelp(QWidget* parent)
    : PlainDialog(QStringLiteral("help"), QStringLiteral("Rellodan - Help File"), kClientSize,
                  parent) {
  buildButtonPanel();
  buildPages();
}

// The stack is empty only until some page has been made, so later showings keep whatever page was
// chosen last.
void Thelp::showEvent(QShowEvent* event) {
  // Most runs never open the help: the first page is chosen when the window first shows.
  if (pages_->count() == 0)
    SelButton1Click(findChild<QAbstractButton*>(QStringLiteral("SelButton1")));
  PlainDialog::showEvent(event);
}

void Thelp::buildButtonPanel() {
  auto* panel = new Panel(kPanelLook, this);
  panel->setObjectName(QStringLiteral("panel_buttons"));
  panel->setGeometry(0, 0, kPanelWidth, kClientSize.height());

  int top = kButtonPlace.top();
  // Buttons are numbered from 1, and each sits 32 pixels below the one before: top 10, then 42,
  // then 74. After the loop, `top` points one pitch past the last page button, and About goes 8
  // pixels below that point.
  for (int k = 1; k <= int(kHelpPages.size()); ++k, top += kButtonPitch) {
    QPushButton* page = panelButton(panel, QStringLiteral("SelButton%1").arg(k),
                                    QString::fromLatin1(kHelpPages[k - 1].caption), top);
    // SelButton1Click reads this tag; page() then uses it for the memo's name and for
    // helpPageHtml.
    page->setProperty("tag", k);
    connect(page, &QPushButton::clicked, this, [this, page] { SelButton1Click(page); });
  }
  QPushButton* about =
      panelButton(panel, QStringLiteral("button_about"), QStringLiteral("About"), top + 8);
  connect(about, &QPushButton::clicked, this, &Thelp::button_aboutClick);

  auto* credits = new QLabel(kCreditLines, panel);
  credits->setObjectName(QStringLiteral("label_credits"));
  credits->setAlignment(Qt::AlignCenter);
  setTextLook(credits, kSmallPrint);
  // 422 - 26 - 10 = 386 for Done. The credits then fill 310 to 378, which leaves 8 pixels above
  // Done.
  const int doneTop = kClientSize.height() - kButtonPlace.height() - 10;
  credits->setGeometry(4, doneTop - 76, kPanelWidth - 8, 68);

  QPushButton* done =
      panelButton(panel, QStringLiteral("button_done"), QStringLiteral("Done"), doneTop);
  connect(done, &QPushButton::clicked, this, &Thelp::button_doneClick);
}

void Thelp::buildPages() {
  label_caption_ = new QLabel(this);
  label_caption_->setObjectName(QStringLiteral("label_caption"));
  label_caption_->setGeometry(kCaptionPlace);
  setTextLook(label_caption_, {art::colours::kMaroon, kCaptionPixels, true});

  pages_ = new QStackedWidget(this);
  pages_->setGeometry(kPagesPlace);
}

QTextEdit* Thelp::page(int k) {
  const QString name = QStringLiteral("memo%1").arg(k);
  // The name memo plus the page number finds a page that was already made, so each page is built
  // and laid out at most once.
  if (auto* memo = pages_->findChild<QTextEdit*>(name)) return memo;
  // A page is made and laid out when it first comes to the front: most are never read in a run.
  auto* memo = new QTextEdit(pages_);
  memo->setObjectName(name);
  memo->setReadOnly(true);
  memo->setFrameShape(QFrame::NoFrame);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->document()->setDocumentMargin(kPageMargin);
  QPalette cream = memo->palette();
  cream.setColor(QPalette::Base, kPaleCream);
  memo->setPalette(cream);
  memo->setHtml(helpPageHtml(k));
  // The memo must be in the stack before setCurrentWidget can bring it to the front.
  pages_->addWidget(memo);
  return memo;
}

void Thelp::SelButton1Click(QAbstractButton* button) {
  const int k = button->property("tag").toInt();
  pages_->setCurrentWidget(page(k));
  label_caption_->setText(button->text());
}

void Thelp::button_aboutClick() { emit aboutWanted(); }

// Hides rather than destroys, so pages already made survive for the next showing.
void Thelp::button_doneClick() { hide(); }
