/*
 * Looks the HUD up anew on each call, keeping no pointer.
 */
#include "world/WorldHud.h"

#include "world/WorldLayers.h"

namespace nimbo {

WorldHud* worldHud() {
    return worldChildAs<WorldHud>(WorldChild::hud);
}

}  // namespace nimbo
