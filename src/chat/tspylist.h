#pragma once
// The spy list window: the connections beyond the four seats, in arrival order. The hosting
// copy removes a spy through the list's pop-up menu.

#include <QDialog>

class QAction;
class QListWidget;
class QMenu;

class Tspylist : public QDialog {
  Q_OBJECT

 public:
  explicit Tspylist(QWidget* parent = nullptr);

  // Entries read "<slot>: <name>".
  void addSpy(int slot, const QString& name);
  // Removes that exact entry; false when it is not in the list.
  bool removeSpy(int slot, const QString& name);
  QStringList entries() const;

  // "Remove From Game" works in the hosting copy only.
  void setRemovalEnabled(bool enabled);

  // The entry under the pointer at its last movement over the list, or -1.
  int hoveredEntry() const { return hovered_; }

 signals:
  void removeRequested(int slot);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void listbox_spysMouseMove(const QPoint& position);
  void openPopup(const QPoint& position);
  void popup_kickhimClick();

  QListWidget* list_;
  QMenu* popup_;
  QAction* kickHim_;
  int hovered_ = -1;
  // The hovered entry's text when the pop-up opened: the menu acts on that spy, wherever the
  // pointer goes and whatever leaves the list meanwhile.
  QString popupEntry_;
};
