/*
 * Builds the tally window by hand at fixed positions and keeps its widgets in step with the
 * TallyTable it owns. The constructor builds the widgets before loading, so showTable and the load
 * error have widgets to fill. Edits go to the table first and then to the lists. Signals are
 * blocked while the code itself changes items, so that only the user's ticks reach the handlers.
 * Row n of listbox_tally shows table row n + 1, because table row 0 is the user's own.
 * Confirmations answer through callbacks from a box that does not block.
 */
#include "tally/ttallylist.h"

#include "widgets/message_box.h"
#include "widgets/palette.h"
#include "widgets/plain_text.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const QString kZero = QStringLiteral("0");

// Changes one role on a copy of the widget's palette, so the other roles keep what they had.
void setGround(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QLabel* label(QWidget* parent, const QString& text, const QRect& place, const char* name = "") {
  // The opponent's labels show names as other players chose them.
  QLabel* made = newPlainLabel(parent, text);
  made->setObjectName(QLatin1String(name));
  made->setGeometry(place);
  return made;
}

QLabel* title(QWidget* parent, const QString& text, const QRect& place, const char* name = "") {
  QLabel* made = label(parent, text, place, name);
  QFont bold = made->font();
  bold.setBold(true);
  made->setFont(bold);
  return made;
}

QFrame* panel(QWidget* parent, const QRect& place) {
  auto* made = new QFrame(parent);
  made->setFrameShape(QFrame::Panel);
  made->setFrameShadow(QFrame::Sunken);
  made->setGeometry(place);
  setGround(made, QPalette::Window, art::colours::kCream);
  return made;
}

QListWidget* checkList(QWidget* parent, const QRect& place, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QLatin1String(name));
  list->setGeometry(place);
  setGround(list, QPalette::Base, art::colours::kCream);
  return list;
}

// Every item can be ticked by the user, so each tick or untick reaches the list's itemChanged
// handler.
QListWidgetItem* ticked(const QString& text, bool tick) {
  auto* item = new QListWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  item->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
  return item;
}

// labelName("label_", 3) gives "label_3".
QString labelName(const char* stem, int number) {
  return QLatin1String(stem) + QString::number(number);
}

}  // namespace

Ttallylist::Ttallylist(const QString& path, QWidget* parent)
    : PlainDialog(QStringLiteral("tallylist"), QStringLiteral("Rellodan  - Tally List"),
                  QSize(455, 349), parent),
      file_(path) {
  buildLists();
  buildOwnPanel();
  buildDetailPanel();
  buildButtons();
  TallyFile::Loaded loaded = file_.load();
  table_ = std::move(loaded.table);
  showTable();
  if (!loaded.error.isEmpty()) showLoadError(loaded.error);
}

// A save that fails has nobody to tell: the program is ending.
Ttallylist::~Ttallylist() { file_.save(table_); }

void Ttallylist::buildLists() {
  title(this, QStringLiteral("Players Being Tallied"), QRect(8, 6, 140, 16));
  listbox_tally_ = checkList(this, QRect(8, 24, 140, 282), "listbox_tally");
  connect(listbox_tally_, &QListWidget::itemChanged, this, &Ttallylist::listbox_tallyClickCheck);
  // -1 means no current row; the detail panel then keeps what it last showed.
  connect(listbox_tally_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) listbox_tallyClick();
  });

  // Wider than its list: the heading reaches over the own panel below its top.
  title(this, QStringLiteral("Players In Current Game"), QRect(156, 6, 190, 16));
  checklist_ = checkList(this, QRect(156, 24, 140, 112), "checklist");
  connect(checklist_, &QListWidget::itemChanged, this, &Ttallylist::checklistClickCheck);
}

