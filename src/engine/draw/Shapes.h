/*
 * Keeps its polygons between frames, so that what was added is drawn again until `clear`.
 */
#pragma once

#include "engine/scene/Node.h"

namespace nimbo {

/// Convex polygons and lines in local points.
class Shapes : public Node {
public:
    // The outline lies half on either side of the edges; a width of 0 draws none.
    void addPolygon(std::vector<Point> corners, Rgba fill, Rgba outline = {}, float outlineWidth = 0);
    void addRect(Rect rect, Rgba fill, Rgba outline = {}, float outlineWidth = 0);
    void addLine(Point from, Point to, Rgba color, float width = 1);
    void clear();

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Polygon {
        std::vector<Point> corners;
        Rgba fill;
    };

    std::vector<Polygon> polygons_;
};

}  // namespace nimbo
