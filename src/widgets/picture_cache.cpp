#include "widgets/picture_cache.h"

#include <QCoreApplication>
#include <QHash>

namespace art {

namespace {

QHash<QString, QPixmap>& cache() {
  static QHash<QString, QPixmap> pictures;
  return pictures;
}

void dropCache() { cache().clear(); }

}  // namespace

QPixmap cachedPicture(const QString& name, QSize size, qreal dpr, const PaintFunction& paint) {
  static const bool cleanupAdded = [] {
    qAddPostRoutine(dropCache);
    return true;
  }();
  Q_UNUSED(cleanupAdded);
  const QString key = name + QLatin1Char('@') + QString::number(dpr, 'f', 3);
  auto found = cache().constFind(key);
  if (found != cache().constEnd()) return *found;
  const QPixmap pixmap = paintPixmap(size, dpr, paint);
  cache().insert(key, pixmap);
  return pixmap;
}

}  // namespace art
