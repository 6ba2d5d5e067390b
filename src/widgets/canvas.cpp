/*
 * Helpers that all draw through a QPainter. paintImage makes a transparent premultiplied canvas at
 * a device pixel ratio and hands a painter to a callback, and paintPixmap turns the result into a
 * pixmap for display. The drawing helpers paint shapes and text onto whatever painter they are
 * given. drawButton is built from drawRaisedPlate and then drawShadowedText, and only
 * drawRaisedPlate saves and restores the painter's state around its work.
 */
#include "widgets/canvas.h"

#include <QLinearGradient>

#include <cmath>

namespace art {

QImage paintImage(QSize size, qreal dpr, const PaintFunction& paint) {
  // Pixel dimensions round up so the logical area always fits: 51 logical pixels at ratio 1.5 is
  // 76.5, giving 77 pixels.
  QImage image(QSize{static_cast<int>(std::ceil(size.width() * dpr)),
                     static_cast<int>(std::ceil(size.height() * dpr))},
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  // A new QImage holds undefined pixels, so the fill supplies the transparent ground wherever
  // paint draws nothing.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  paint(painter);
  return image;
}

QPixmap paintPixmap(QSize size, qreal dpr, const PaintFunction& paint) {
  return QPixmap::fromImage(paintImage(size, dpr, paint));
}

QFont pixelFont(int pixels, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void drawShadowedText(QPainter& painter, const QRectF& box, int flags, const QString& text,
                      const QColor& colour, const QColor& shadow) {
  painter.setPen(shadow);
  // The shadow goes first, one pixel lower, so the text drawn after it covers it except along its
  // lower edge.
  painter.drawText(box.translated(0, 1), flags, text);
  painter.setPen(colour);
  painter.drawText(box, flags, text);
}

void drawRaisedPlate(QPainter& painter, const QRectF& box, qreal radius, const QColor& colour) {
  painter.save();
  // Shadow under the plate, then the rim, then the face.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 70));
  // Moving only the top-left corner by (1, 2) keeps the bottom-right fixed, so the shadow peeks
  // out right and below the face.
  painter.drawRoundedRect(box.adjusted(1, 2, 0, 0), radius, radius);
  // The face gives up 1 pixel on the right and 1.5 below, which is where the shadow shows.
  const QRectF face = box.adjusted(0, 0, -1, -1.5);
  painter.setBrush(colour.darker(170));
  painter.drawRoundedRect(face, radius, radius);
  QLinearGradient fill(face.topLeft(), face.bottomLeft());
  fill.setColorAt(0, colour.lighter(135));
  fill.setColorAt(0.55, colour);
  fill.setColorAt(1, colour.darker(125));
  painter.setBrush(fill);
  // The gradient face sits 1.2 inside the darker rim drawn before it, leaving that rim as a
  // border, and its radius shrinks by one to follow the outer curve.
  const QRectF inner = face.adjusted(1.2, 1.2, -1.2, -1.2);
  painter.drawRoundedRect(inner, radius - 1, radius - 1);
  // Gloss over the upper half.
  QLinearGradient gloss(inner.topLeft(), QPointF(inner.left(), inner.center().y()));
  gloss.setColorAt(0, QColor(255, 255, 255, 120));
  gloss.setColorAt(1, QColor(255, 255, 255, 10));
  painter.setBrush(gloss);
  QRectF upper = inner.adjusted(1, 1, -1, 0);
  // Worked for a 34-high button: face 32.5, inner 30.1, gloss 15.05 high.
  upper.setHeight(inner.height() / 2);
  painter.drawRoundedRect(upper, radius - 2, radius - 2);
  painter.restore();
}

void drawButton(QPainter& painter, const QRectF& box, const QColor& colour, const QString& text,
                int fontPixels) {
  drawRaisedPlate(painter, box, 7, colour);
  painter.setFont(pixelFont(fontPixels));
  // The text box is lifted a pixel and trimmed on the right and bottom, so the text centres on the
  // face rather than on the face plus shadow.
  drawShadowedText(painter, box.adjusted(0, -1, -1, -2), Qt::AlignCenter, text, Qt::white,
                   colour.darker(220));
}

}  // namespace art
