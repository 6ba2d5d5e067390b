// One image laid over the board: a pawn, a die, a marker, a frame, a plate or a token. It shows
// its picture stretched to its own size and is transparent around it.
#pragma once

#include <QPixmap>
#include <QWidget>

class PictureWidget : public QWidget {
  Q_OBJECT

 public:
  PictureWidget(const QString& objectName, QWidget* parent);

  // Repaints only when the picture is a different one.
  void setPicture(const QPixmap& picture);
  const QPixmap& picture() const { return picture_; }

 signals:
  // Any mouse button released after a press on the image.
  void released(Qt::MouseButton button);
  // The left button released over the image.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
};
