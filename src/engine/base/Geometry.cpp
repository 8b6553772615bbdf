/*
 * Rectangle overlap and the transforms' box and inverse calculations.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace nimbo {

Rect Rect::intersection(const Rect& other) const {
    const Point low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Point high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Spans 0 to 10 and 20 to 30 would give -10; the clamp makes that an empty width.
    return {low.x, low.y, std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)};
}

// Gives the upright box around the transformed rectangle: a quarter turn makes 4 x 2 at the origin
// into 2 x 4 at (-2, 0).
Rect Transform::apply(const Rect& rect) const {
    const Point corner = apply(rect.origin);
    const Point across = Point{a, b} * rect.size.width;
    const Point up = Point{c, d} * rect.size.height;
    return {corner.x + std::min(0.f, across.x) + std::min(0.f, up.x),
            corner.y + std::min(0.f, across.y) + std::min(0.f, up.y), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    constexpr float farAway = -1e9f;
    const float determinant = a * d - b * c;
    // A collapsed transform has no inverse, so every point is sent far away instead of dividing by
    // zero.
    if (!std::isnormal(determinant)) return {0, 0, 0, 0, farAway, farAway};
    const float k = 1 / determinant;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace nimbo
