#pragma once

#include <optional>
#include <span>
#include <vector>

/// Plane geometry in doubles. Angles are radians, anticlockwise.
namespace nimbo::Geometry {

struct XYpoint {
    double x = 0, y = 0;

    bool operator==(const XYpoint&) const = default;
};

/// a x + b y + c = 0.
struct XYline {
    double a = 0, b = 0, c = 0;
};

struct XYsegment {
    XYpoint start, end;
};

struct XYround {
    XYpoint centre;
    double radius = 0;
};

/// Its corners in order.
using Polygon = std::span<const XYpoint>;

enum class Crossing { coincident = -1, parallel = 0, atPoint = 1 };
enum class Containment { meetsEdge = -1, outside = 0, inside = 1 };

/// Within 1e-6 on both axes.
bool equal_PP(XYpoint p1, XYpoint p2);
double dis_PP(XYpoint p1, XYpoint p2);
XYpoint middle(XYpoint p1, XYpoint p2);
/// The direction from `p1` to `p2`, in [0, 2 pi); 0 for equal points.
double angle_PP(XYpoint p1, XYpoint p2);
/// The cross product (p1 - p0) x (p2 - p0).
double multiply(XYpoint p1, XYpoint p2, XYpoint p0);

XYline makeLine(XYpoint p1, XYpoint p2);
double dis_PL(XYpoint p, XYline line);
/// The perpendicular through the point.
XYline ver_PL(XYpoint p, XYline line);
/// Sets `crossing` only when the lines cross at a point.
Crossing inter_LL(XYline l1, XYline l2, XYpoint& crossing);
/// The smaller of the two angles.
double angle_LL(XYline l1, XYline l2);

/// Ends count, here and in `online`.
bool inter_SS(XYsegment s1, XYsegment s2);
bool online(XYsegment segment, XYpoint p);

double triangleArea(XYpoint p1, XYpoint p2, XYpoint p3);
/// Both are signed: positive for corners that run anticlockwise.
double tArea(XYpoint p1, XYpoint p2, XYpoint p3);
double polygonArea(Polygon polygon);
/// The boundary counts as inside.
bool insidePolygon(Polygon polygon, XYpoint p);
Containment segmentPolygon(Polygon polygon, XYsegment segment);
/// The corners only, anticlockwise from the lowest, leftmost point.
std::vector<XYpoint> convexHull(std::span<const XYpoint> points);

/// The circle with this diameter.
XYround makeRound2(XYpoint p1, XYpoint p2);
/// Nothing for points on one line.
std::optional<XYround> makeRound3(XYpoint p1, XYpoint p2, XYpoint p3);
bool insideRound(XYround circle, XYpoint p);

}  // namespace nimbo::Geometry
