/*
 * Checks the line, polygon, hull and circle functions on figures small enough to work out by hand.
 * Most of the polygon cases share one diamond, whose corners run counter-clockwise from the
 * lowest.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "core/util/Geometry.h"

namespace nimbo::Geometry {
namespace {

using std::numbers::pi;

const std::vector<XYpoint> diamond{{2, 0}, {4, 2}, {2, 4}, {0, 2}};

TEST(PlaneGeometry, LinesCrossRunParallelOrCoincide) {
    const XYline rising = makeLine({0, 1}, {2, 3});
    XYpoint crossing;
    // The lines are y = x + 1 and y = 3 - x, which meet where x is 1 and y is 2.
    ASSERT_EQ(inter_LL(rising, makeLine({0, 3}, {3, 0}), crossing), Crossing::atPoint);
    EXPECT_EQ(crossing, (XYpoint{1, 2}));
    EXPECT_EQ(inter_LL(rising, makeLine({0, 0}, {1, 1}), crossing), Crossing::parallel);
    EXPECT_EQ(inter_LL(rising, makeLine({5, 6}, {9, 10}), crossing), Crossing::coincident);
    EXPECT_DOUBLE_EQ(angle_LL(rising, ver_PL({7, 0}, rising)), pi / 2);
    EXPECT_DOUBLE_EQ(dis_PL({1, 0}, rising), std::numbers::sqrt2);
    // Angles run through the full turn from 0, so straight down is three quarters of it and not
    // -pi / 2.
    EXPECT_DOUBLE_EQ(angle_PP({1, 1}, {1, 0}), 3 * pi / 2);
}

TEST(PlaneGeometry, PolygonsHoldTheirBoundaryAndCountCornersOnce) {
    EXPECT_EQ(polygonArea(diamond), 8);
    for (const XYpoint p : {XYpoint{2, 2}, {1, 1}, {4, 2}}) EXPECT_TRUE(insidePolygon(diamond, p)) << p.x << "," << p.y;
    // These points lie level with a corner, where a count of crossings along a horizontal ray
    // easily goes wrong.
    for (const XYpoint p : {XYpoint{-1, 2}, {0, 0}, {0, 4}, {5, 2}}) {
        EXPECT_FALSE(insidePolygon(diamond, p)) << p.x << "," << p.y;
    }
    EXPECT_EQ(segmentPolygon(diamond, {{2, 1}, {2, 3}}), Containment::inside);
    // Touching the edge x + y = 2 with one end, at (1, 1), is enough for meetsEdge.
    EXPECT_EQ(segmentPolygon(diamond, {{0, 0}, {1, 1}}), Containment::meetsEdge);
    EXPECT_EQ(segmentPolygon(diamond, {{5, 3}, {6, 4}}), Containment::outside);
}

TEST(PlaneGeometry, TheHullHasOnlyCorners) {
    const std::vector<XYpoint> points{{3, 1}, {2, 2}, {0, 2}, {2, 4}, {4, 2}, {2, 0}, {1, 1}, {2, 0}};
    // The repeated (2, 0), the edge points (3, 1) and (1, 1) and the inner (2, 2) drop out; start
    // and direction matter in this comparison.
    EXPECT_EQ(convexHull(points), diamond);
    EXPECT_EQ(convexHull(std::vector<XYpoint>{{1, 0}, {2, 0}, {0, 0}}), (std::vector<XYpoint>{{0, 0}, {2, 0}}));
}

TEST(PlaneGeometry, ThreePointsOffALineMakeACircle) {
    const auto circle = makeRound3(diamond[0], diamond[1], diamond[2]).value();
    EXPECT_TRUE(equal_PP(circle.centre, {2, 2}));
    // (0, 2) lies exactly on the circle of radius 2, and the rim counts as inside.
    EXPECT_TRUE(insideRound(circle, diamond[3]));
    EXPECT_FALSE(insideRound(circle, {0, 0}));
    EXPECT_FALSE(makeRound3({0, 0}, {1, 1}, {2, 2}));
}

}  // namespace
}  // namespace nimbo::Geometry
