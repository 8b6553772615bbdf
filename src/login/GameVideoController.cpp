/*
 * Asks the device for the film half a second after the screen is made, keeps the server's proposal
 * meanwhile, and passes it to role creation when the notification of the end arrives.
 */
#include "login/GameVideoController.h"

#include "core/login/LoginRecords.h"
#include "engine/draw/Caches.h"
#include "engine/scene/Stage.h"
#include "engine/services/Notifications.h"
#include "login/GameMenu.h"
#include "platform/DeviceBridge.h"
#include "widgets/GameEffectCache.h"
#include "widgets/SkLayerExt.h"
#include "widgets/TouchPriority.h"

namespace nimbo {
namespace {

// Valid values run from 0 to count - 1; negative ones and count itself become 0.
int8_t within(int8_t value, int count) {
    return value >= 0 && value < count ? value : int8_t{0};
}

}  // namespace

Scene* GameVideoController::scene() {
    return makeScene(make<GameVideoController>());
}

GameVideoController::GameVideoController() {
    listenForTouches({.priority = priority::scene});
    add(make<ColorLayer>(Rgba{0, 0, 0, 0}), {.z = curtainTag, .tag = curtainTag});

    after(filmDelay, [] { deviceBridge().playCG(); });
    listen(notifications().named("GAMEUSERLOGINOUT"), [] { GameMenu::returnAfterLogOut(); });
    listen(notifications().named("kSkMusicEnd"), [this] { onPlayCGFinishCallback(); });
}

GameVideoController::~GameVideoController() {
    // Leaving the film drops cached effects and textures, and then the frames no longer in use.
    GameEffectCache::purgeInstance();
    textureCache().dropAll();
    frameCache().dropUnused();
}

void GameVideoController::takeRoleProposal(const RoleProposal& proposal) {
    proposal_ = {
        .career = within(proposal.career, careerCount), .sex = within(proposal.sex, sexCount), .name = proposal.name};
}

void GameVideoController::onPlayCGFinishCallback() {
    // The flag is set in the same step as it is read, so a second report returns here.
    if (std::exchange(finished_, true)) return;
    showRoleCreation(proposal_);
}

}  // namespace nimbo
