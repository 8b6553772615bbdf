#pragma once

#include <span>

#include "engine/draw/Shapes.h"

namespace nimbo {

/// Outlines a rectangle, for checking collision and touch areas on screen.
class GameDrawObject : public Shapes {
public:
    /// Opposite corners, in the node's space.
    void setRect(Point first, Point second);
};

/// The index of `value` among ascending `values`, or their count when it is not there.
int find(int value, std::span<const int> values);

}  // namespace nimbo
