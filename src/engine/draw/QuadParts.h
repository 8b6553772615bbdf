#pragma once

#include "engine/base/Geometry.h"
#include "engine/draw/DrawList.h"

namespace nimbo {

/// The box along the axes that holds its corners.
Rect boundsOf(const Quad& quad);

/// Whether it is a rectangle along the axes, of one tint, so that a part of it is the same corners moved in.
bool isUprightOfOneTint(const Quad& quad);

/// The part of such a quad that lies in `box`, its texture coordinates moved with its corners.
Quad partOf(const Quad& whole, const Rect& box);

}  // namespace nimbo
