#include "dungeons/duel/GameArenaLayer.h"

#include "core/wire/MessageIds.h"
#include "dungeons/LeaveDungeon.h"
#include "engine/scene/Stage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/TouchPriority.h"
#include "windows/Window.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

constexpr int outcomeEffect = 1090;

int outcomePicture(int8_t result) {
    switch (result) {
        case ArenaScore::lost: return 2060;
        case ArenaScore::won: return 2061;
        case ArenaScore::drawn: return 2062;
        default: return 0;
    }
}

}  // namespace

GameArenaLayer::GameArenaLayer() {
    setSize(windowSize());
    listenForTouches({.priority = priority::window, .swallows = false});
    awaitReply<ArenaScore>(*this, msg::arenaResult,
                           [this](const ArenaScore& score) { onGetInstanceArenaScoreCallBack(score); });
}

void GameArenaLayer::onGetInstanceArenaScoreCallBack(const ArenaScore& score) {
    otherGuiClear();
    // A second outcome takes the place of the first.
    removeTagged(resultTag);
    add(make<GameArenaLayerExt>(score), {.z = resultTag, .tag = resultTag});
}

GameArenaLayerExt::GameArenaLayerExt(ArenaScore score) : score_(std::move(score)) {
    setSize(windowSize());
    grey_ = add(make<ColorLayer>(Rgba{128, 128, 128, 128}, windowSize()), {.tag = 1});
    listenForTouches({.priority = priority::dialog, .swallows = true});
    makeEndDesPanel(score_.result);
}

void GameArenaLayerExt::makeEndDesPanel(int8_t result) {
    grey_->removeChildren();
    GameEffectCache::playCartoon_UnRecycle(grey_, outcomeEffect);
    // A missing picture leaves the effect alone, and the tap still leaves.
    if (const int picture = outcomePicture(result)) {
        grey_->add(getSprite(npic(picture)), {.at = grey_->size().center(), .z = 1});
    }
}

void GameArenaLayerExt::onExitInstanceCallback() {
    // Gone at once, so that a second tap sends nothing more.
    ignoreTouches();
    detach();
    leaveDungeon(LeaveFrom::eventEnd);
}

}  // namespace nimbo
