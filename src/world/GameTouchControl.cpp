/*
 * Filters touches by finger number and by what the world reports about itself.
 */
#include "world/GameTouchControl.h"

#include "core/GameManage.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

GameTouchControl::GameTouchControl() {
    listenForTouches({.priority = priority::worldFilter});
}

bool GameTouchControl::swallows(int finger) {
    const bool inWorld = GameManage::getInstance().getcurScene() == SceneType::world;
    const std::optional<WorldState> world = inWorld && worldState ? worldState() : std::nullopt;
    if (world && world->countdown) return true;
    if (finger == 0) return false;
    // Finger 1 passes if either flag is set. Without a world it is swallowed, as are higher
    // fingers.
    if (finger == 1 && world) return !world->joystickShown && !world->jumpHeld;
    return true;
}

}  // namespace nimbo
