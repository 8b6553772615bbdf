#include "equipment/gems/GemWindows.h"

#include "equipment/gems/GameGemstone.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {

void registerGemWindows() {
    // The window asks for its first tab's list as it is built.
    WindowRegistry::getInstance().add({.id = WindowId::gemstone, .make = makeWindow<GameGemstone>});
}

}  // namespace nimbo