void Ttallylist::buildOwnPanel() {
  QFrame* own = panel(this, QRect(304, 24, 143, 112));
  title(own, QStringLiteral("Your Total Tally"), QRect(8, 6, 127, 16));
  const std::array<QString, 4> captions{QStringLiteral("Total Games:"), QStringLiteral("Your Wins"),
                                        QStringLiteral("Var3:"), QStringLiteral("Var4:")};
  for (int i = 0; i < 4; ++i) {
    const int top = 30 + 20 * i;
    QLabel* caption = label(own, captions[i], QRect(8, top, 80, 16));
    // Labels 3 and 4 show row 0's columns 3 and 4, which addgame never counts.
    mylabels_[i] =
        label(own, kZero, QRect(92, top, 45, 16), qPrintable(labelName("mylabel_", i + 1)));
    // Two further own counters that nothing changes.
    const bool shown = i < 2;
    caption->setVisible(shown);
    mylabels_[i]->setVisible(shown);
  }
}

void Ttallylist::buildDetailPanel() {
  QFrame* detail = panel(this, QRect(156, 144, 291, 162));
  label_hisnametop_ = title(detail, QString(), QRect(8, 6, 275, 18), "label_hisnametop");
  title(detail, QStringLiteral("Total"), QRect(150, 30, 60, 16));
  title(detail, QStringLiteral("Session"), QRect(215, 30, 60, 16));
  label(detail, QStringLiteral("Number of Games"), QRect(8, 52, 138, 16));
  label_hisname_ =
      label(detail, QStringLiteral("XX Wins:"), QRect(8, 76, 138, 16), "label_hisname");
  label(detail, QStringLiteral("Your Wins:"), QRect(8, 100, 138, 16));
  label(detail, QStringLiteral("Neither Won:"), QRect(8, 124, 138, 16));
  for (int i = 0; i < 8; ++i) {
    // i from 0 to 3 fills the Total column and 4 to 7 the Session column at the same four heights,
    // so label_5, the session copy of games, sits beside label_1.
    const int top = 52 + 24 * (i % 4);
    const int left = i < 4 ? 150 : 215;
    labels_[i] =
        label(detail, kZero, QRect(left, top, 60, 16), qPrintable(labelName("label_", i + 1)));
  }
}

void Ttallylist::buildButtons() {
  auto* reset = new QPushButton(QStringLiteral("Reset Tally"), this);
  reset->setObjectName(QStringLiteral("button_reset"));
  reset->setGeometry(8, 314, 100, 27);
  connect(reset, &QPushButton::clicked, this, &Ttallylist::button_resetClick);
  auto* done = new QPushButton(QStringLiteral("Done"), this);
  done->setObjectName(QStringLiteral("button_done"));
  done->setGeometry(367, 314, 80, 27);
  // Closing only hides the window; the tally stays.
  connect(done, &QPushButton::clicked, this, &QDialog::close);
}

void Ttallylist::setPlayersInGame(const QStringList& names) {
  // Blocked so that filling the list cannot reach checklistClickCheck and start following anyone.
  const QSignalBlocker quiet(checklist_);
  checklist_->clear();
  for (const QString& name : names)
    checklist_->addItem(ticked(name, table_.followedRow(name) != 0));
}

QStringList Ttallylist::playersInGame() const {
  QStringList names;
  for (int i = 0; i < checklist_->count(); ++i) names << checklist_->item(i)->text();
  return names;
}

void Ttallylist::addgame(const QString& result) {
  // Runs first so that the players credited are the current seats, not the list as it was last
  // filled.
  if (refreshPlayers_) refreshPlayers_();
  table_.addgame(result, playersInGame());
  showOwnTally();
  // The detail panel is refreshed only when an opponent is selected, because listbox_tallyClick
  // reads the current row.
  if (listbox_tally_->currentRow() >= 0) listbox_tallyClick();
  // At once, so that a crash or a power cut later in the run loses nothing; a failure is left
  // for the save at the end.
  file_.save(table_);
}

// follow returns false for a name already followed, letter case ignored, so a second tick adds no
// second list entry.
void Ttallylist::checklistClickCheck(QListWidgetItem* item) {
  // Unticking a followed player here does not stop following them.
  if (table_.follow(item->text())) appendFollowed(item->text());
}

