// The keyboard's marks on the board: the frame round the board while it has the keyboard and the
// ring round the marker that Enter would move to. A blue line edged in white shows on the light
// squares, the dark corners and the window around the board alike.
#pragma once

#include <QRectF>
#include <QWidget>

class QPainter;

namespace art {
// Draws the outline just inside `rect`, in logical pixels of the painter.
void focusOutline(QPainter& painter, const QRectF& rect);
inline constexpr int kFocusOutlineWidth = 4;
}  // namespace art

// The ring round the marker in focus, laid over the markers; it takes no clicks.
class FocusRing : public QWidget {
  Q_OBJECT

 public:
  explicit FocusRing(QWidget* parent);
  // The ring is drawn this many times its logical size, as the board around it.
  void setScale(qreal scale);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qreal scale_ = 1.0;
};
