#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sandbox::art {

inline constexpr double pi = std::numbers::pi;

/// Every picture is installed in its "@2x" form.
inline constexpr int pixelsPerPoint = 2;

/// In points, with y downward.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// `angle` is in radians, clockwise from the right.
inline Point polar(double radius, double angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

struct Size {
    double width = 0;
    double height = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    double shortSide() const { return std::min(width, height); }
    /// The point at the given fractions of the width and the height.
    Point at(double across, double down) const { return {x + width * across, y + height * down}; }
    Point centre() const { return at(0.5, 0.5); }
    Rect inset(double dx, double dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    Rect inset(double margin) const { return inset(margin, margin); }
    Rect moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    /// The portion given in fractions of this rectangle.
    Rect portion(double left, double top, double wide, double high) const {
        return {x + width * left, y + height * top, width * wide, height * high};
    }
    /// The centred square whose side is `fraction` of the short side.
    Rect square(double fraction = 1) const { return around(centre(), shortSide() * fraction, shortSide() * fraction); }
};

}  // namespace sandbox::art
