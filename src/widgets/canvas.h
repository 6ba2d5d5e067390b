// Painting helpers shared by the pictures: a transparent canvas at the screen's pixel ratio,
// fonts sized in pixels, and the rounded glossy buttons and plates.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <functional>

namespace art {

using PaintFunction = std::function<void(QPainter&)>;

// A transparent image of `size` logical pixels at device pixel ratio `dpr`; `paint` draws in
// logical coordinates with antialiasing on.
QImage paintImage(QSize size, qreal dpr, const PaintFunction& paint);
QPixmap paintPixmap(QSize size, qreal dpr, const PaintFunction& paint);

QFont pixelFont(int pixels, bool bold = true);

// Text with a one-pixel shadow below it, so it reads on any ground.
void drawShadowedText(QPainter& painter, const QRectF& box, int flags, const QString& text,
                      const QColor& colour, const QColor& shadow);

// A raised, rounded surface in `colour`: a darker rim, a vertical gradient and a gloss.
void drawRaisedPlate(QPainter& painter, const QRectF& box, qreal radius, const QColor& colour);

// A push button: a raised plate with white text.
void drawButton(QPainter& painter, const QRectF& box, const QColor& colour, const QString& text,
                int fontPixels);

}  // namespace art
