/*
 * Waits for a duel's outcome and shows it over the whole screen until the player leaves.
 * GameArenaLayer lets touches through and just listens; on the reply it puts up a
 * GameArenaLayerExt, which swallows them. That layer greys the screen, plays an effect, shows the
 * outcome's picture and hangs the awards below it, and its exit callback takes it down before
 * leaving the dungeon.
 */
#include "dungeons/duel/GameArenaLayer.h"

#include "core/texts/ArenaTexts.h"
#include "core/wire/MessageIds.h"
#include "dungeons/LeaveDungeon.h"
#include "engine/scene/Stage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "windows/Window.h"
#include "windows/WindowFrame.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

constexpr int outcomeEffect = 1090;
constexpr RichTextStyle awardStyle{.size = 10, .color = {246, 226, 198}, .outline = Rgb{76, 33, 13}};

// A result outside the three known ones gives 0, which makeEndDesPanel takes as no picture.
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
    // Comes last, since it draws on grey_ and reads the awards from score_.
    makeEndDesPanel(score_.result);
}

void GameArenaLayerExt::makeEndDesPanel(int8_t result) {
    grey_->removeChildren();
    GameEffectCache::playCartoon_UnRecycle(grey_, outcomeEffect);
    // A missing picture leaves the effect alone, and the tap still leaves.
    Sprite* shown = nullptr;
    if (const int picture = outcomePicture(result)) {
        shown = grey_->add(getSprite(npic(picture)), {.at = grey_->size().center(), .z = 1});
    }
    // The awards start 6 points under the picture, or 20 below the middle when there is none.
    makeAwardsPanel(shown ? shown->worldBounds().bottom() - 6 : grey_->height() / 2 - 20);
}

void GameArenaLayerExt::makeAwardsPanel(float top) {
    // What the duel brought, a cell and its name each, on a plate of their own under the outcome.
    if (score_.awards.empty()) return;
    constexpr float gap = 12, nameHeight = 16, margin = 8;
    const auto count = static_cast<float>(score_.awards.size());
    // One gap more than there are cells, so the row has a margin at both ends: three awards take
    // three cells and 4 * 12 = 48 points. The extra 14 in the height makes room for the caption
    // above the cells.
    const Size plate{count * GoodsCell::side + (count + 1) * gap, GoodsCell::side + nameHeight + 2 * margin + 14};
    awards_ =
        grey_->add(makePanel(Panel::content, plate), {.at = {grey_->width() / 2, top - plate.height / 2}, .z = 2});
    auto* caption = awards_->add(make<SkLabelExtHTML>(text::duelAwards, awardStyle), {.z = 1});
    caption->setPosition({(plate.width - caption->width()) / 2, plate.height - margin - caption->height() + 4});
    float x = gap;
    for (const CommonGoodsInfo& award : score_.awards) {
        auto* cell = awards_->add(make<GoodsCell>(GoodsLook::ofIcon(award)), {.z = 1});
        cell->setPosition({x, margin + nameHeight});
        auto* name = awards_->add(make<SkLabelExtHTML>(award.name, awardStyle), {.z = 1});
        // Centres the name under its cell; a name wider than the cell sticks out equally on both
        // sides.
        name->setPosition({x + (GoodsCell::side - name->width()) / 2, margin});
        x += GoodsCell::side + gap;
    }
}

void GameArenaLayerExt::onExitInstanceCallback() {
    // Gone at once, so that a second tap sends nothing more.
    ignoreTouches();
    // Detaching may free this layer, so nothing after it may use a member.
    detach();
    leaveDungeon(LeaveFrom::eventEnd);
}

}  // namespace nimbo
