#include "world/WorldHud.h"

#include "world/WorldLayers.h"

namespace nimbo {

WorldHud* worldHud() {
    return dynamic_cast<WorldHud*>(worldChild(WorldChild::hud));
}

}  // namespace nimbo
