/*
 * Computes the main window's geometry against its designed home frame: the minimum size, the
 * board's scale, the chat pane's and entry's places, and what is saved at close. Qt's resize works
 * on the client area while the stored and home geometries describe the outer frame, so
 * decorationOf converts between the two.
 */
#include "app/window_geometry.h"

#include <QWidget>

#include <algorithm>

namespace {

// Pixels taken off a saved side that is larger than the work area.
constexpr int kOversizeReduction = 15;
// The chat's margins to the client area's right and bottom edges at scale 1.
constexpr int kPaneLeft = 511;
constexpr int kPaneTop = 272;
constexpr int kPaneRightMargin = 9;
constexpr int kPaneBottomMargin = 26;
constexpr int kEntryLeft = 510;
constexpr int kEntryRightMargin = 8;
constexpr int kEntryBottomMargin = 25;
constexpr int kEntryHeight = 22;

// The title bar and borders: outer frame size less client size.
QSize decorationOf(const QWidget* window) {
  return window->frameGeometry().size() - window->geometry().size();
}

}  // namespace

void keepFrameAtLeastHomeSize(QWidget* window) {
  // Qt's minimum size applies to the client area, so the decoration is subtracted to keep the
  // outer frame at the home size.
  window->setMinimumSize(kHomeGeometry.size() - decorationOf(window));
}

QRect atLeastHomeSize(const QRect& stored) {
  return QRect(stored.topLeft(), stored.size().expandedTo(kHomeGeometry.size()));
}

qreal boardScale(const QSize& frame) {
  const qreal wide = qreal(frame.width()) / kHomeGeometry.width();
  const qreal high = qreal(frame.height()) / kHomeGeometry.height();
  // The smaller ratio wins so the board fits both ways; a 1542x843 frame gives 2.0 wide and 1.5
  // high, so scale 1.5.
  return std::max(1.0, std::min(wide, high));
}

ChatPlaces chatPlaces(const QSize& client, qreal scale) {
  const auto scaled = [scale](int pixels) { return qRound(pixels * scale); };
  const QPoint paneTopLeft(scaled(kPaneLeft), scaled(kPaneTop));
  // QRect's bottom-right corner is inclusive, hence the -1; at scale 1 in an 800x600 client the
  // pane spans (511,272) to (790,573).
  const QPoint paneBottomRight(client.width() - scaled(kPaneRightMargin) - 1,
                               client.height() - scaled(kPaneBottomMargin) - 1);
  const QPoint entryTopLeft(scaled(kEntryLeft), client.height() - scaled(kEntryBottomMargin));
  // The entry is anchored to the bottom edge and stretched to the right margin; in that 800x600
  // client it starts at (510,575) and is 282 wide.
  const QSize entrySize(client.width() - scaled(kEntryRightMargin) - entryTopLeft.x(),
                        scaled(kEntryHeight));
  return {QRect(paneTopLeft, paneBottomRight), QRect(entryTopLeft, entrySize)};
}

void setGeometryOfFrame(QWidget* window, const QRect& frame) {
  // resize takes the client size, while move on a top-level window places its frame.
  window->resize(frame.size() - decorationOf(window));
  window->move(frame.topLeft());
}

std::optional<QRect> geometryToSave(const QRect& current, const QRect& stored,
                                    const QRect& workArea) {
  if (current == stored) return std::nullopt;
  QRect saved = current;
  // A 1930-wide window on a 1920-wide work area is saved 1915 wide.
  if (saved.width() > workArea.width()) saved.setWidth(saved.width() - kOversizeReduction);
  if (saved.height() > workArea.height()) saved.setHeight(saved.height() - kOversizeReduction);
  return saved;
}
