#include "core/util/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nimbo::Geometry {

namespace {

constexpr double tolerance = 1e-6;

XYsegment edge(Polygon polygon, size_t index) {
    return {polygon[index], polygon[(index + 1) % polygon.size()]};
}

bool rangesOverlap(double a1, double a2, double b1, double b2) {
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

/// Whether the ends of `segment` lie on both sides of the line through `other`, or on it.
bool straddles(XYsegment segment, XYsegment other) {
    return multiply(segment.start, other.end, other.start) * multiply(other.end, segment.end, other.start) >= 0;
}

}  // namespace

bool equal_PP(XYpoint p1, XYpoint p2) {
    return std::abs(p1.x - p2.x) < tolerance && std::abs(p1.y - p2.y) < tolerance;
}

double dis_PP(XYpoint p1, XYpoint p2) {
    return std::hypot(p1.x - p2.x, p1.y - p2.y);
}

XYpoint middle(XYpoint p1, XYpoint p2) {
    return {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
}

double angle_PP(XYpoint p1, XYpoint p2) {
    if (equal_PP(p1, p2)) return 0;
    const double angle = std::atan2(p2.y - p1.y, p2.x - p1.x);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

double multiply(XYpoint p1, XYpoint p2, XYpoint p0) {
    return (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
}

XYline makeLine(XYpoint p1, XYpoint p2) {
    return {p2.y - p1.y, p1.x - p2.x, p2.x * p1.y - p1.x * p2.y};
}

double dis_PL(XYpoint p, XYline line) {
    return std::abs(line.a * p.x + line.b * p.y + line.c) / std::hypot(line.a, line.b);
}

XYline ver_PL(XYpoint p, XYline line) {
    return {line.b, -line.a, line.a * p.y - line.b * p.x};
}

Crossing inter_LL(XYline l1, XYline l2, XYpoint& crossing) {
    const double determinant = l1.a * l2.b - l2.a * l1.b;
    if (determinant == 0) {
        return l1.a * l2.c == l1.c * l2.a && l1.b * l2.c == l1.c * l2.b ? Crossing::coincident : Crossing::parallel;
    }
    crossing = {(l1.b * l2.c - l2.b * l1.c) / determinant, (l2.a * l1.c - l1.a * l2.c) / determinant};
    return Crossing::atPoint;
}

double angle_LL(XYline l1, XYline l2) {
    return std::atan2(std::abs(l1.a * l2.b - l2.a * l1.b), std::abs(l1.a * l2.a + l1.b * l2.b));
}

bool inter_SS(XYsegment s1, XYsegment s2) {
    return rangesOverlap(s1.start.x, s1.end.x, s2.start.x, s2.end.x) &&
           rangesOverlap(s1.start.y, s1.end.y, s2.start.y, s2.end.y) && straddles(s1, s2) && straddles(s2, s1);
}

bool online(XYsegment segment, XYpoint p) {
    const auto [start, end] = segment;
    if (equal_PP(start, p) || equal_PP(end, p)) return true;
    const bool between = (p.x - start.x) * (p.x - end.x) < 0 || (p.y - start.y) * (p.y - end.y) < 0;
    return between && multiply(end, p, start) == 0;
}

double triangleArea(XYpoint p1, XYpoint p2, XYpoint p3) {
    return std::abs(tArea(p1, p2, p3));
}

double tArea(XYpoint p1, XYpoint p2, XYpoint p3) {
    return multiply(p2, p3, p1) / 2;
}

double polygonArea(Polygon polygon) {
    double area = 0;
    for (size_t i = 2; i < polygon.size(); ++i) area += tArea(polygon[0], polygon[i - 1], polygon[i]);
    return area;
}

bool insidePolygon(Polygon polygon, XYpoint p) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        auto [low, high] = edge(polygon, i);
        if (online({low, high}, p)) return true;
        if (low.y > high.y) std::swap(low, high);
        // A ray goes right from the point. An edge owns only its upper end, so a corner is not counted twice.
        if (low.y < p.y && p.y <= high.y && multiply(high, p, low) > 0) inside = !inside;
    }
    return inside;
}

Containment segmentPolygon(Polygon polygon, XYsegment segment) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        if (inter_SS(edge(polygon, i), segment)) return Containment::meetsEdge;
    }
    return insidePolygon(polygon, middle(segment.start, segment.end)) ? Containment::inside : Containment::outside;
}

std::vector<XYpoint> convexHull(std::span<const XYpoint> points) {
    if (points.empty()) return {};
    std::vector hull{std::ranges::min(points, {}, [](XYpoint p) { return std::pair(p.y, p.x); })};
    while (hull.size() < points.size()) {
        const XYpoint from = hull.back();
        XYpoint next = from;
        for (const XYpoint candidate : points) {
            const double turn = multiply(next, candidate, from);
            if (turn < 0 || (turn == 0 && dis_PP(from, candidate) > dis_PP(from, next))) next = candidate;
        }
        if (next == hull.front()) break;
        hull.push_back(next);
    }
    return hull;
}

XYround makeRound2(XYpoint p1, XYpoint p2) {
    return {middle(p1, p2), dis_PP(p1, p2) / 2};
}

std::optional<XYround> makeRound3(XYpoint p1, XYpoint p2, XYpoint p3) {
    const auto bisector = [](XYpoint a, XYpoint b) { return ver_PL(middle(a, b), makeLine(a, b)); };
    XYpoint centre;
    if (inter_LL(bisector(p1, p2), bisector(p1, p3), centre) != Crossing::atPoint) return std::nullopt;
    return XYround{centre, dis_PP(centre, p1)};
}

bool insideRound(XYround circle, XYpoint p) {
    return dis_PP(circle.centre, p) <= circle.radius;
}

}  // namespace nimbo::Geometry
