// One image laid over the board: a pawn, a die, a marker, a frame, a plate or a token. It shows
// its picture stretched to its own size and is transparent around it.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class PictureWidget : public QWidget {
  Q_OBJECT

 public:
  // Draws the picture when it is needed (the art functions, bound to their arguments).
  using Source = std::function<QPixmap()>;

  PictureWidget(const QString& objectName, QWidget* parent);

  // On screen the picture is drawn at once and repainted only when it is a different one; out of
  // sight it is drawn when the widget is first painted or asked for its picture, so pictures
  // that are never shown cost nothing.
  void setPicture(Source source);
  // The picture shown, drawn now if it was waiting.
  const QPixmap& picture() const;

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
  // Draws a waiting picture; true if it differs from the one before.
  bool takeWaiting() const;

  mutable Source waiting_;
  mutable QPixmap picture_;
};
