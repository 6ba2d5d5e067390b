#pragma once
// Child widgets laid out once in designed (logical) coordinates and shown at those places, sizes
// and font sizes times one scale, so that an area grows with its window and stays crisp.

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

class ImageButton;

class ScaledLayout {
 public:
  // Keeps `widget` at `logical`, now and at every later scale.
  void place(QWidget* widget, const QRect& logical);
  // A button takes its picture's size at the scale; only its place is logical.
  void place(ImageButton* button, const QPoint& logical);
  // The font of `widget` is `pixels` high at scale 1.
  void setFontPixels(QWidget* widget, int pixels);

  // Lays every widget out again at `scale`.
  void setScale(qreal scale);
  qreal scale() const { return scale_; }

  QRect toScreen(const QRect& logical) const;
  QPoint toScreen(const QPoint& logical) const;

 private:
  struct Entry {
    QPointer<QWidget> widget;
    std::optional<QRect> rect;  // none: only the font follows the scale
    bool sizedByItself = false;
    int fontPixels = 0;
  };
  void apply(const Entry& entry) const;

  qreal scale_ = 1.0;
  QHash<QWidget*, Entry> entries_;
};
