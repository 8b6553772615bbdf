#pragma once

#include "engine/base/Geometry.h"

// Where items of a row go, and how long a move at a speed in points a second takes. A speed of 0 or less takes no time.

namespace nimbo {

/// Item `index` of `count`, `spacing` apart and centred on `centre`.
float getAverPosition(float centre, int count, int index, float spacing);
/// Item `index` of `count` spread from `a` to `b`, both included. A single one lies at half the span, `(b - a) / 2`,
/// not counted from `a`.
float getLimitPosition(float a, float b, int count, int index);

/// Divided by `factor` too, unless it is 0.
float gettmFromDistance(float from, float to, float speed, float factor = 1);
float gettmFromVDistance(Point from, Point to, float speed);
/// To where the line crosses `x`, if it does between the two; else the whole way.
float gettmFromHDistance(Point from, Point to, float x, float speed);

/// The sine of the line's angle with the vertical; 0 for an upright line or a single point.
float getSinFromPoints(Point a, Point b);
float getDisFromPoints(Point a, Point b);
/// Degrees: 0 with `b` straight left of `a`, 90 straight above, -180 straight right; -1 for the same point.
double angleBetweenPoints(const Point& a, const Point& b);

}  // namespace nimbo
