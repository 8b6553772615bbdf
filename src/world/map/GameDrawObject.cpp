/*
 * Draws a rectangle as four lines and, independently, finds a number in a sorted list by halving
 * the range.
 */
#include "world/map/GameDrawObject.h"

namespace nimbo {

void GameDrawObject::setRect(Point first, Point second) {
    const Point corners[] = {first, {second.x, first.y}, second, {first.x, second.y}};
    clear();
    for (size_t i = 0; i < std::size(corners); ++i) {
        // The remainder joins the last corner back to the first.
        addLine(corners[i], corners[(i + 1) % std::size(corners)], withAlpha(color::magenta));
    }
}

int find(int value, std::span<const int> values) {
    const int count = static_cast<int>(values.size());
    for (int low = 0, high = count - 1; low <= high;) {
        const int middle = low + (high - low) / 2;
        if (values[middle] == value) return middle;
        if (values[middle] < value) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // An empty list skips the loop and gives 0, its count.
    return count;
}

}  // namespace nimbo