void Ttallylist::listbox_tallyClick() {
  // The + 1 skips the own row: list row 0 is table row 1.
  const int row = listbox_tally_->currentRow() + 1;
  for (int column = 1; column < TallyTable::kColumns; ++column) {
    // labels_[0] to labels_[7] get the table's columns 1 to 8.
    labels_[column - 1]->setText(table_.cell(column, row));
  }
  const QString& name = table_.cell(0, row);
  label_hisname_->setText(name + QStringLiteral(" Wins:"));
  label_hisnametop_->setText(name + QStringLiteral("'s Tally"));
}

void Ttallylist::listbox_tallyClickCheck(QListWidgetItem* item) {
  // Ticking again does nothing; only unticking asks about deleting.
  if (item->checkState() != Qt::Unchecked) return;
  // A persistent index, because the list can change while the question is open; if the item is
  // gone by the answer, the answer is ignored.
  const QPersistentModelIndex index(listbox_tally_->indexFromItem(item));
  confirm(QStringLiteral("This will delete ") + item->text() +
              QStringLiteral("'s Tally, Are you want to delete it?"),
          [this, index](bool yes) {
            if (!index.isValid()) return;
            const int row = index.row();
            // Blocked so that re-ticking on No does not come back here as another itemChanged, and
            // so that removing the item and clearing the current row reach no connected handler.
            const QSignalBlocker quiet(listbox_tally_);
            if (!yes) {
              listbox_tally_->item(row)->setCheckState(Qt::Checked);
              return;
            }
            // row + 1 is the table row. The table row and the list item go together, so later list
            // rows still match table rows.
            table_.moverow(row + 1);
            delete listbox_tally_->takeItem(row);
            // The detail panel keeps the deleted opponent's figures until another is chosen.
            listbox_tally_->setCurrentRow(-1);
          });
}

void Ttallylist::button_resetClick() {
  confirm(QStringLiteral("Are you sure you want to reset the Tally?"), [this](bool yes) {
    if (!yes) return;
    table_.reset();
    // The detail panel's title and name row keep their text; "Players In Current Game" keeps
    // its ticks until its next refresh.
    showTable();
    // showTable leaves the detail figures alone, so they are zeroed here.
    for (QLabel* figure : labels_) figure->setText(kZero);
  });
}

void Ttallylist::confirm(const QString& question, std::function<void(bool)> answer) {
  // Not a nested event loop: the window goes on with its events while the question is open.
  QMessageBox* box =
      newMessageBox(this, QMessageBox::Question, QStringLiteral("Confirm"), question,
                    QMessageBox::Yes | QMessageBox::No, QStringLiteral("confirmBox"));
  // Connected with this as context, so the answer is never called after the window is gone.
  connect(box, &QMessageBox::finished, this,
          [answer = std::move(answer)](int button) { answer(button == QMessageBox::Yes); });
  box->open();
}

void Ttallylist::showTable() {
  {
    const QSignalBlocker quiet(listbox_tally_);
    // Clearing with signals blocked keeps currentRowChanged from calling listbox_tallyClick while
    // the list and the table differ.
    listbox_tally_->clear();
  }
  for (const QString& name : table_.followed()) appendFollowed(name);
  showOwnTally();
}

void Ttallylist::showOwnTally() {
  // Columns 1 to 4 of row 0, the two hidden ones included.
  for (int i = 0; i < 4; ++i) mylabels_[i]->setText(table_.cell(i + 1, TallyTable::kOwnRow));
}

void Ttallylist::showLoadError(const QString& text) {
  // Not modal: start-up goes on.
  showMessage(this, QMessageBox::Warning, text, QStringLiteral("loadErrorBox"));
}

void Ttallylist::appendFollowed(const QString& name) {
  const QSignalBlocker quiet(listbox_tally_);
  // Followed names are shown ticked; unticking one is how the user asks to delete that tally.
  listbox_tally_->addItem(ticked(name, true));
}
