/*
 * Prints geometry, colours and frame names readably in GoogleTest's failure messages, a rectangle
 * for example as "3 x 4 at (1, 2)".
 */
#include "support/engine/Printers.h"

#include <ostream>

#include <fmt/format.h>

namespace nimbo {

void PrintTo(Point point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(Size size, std::ostream* out) {
    *out << fmt::format("{} x {}", size.width, size.height);
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("{} x {} at ({}, {})", rect.size.width, rect.size.height, rect.left(), rect.bottom());
}

void PrintTo(Rgb color, std::ostream* out) {
    *out << fmt::format("rgb({}, {}, {})", color.r, color.g, color.b);
}

// The quotes make an empty name or a stray space visible.
void PrintTo(FrameName name, std::ostream* out) {
    *out << fmt::format("\"{}\"", name);
}

}  // namespace nimbo
