// Checks that a widget stands where its designed rectangle lands at a scale, give or take the
// pixel that rounding may move an edge.
#pragma once

#include <QRect>
#include <QtMath>
#include <gtest/gtest.h>

inline testing::AssertionResult isScaled(const QRect& actual, const QRect& logical, qreal scale) {
  const auto near = [](int edge, qreal expected) { return qAbs(edge - expected) <= 1.0; };
  const qreal right = (logical.x() + logical.width()) * scale;
  const qreal bottom = (logical.y() + logical.height()) * scale;
  if (near(actual.x(), logical.x() * scale) && near(actual.y(), logical.y() * scale) &&
      near(actual.x() + actual.width(), right) && near(actual.y() + actual.height(), bottom)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "at (" << actual.x() << ", " << actual.y() << ") " << actual.width() << " x "
         << actual.height() << ", wanted about (" << logical.x() * scale << ", "
         << logical.y() * scale << ") to (" << right << ", " << bottom << ")";
}
