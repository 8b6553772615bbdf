/*
 * Plain arithmetic without state, for placing the items of a row and timing moves. The timings of
 * point moves come down to a distance divided by a speed; the one with a crossing shortens the
 * line first and then hands it on.
 */
#include "widgets/util/Motion.h"

#include <cmath>
#include <numbers>

namespace nimbo {
namespace {

constexpr float tiny = 0.000001f;

}  // namespace

float getAverPosition(float centre, int count, int index, float spacing) {
    // Half the row's full width, `count * spacing`, back from the centre, then half a slot
    // forward: 3 items 20 apart around 100 lie at 80, 100 and 120.
    return centre - static_cast<float>(count) * spacing / 2 + spacing / 2 + static_cast<float>(index) * spacing;
}

float getLimitPosition(float a, float b, int count, int index) {
    if (count <= 1) return (b - a) / 2;
    return a + (b - a) / static_cast<float>(count - 1) * static_cast<float>(index);
}

float gettmFromDistance(float from, float to, float speed, float factor) {
    const float time = speed > 0 ? std::abs(to - from) / speed : 0;
    return std::abs(factor) < tiny ? time : time / std::abs(factor);
}

float gettmFromVDistance(Point from, Point to, float speed) {
    return speed > 0 ? getDisFromPoints(from, to) / speed : 0;
}

float gettmFromHDistance(Point from, Point to, float x, float speed) {
    // Strictly between, so `to.x - from.x` is not 0 in the division below.
    const bool between = (from.x < x && x < to.x) || (to.x < x && x < from.x);
    if (!between) return gettmFromVDistance(from, to, speed);
    const float y = from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x);
    return gettmFromVDistance(from, {x, y}, speed);
}

float getSinFromPoints(Point a, Point b) {
    const float distance = getDisFromPoints(a, b);
    if (a.x == b.x || distance < tiny) return 0;
    return std::abs(b.x - a.x) / distance;
}

float getDisFromPoints(Point a, Point b) {
    return (b - a).length();
}

double angleBetweenPoints(const Point& a, const Point& b) {
    constexpr float degrees = 180 / std::numbers::pi_v<float>;
    const float dx = b.x - a.x, dy = b.y - a.y;
    if (a == b) return -1;
    if (dx == 0) return dy > 0 ? 90 : 270;
    const float angle = std::atan(dy / dx);
    // `atan` covers just -90 to 90 degrees, so the right half is turned by 180 first: equal
    // positive `dx` and `dy` give -(45 + 180) = -225.
    return dx > 0 ? -(angle + std::numbers::pi_v<float>)*degrees : -angle * degrees;
}

}  // namespace nimbo
