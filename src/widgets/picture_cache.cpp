#include "widgets/picture_cache.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>

namespace art {

namespace {

// A window being resized asks for a new ratio at every step; only the latest few are kept.
constexpr qsizetype kRatiosKept = 4;

struct Cache {
  QHash<QString, QHash<QString, QPixmap>> byRatio;
  QList<QString> ratiosLatestLast;
};

Cache& cache() {
  static Cache pictures;
  return pictures;
}

void dropCache() {
  cache().byRatio.clear();
  cache().ratiosLatestLast.clear();
}

// The pictures at `ratio`, made the latest used; the least recently used ratio goes.
QHash<QString, QPixmap>& picturesAt(const QString& ratio) {
  Cache& all = cache();
  all.ratiosLatestLast.removeOne(ratio);
  all.ratiosLatestLast.append(ratio);
  if (all.ratiosLatestLast.size() > kRatiosKept) {
    all.byRatio.remove(all.ratiosLatestLast.takeFirst());
  }
  return all.byRatio[ratio];
}

}  // namespace

QPixmap cachedPicture(const QString& name, QSize size, qreal dpr, const PaintFunction& paint) {
  static const bool cleanupAdded = [] {
    qAddPostRoutine(dropCache);
    return true;
  }();
  Q_UNUSED(cleanupAdded);
  QHash<QString, QPixmap>& pictures = picturesAt(QString::number(dpr, 'f', 3));
  auto found = pictures.constFind(name);
  if (found != pictures.constEnd()) return *found;
  const QPixmap pixmap = paintPixmap(size, dpr, paint);
  pictures.insert(name, pixmap);
  return pixmap;
}

}  // namespace art
