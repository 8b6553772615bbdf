/*
 * Holds the one shared HudWorld, built on the first call.
 */
#include "hud/HudWorld.h"

namespace nimbo {

HudWorld& hudWorld() {
    static HudWorld world;
    return world;
}

}  // namespace nimbo
