#pragma once

#include <set>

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

    /// The windows flagged open. They start cleared with each new container.
    std::set<WindowId> openFlags;

protected:
    void left() override;
};

}  // namespace nimbo
