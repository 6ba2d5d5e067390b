// A picture that acts as a button: the START GAME and PASS buttons, the OK of the error panel,
// the option boxes of the game options dialog. The picture is drawn at the screen's pixel ratio.
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QSize>

#include <functional>

class ImageButton : public QAbstractButton {
  Q_OBJECT

 public:
  // Gives the picture for a device pixel ratio (the art functions fit directly).
  using Picture = std::function<QPixmap(qreal dpr)>;

  explicit ImageButton(QWidget* parent = nullptr);

  // `size` is the picture's size in logical pixels: the button takes it without drawing, so a
  // button out of sight draws nothing.
  void setPicture(Picture picture, QSize size);
  // Shows the picture `scale` times its size, drawn at that size rather than stretched.
  void setScale(qreal scale);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap scaledPicture() const;

  Picture picture_;
  QSize size_;
  qreal scale_ = 1.0;
};
