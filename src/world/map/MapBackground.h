#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace nimbo {

/// Which way a map's background drifts.
enum class DriftDirection { none, up, down, left, right };

struct BackgroundScroll {
    DriftDirection direction = DriftDirection::none;
    int speed = 0;  ///< Points a tick.
};

/// The picture behind a map. It ignores the view; when it scrolls, two copies take turns.
class MapBackground : public Node {
public:
    MapBackground(std::string_view picture, BackgroundScroll scroll);

    void stopMoveRopSp();

private:
    void moveRopSp();
    bool hasLeftWindow(const Node& picture) const;
    /// From a picture to the one that follows it.
    Point trailingOffset() const;

    BackgroundScroll scroll_;
    Node* first_ = nullptr;
    Node* second_ = nullptr;
};

}  // namespace nimbo
