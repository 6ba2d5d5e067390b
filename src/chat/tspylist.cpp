/*
 * A fixed-size, always-on-top list of "<slot>: <name>" entries, with a context menu whose one
 * action asks for a spy's removal. An event filter on the list's viewport tracks the row under the
 * pointer. Opening the menu freezes that row's text in popupEntry_, and the action reads the slot
 * number back out of it and emits removeRequested.
 */
#include "chat/tspylist.h"

#include "net/integer_text.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const QColor kListBackground(233, 233, 214);

// This is the one format addSpy writes and removeSpy looks for; slot 3 and "guest" give "3:
// guest".
QString entryText(int slot, const QString& name) {
  return QStringLiteral("%1: %2").arg(slot).arg(name);
}

}  // namespace

Tspylist::Tspylist(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Tspylist"));
  setWindowTitle(QStringLiteral("Rellodan - Spys"));
  setModal(false);
  setFixedSize(162, 168);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("listbox_spys"));
  list_->setGeometry(5, 5, 154, 130);
  QPalette beige = list_->palette();
  beige.setColor(QPalette::Base, kListBackground);
  list_->setPalette(beige);
  list_->viewport()->setMouseTracking(true);
  list_->viewport()->installEventFilter(this);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QWidget::customContextMenuRequested, this, &Tspylist::openPopup);

  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("popup_kick"));
  kickHim_ =
      popup_->addAction(QStringLiteral("Remove From Game"), this, &Tspylist::popup_kickhimClick);
  kickHim_->setObjectName(QStringLiteral("popup_kickhim"));
  // The action stays off until setRemovalEnabled(true).
  kickHim_->setEnabled(false);

  auto* title = new QLabel(QStringLiteral("Spy List"), this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  title->setGeometry(8, 141, 70, 21);

  auto* done = new QPushButton(QStringLiteral("Done"), this);
  done->setObjectName(QStringLiteral("button_done"));
  done->setGeometry(84, 140, 75, 23);
  connect(done, &QPushButton::clicked, this, &QDialog::close);
}

void Tspylist::addSpy(int slot, const QString& name) { list_->addItem(entryText(slot, name)); }

bool Tspylist::removeSpy(int slot, const QString& name) {
  // With duplicate entries only the first match is removed; deleting the item takes it out of the
  // list.
  const QList<QListWidgetItem*> found = list_->findItems(entryText(slot, name), Qt::MatchExactly);
  if (found.isEmpty()) return false;
  delete found.front();
  return true;
}

QStringList Tspylist::entries() const {
  QStringList texts;
  for (int i = 0; i < list_->count(); ++i) texts << list_->item(i)->text();
  return texts;
}

void Tspylist::setRemovalEnabled(bool enabled) { kickHim_->setEnabled(enabled); }

bool Tspylist::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport() && event->type() == QEvent::MouseMove) {
    listbox_spysMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
  }
  // The event always goes on, so the list still handles the movement itself.
  return QDialog::eventFilter(watched, event);
}

void Tspylist::listbox_spysMouseMove(const QPoint& position) {
  // An empty spot gives an invalid index, whose row is -1.
  hovered_ = list_->indexAt(position).row();
}

void Tspylist::openPopup(const QPoint& position) {
  // No hovered row leaves popupEntry_ empty, which the action treats as nothing to remove.
  popupEntry_ =
      hovered_ >= 0 && hovered_ < list_->count() ? list_->item(hovered_)->text() : QString();
  popup_->popup(list_->viewport()->mapToGlobal(position));
}

void Tspylist::popup_kickhimClick() {
  // The spy may have left while the menu was open; its slot may belong to someone else by now.
  if (popupEntry_.isEmpty() || !entries().contains(popupEntry_)) return;
  // The slot is the text before the colon: "3: guest" gives "3".
  const QString slotText = popupEntry_.left(popupEntry_.indexOf(u':'));
  const auto slot = integerFromText(slotText, HexPrefixes::Dollar);
  // Text that does not read as an integer emits nothing.
  if (slot) emit removeRequested(*slot);
}
