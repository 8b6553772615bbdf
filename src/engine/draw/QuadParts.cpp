/*
 * Cuts quads to a box on the processor, so that `Renderer::cut` can do without a scissor: it asks
 * `isUprightOfOneTint` first, intersects the bounds with the clip, and calls `partOf` only when
 * something is left.
 */
#include "engine/draw/QuadParts.h"

#include <algorithm>

namespace nimbo {

Rect boundsOf(const Quad& quad) {
    const auto [left, right] =
        std::ranges::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::ranges::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return {left, bottom, right - left, top - bottom};
}

bool isUprightOfOneTint(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    const Point across = b.position - a.position, up = d.position - a.position;
    // Quarter turns and mirrored quads pass too.
    const bool upright = (across.y == 0 && up.x == 0) || (across.x == 0 && up.y == 0);
    return upright && c.position == a.position + across + up &&
           std::ranges::all_of(quad, [&](const Vertex& corner) { return corner.tint == a.tint; });
}

// Needs sides of non-zero length, as it divides by them, and a `box` that overlaps the quad.
Quad partOf(const Quad& whole, const Rect& box) {
    const Point across = whole[1].position - whole[0].position, up = whole[3].position - whole[0].position;
    const bool acrossIsX = across.x != 0;
    Quad part = whole;
    for (Vertex& corner : part) {
        corner.position = {std::clamp(corner.position.x, box.left(), box.right()),
                           std::clamp(corner.position.y, box.bottom(), box.top())};
        const Point offset = corner.position - whole[0].position;
        // How far along the first side the moved corner lies: 5 along a side of 10 gives 0.5,
        // halfway between the two texture coordinates.
        const float s = acrossIsX ? offset.x / across.x : offset.y / across.y;
        const float t = acrossIsX ? offset.y / up.y : offset.x / up.x;
        corner.uv = whole[0].uv + (whole[1].uv - whole[0].uv) * s + (whole[3].uv - whole[0].uv) * t;
    }
    return part;
}

}  // namespace nimbo
