/*
 * Declares PrintTo in nimbo, so that GoogleTest finds it by argument-dependent lookup for the
 * types of that namespace.
 */
#pragma once

#include <iosfwd>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/draw/FrameName.h"

namespace nimbo {

void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Rgb color, std::ostream* out);
void PrintTo(FrameName name, std::ostream* out);

}  // namespace nimbo
