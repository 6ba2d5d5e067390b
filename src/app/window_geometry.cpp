#include "app/window_geometry.h"

#include <QWidget>

namespace {

constexpr int kOversizeReduction = 15;

}  // namespace

void setGeometryOfFrame(QWidget* window, const QRect& frame) {
  const QSize decoration = window->frameGeometry().size() - window->geometry().size();
  window->resize(frame.size() - decoration);
  window->move(frame.topLeft());
}

std::optional<QRect> geometryToSave(const QRect& current, const QRect& stored,
                                    const QRect& workArea) {
  if (current == stored) return std::nullopt;
  QRect saved = current;
  if (saved.width() > workArea.width()) saved.setWidth(saved.width() - kOversizeReduction);
  if (saved.height() > workArea.height()) saved.setHeight(saved.height() - kOversizeReduction);
  return saved;
}
