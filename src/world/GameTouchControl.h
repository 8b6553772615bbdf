#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Layer.h"

namespace nimbo {

/// The game is played with one finger, and a second only while the joystick shows or the first holds the jump button.
/// This empty layer is asked before every other handler of its scene and swallows the touches that must not pass.
class GameTouchControl : public Layer {
public:
    /// What the world tells the filter about itself.
    struct WorldState {
        bool countdown = false;      ///< An arena's countdown is running: nothing passes.
        bool joystickShown = false;  ///< A second finger may steer.
        bool jumpHeld = false;       ///< A finger is on the jump button, so a second may act.
    };
    /// Set by the world; empty, or giving nothing, where no world is up.
    static inline std::function<std::optional<WorldState>()> worldState;

    GameTouchControl();

    /// Whether the touch is kept from the game.
    static bool swallows(int finger);

    bool touchBegan(const Touch& touch) override { return swallows(touch.finger); }
};

}  // namespace nimbo
