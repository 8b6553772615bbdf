#include "support/game/HudTest.h"

namespace nimbo {

GameControlPanel& HudTest::showHud(HudContext context, int mapPicture) {
    world_ = showScreen(make<QuietWorld>());
    const StandInTown town = StandInTown::build(*world_, {.mapPicture = mapPicture, .hud = std::move(context)});
    manage_ = town.manage;
    role_ = town.role;
    hud_ = town.hud;
    wait(1.1f);
    return *hud_;
}

}  // namespace nimbo
