#pragma once

#include <cmath>

namespace nimbo {

/// A position or an offset in points, y up.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    /// Layouts mix whole numbers and measured sizes freely.
    template <class X, class Y>
    constexpr Point(X px, Y py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    float length() const { return std::hypot(x, y); }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Point center() const { return {width / 2, height / 2}; }
    /// The point at a fraction of each side: `size.at(anchor::topRight)`.
    constexpr Point at(Point fraction) const { return {width * fraction.x, height * fraction.y}; }

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W w, H h) : origin(x, y), size(w, h) {}

    static constexpr Rect around(Point center, Size extent) { return {center - extent.center(), extent}; }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }

    /// Edges count as inside.
    constexpr bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    constexpr bool contains(const Rect& other) const {
        return other.left() >= left() && other.right() <= right() && other.bottom() >= bottom() && other.top() <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
    /// Empty when the two do not meet.
    Rect intersection(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// A flattened transform has no inverse; it gives one that sends every point far off the screen.
    Transform inverse() const;

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

namespace anchor {
inline constexpr Point bottomLeft{0, 0}, bottom{0.5, 0}, bottomRight{1, 0};
inline constexpr Point left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5};
inline constexpr Point topLeft{0, 1}, top{0.5, 1}, topRight{1, 1};
}  // namespace anchor

}  // namespace nimbo
