/*
 * Shows a collectable and runs its timed gathering. A touch calls the handler, and `progressBar`
 * starts a bar together with a named timer; when the timer ends, `progressBarCallBack` sends the
 * pickup request and calls the handler again. The bar hangs on the grandparent, so `stopProgress`
 * must remove it when the node leaves. `touchCollect` in the shared game data records whether the
 * last touch hit a collectable.
 */
#include "world/actors/GameCollect.h"

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "engine/draw/ProgressSprite.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/Labels.h"

namespace nimbo {
namespace {

constexpr int selectEffect = 1026, sparkleEffect = 1031;
constexpr int pictureTag = 1, sparkleTag = 2;
constexpr std::string_view gatherTimer = "gather";
constexpr float gatherSeconds = 2;
constexpr float pressedScale = 1.2f;

}  // namespace

GameCollect::GameCollect(int picture, std::string_view name) {
    // The node takes the size of its picture, and the places of the ring, name and sparkle below
    // are worked out from it.
    setSize(sizeOf(add(getSprite(fmt::format("collect/{}", picture)),
                       {.anchor = anchor::bottomLeft, .z = pictureTag, .tag = pictureTag})));
    selectFlag_ = GameEffectCache::playCartoon_UnRecycle(this, selectEffect, {.at = size().at(anchor::bottom)});
    showIf(selectFlag_, false);
    add(getLabel(name, 12, color::magenta), {.at = {width() / 2, height() + 5}, .anchor = anchor::bottom});
    GameEffectCache::playCartoon_UnRecycle(this, sparkleEffect, {.tag = sparkleTag, .at = size().at(anchor::top)});
}

GameCollect::~GameCollect() {
    GameEffectCache::purgeInstance();
}

void GameCollect::registerHandler(Handler onTouch) {
    onTouch_ = std::move(onTouch);
    listenForTouches({.priority = priority::panel});
}

bool GameCollect::touchBegan(const Touch& touch) {
    if (!parent()) return false;
    GameData& data = GameData::getInstance();
    if (!Rect({}, size()).contains(toLocal(touch.location))) {
        // A touch elsewhere clears the flag, which `progressBarCallBack` reads when the gathering
        // ends.
        data.touchCollect = false;
        return false;
    }
    if (!onTouch_) return true;

    onTouch_(*this);
    data.touchCollect = true;
    // Touching again, or a handler that has just begun the gathering, starts it from zero. The old
    // bar has to go first, because `progressBar` adds none beside an existing one.
    if (loding_) {
        stopProgress();
        progressBar();
    }
    setScale(pressedScale);
    return true;
}

void GameCollect::progressBar() {
    loding_ = true;
    Node* host = parent() ? parent()->parent() : nullptr;
    // A bar under this tag, even another collectable's, keeps a second one from starting.
    if (!host || host->child(barTag)) return;

    bar_ = host->add(make<Node>(), {.at = host->toLocal(toWorld(size().at(anchor::bottom))),
                                    .anchor = anchor::bottom,
                                    .z = barTag,
                                    .tag = barTag});
    Sprite* frame = getSprite(pic(1262));
    bar_->setSize(sizeOf(frame));
    bar_->add(frame, {.at = bar_->size().center(), .z = 1, .tag = 1});
    if (Node* fill = ProgressSprite::fromFile(HD_PNG(pic(1263)), Fill::fromLeft)) {
        // Fills in the same time as the timer below, so a full bar and the request coincide.
        bar_->add(fill, {.anchor = anchor::bottomLeft, .tag = 0})->run(act::progress(gatherSeconds, 0, 100));
    }
    after(
        gatherSeconds, [this] { progressBarCallBack(); }, gatherTimer);
}

void GameCollect::stopProgress() {
    loding_ = false;
    stopTimer(gatherTimer);
    discard(bar_);
}

void GameCollect::progressBarCallBack() {
    GameData& data = GameData::getInstance();
    // If the last touch was on a collectable, this stays true and the next touch here starts
    // another round.
    loding_ = data.touchCollect;
    data.selectStatus = true;
    GameApp::send_Collection_Pickup(data.selectID);
    discard(bar_);
    if (parent() && onTouch_) onTouch_(*this);
}

}  // namespace nimbo
