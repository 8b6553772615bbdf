/*
 * Stands up a world with its control panel, keeping pointers to the parts, and tries the joystick
 * by touch.
 */
#include "support/game/HudTest.h"

namespace nimbo {

bool joystickWalksLeft(EngineTest& test, const GameSpriteManage& manage) {
    test.press(GameControlPanel::rockerCentre);
    test.moveTo(GameControlPanel::rockerCentre + Point{-30, 0});
    test.step();
    // Read while the finger is still down, a step after the move, so that the release cannot
    // affect the answer.
    const bool walks = manage.steering() == Direction::left;
    test.release();
    test.step();
    return walks;
}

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
