#pragma once

#include <span>

#include "engine/draw/DrawList.h"

namespace nimbo {

/// An area that what is drawn from quad `from` on paints with opaque pixels, wholly, under no mask.
struct Opaque {
    Rect area;  ///< In world points, within the clip it is drawn under.
    size_t from = 0;
};

/// Leaves out of the list what the opaque areas drawn after it hide: a quad wholly under one goes, and a large one is
/// drawn only around them. A software rasteriser pays for every pixel, and a window over the town would otherwise have
/// it paint the town under the window first, and the window's panels under its parts. The screen is the same.
void dropHidden(DrawList& list, std::span<const Opaque> opaque);

/// Whether every texel of that part of the picture, in its points from its top left, and the ring of texels around it
/// that smoothing reads, is opaque. False when its pixels are not at hand.
bool opaqueWithin(Texture& picture, const Rect& part);

}  // namespace nimbo
