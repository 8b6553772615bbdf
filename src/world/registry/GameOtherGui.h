#pragma once

#include <bitset>

#include "world/registry/WindowId.h"
#include "world/registry/WorldWindow.h"

namespace nimbo {

/// The invisible layer that holds the open windows. It swallows every touch that they let through, so it must never
/// outlive the last of them.
class GameOtherGui : public Layer {
public:
    GameOtherGui();

    bool holdsWindows() const;
    bool touchBegan(const Touch&) override { return true; }

    /// By `WindowId`. They start cleared with each new container.
    std::bitset<windowIdCount> openFlags;

protected:
    void left() override;
};

}  // namespace nimbo
