/*
 * Turns polygons, rectangles and lines into a flat list of convex polygons of one colour each,
 * which is handed to the renderer at every draw. Rectangles go through the polygon path, where an
 * outline becomes one quad for each edge. A fill is stored before its outline, so the outline
 * paints over it.
 */
#include "engine/draw/Shapes.h"

#include <algorithm>

#include "engine/draw/Renderer.h"

namespace nimbo {
namespace {

/// Of length 1; nothing for a line of no length.
Point normalOf(Point from, Point to) {
    const Point along = to - from;
    return along == Point{} ? Point{} : Point{-along.y, along.x} / along.length();
}

/// From a corner to where the edges of a line 2 wide through it meet.
Point mitre(Point before, Point corner, Point after) {
    // Limits the reach of a sharp corner, and keeps a line that doubles back, where the sum below
    // is 1 - 1 = 0, from dividing by zero.
    constexpr float sharpest = 0.1f;
    const Point in = normalOf(before, corner), out = normalOf(corner, after);
    return (in + out) / std::max(1 + in.x * out.x + in.y * out.y, sharpest);
}

}  // namespace

void Shapes::addPolygon(std::vector<Point> corners, Rgba fill, Rgba outline, float outlineWidth) {
    if (fill.a != 0) polygons_.push_back({corners, fill});
    if (outline.a == 0 || outlineWidth <= 0) return;

    const auto corner = [&](size_t index) { return corners[index % corners.size()]; };
    // With a width of 4, the corner (10, 0) between (0, 0) and (10, 10) gets (-1, 1) * 2, so the
    // outline there spans (8, 2) to (12, -2).
    const auto spread = [&](size_t index) {
        return mitre(corner(index - 1), corner(index), corner(index + 1)) * (outlineWidth / 2);
    };
    // Starting at 1 keeps `index - 1` from wrapping below zero; with 4 corners, the last edge runs
    // from corner 0 to corner 1.
    for (size_t i = 1; i <= corners.size(); ++i) {
        const Point from = corner(i), to = corner(i + 1);
        polygons_.push_back({{from - spread(i), to - spread(i + 1), to + spread(i + 1), from + spread(i)}, outline});
    }
}

void Shapes::addRect(Rect rect, Rgba fill, Rgba outline, float outlineWidth) {
    addPolygon({rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}},
               fill, outline, outlineWidth);
}

void Shapes::addLine(Point from, Point to, Rgba color, float width) {
    const Point side = normalOf(from, to) * (width / 2);
    polygons_.push_back({{from - side, to - side, to + side, from + side}, color});
}

void Shapes::clear() {
    polygons_.clear();
}

void Shapes::draw(Renderer& renderer, const Transform& toWorld) {
    for (const auto& [corners, fill] : polygons_) {
        renderer.fill(corners, toWorld, withAlpha(fill.rgb(), fill.a * opacity() / 255));
    }
}

}  // namespace nimbo
