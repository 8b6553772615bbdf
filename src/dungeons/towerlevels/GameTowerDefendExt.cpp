/*
 * Shows one level's details in a frame over the window and closes on the button or on a tap
 * outside the frame. The constructor builds everything at once from data_, and nothing is redrawn
 * later. gameInit lays the rows from the bottom up with a running cursor, beginning above the
 * goods, so the code lists them in the reverse of reading order.
 */
#include <fmt/format.h>

#include "core/texts/DungeonTexts.h"
#include "dungeons/towerlevels/GameTowerDefend.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr int cellFrame = 1057;
constexpr float badgeScale = 0.2f;
constexpr float rowGap = 2;

SkLabelExtHTML* label(std::string markup, int size) {
    return make<SkLabelExtHTML>(markup, RichTextStyle{.size = size, .priority = priority::scene});
}

}  // namespace

// data_ is filled before the body runs, which gameInit relies on.
GameTowerDefendExt::GameTowerDefendExt(LevelData level) : data_(std::move(level)) {
    setSize(windowSize());
    add(make<ColorLayer>(), {.tag = 0});
    listenForTouches({.priority = priority::dialog, .swallows = true});
    gameInit();
}

// True for a tap inside the frame as well as outside, so neither reaches the window beneath. Once
// the popup is off the stage it turns touches down.
bool GameTowerDefendExt::touchBegan(const Touch& touch) {
    if (!onStage()) return false;
    // The point is taken into the frame's own coordinates, so the rectangle to test starts at
    // zero.
    const Point inFrame = frame_->toLocal(touch.location);
    if (!Rect{{}, frame_->size()}.contains(inFrame)) onCloseButtonCallBack();
    return true;
}

void GameTowerDefendExt::gameInit() {
    const Size screen = windowSize();
    frame_ = add(
        getSkScale9Tile(npic(static_cast<int>(Panel::outer)), frameSize),
        {.at = {screen.width / 2 - frameSize.width / 2, screen.height / 2 - frameSize.height / 2}, .z = 1, .tag = 1});
    const Size inner{frameSize.width - 12, frameSize.height - 22};
    frame_->add(getSkScale9Tile(npic(static_cast<int>(Panel::inner)), inner), {.at = {6, 6}});
    frame_->add(getSkScale9Tile(npic(static_cast<int>(Panel::content)), {inner.width - 6, inner.height - 6}),
                {.at = {9, 9}});

    SkButton* close = frame_->add(makeCloseButton([this] { onCloseButtonCallBack(); }, priority::dialog), {.z = 3});
    close->setPosition({frameSize.width - close->width() / 2, frameSize.height - 7});

    Node* goods = frame_->add(make<Node>(), {.at = {12, 12}, .tag = 0});
    goods->setSize({275, GoodsCell::side});
    for (int index = 0; index < goodsCells; ++index) {
        // All goodsCells cells are made, those past the level's goods with a default look: two
        // goods leave cells 2 to 4 without any. Goods past the last cell are not shown.
        const bool holds = index < std::ssize(data_.goods);
        auto* cell = make<GoodsCell>(holds ? levelGoodsLook(data_.goods[static_cast<size_t>(index)]) : GoodsLook{});
        cells_.push_back(goods->add(cell, {.at = {GoodsCell::side * index, 0}, .z = index, .tag = index}));
    }

    // The goods start at 12 and are one cell high; the first row begins 2 points above them.
    float cursor = 12 + GoodsCell::side + 2;
    // Places labels side by side on the cursor, then moves it up by the tallest of them and
    // rowGap. The tag counts up with each label: the row that starts at 2 has two labels and uses
    // 2 and 3, so the next row starts at 4. A label added to a row shifts the tags that the later
    // rows may use.
    const auto row = [&cursor, this](std::initializer_list<std::pair<SkLabelExtHTML*, float>> labels, int tag) {
        float height = 0;
        for (const auto& [shown, x] : labels) {
            frame_->add(shown, {.at = {x, cursor}, .tag = tag++});
            height = std::max(height, shown->height());
        }
        cursor += height + rowGap;
    };
    row({{label(std::string(text::waveItemsLabel), 12), 20}}, 1);
    row({{label(text::fill(text::waveExperience, data_.rewardExp), 14), 20},
         {label(text::fill(text::waveSilver, data_.rewardSilver), 14), 120}},
        2);
    row({{label(std::string(text::wavePerfectRewardLabel), 14), 20}}, 4);
    // Does not move the cursor: the portrait stands at the left, beside the four rows that follow
    // at x 120. It takes tag 5, which the rows leave out.
    frame_->add(makeLevelFormOne(), {.at = {40, cursor + 20}, .z = 5, .tag = 5});
    row({{label(text::fill(text::waveNumber, data_.waves), 14), 120}}, 6);
    row({{label(text::fill(text::waveMonsterCount, data_.monsterCount), 14), 120}}, 7);
    row({{label(text::fill(text::waveMonsterLevel, data_.monsterLevel), 14), 120}}, 8);
    row({{label(text::fill(text::waveMonsterName, data_.monsterName), 14), 120}}, 9);

    auto* title = frame_->add(label(text::fill(text::waveLine, data_.levelName), 12), {.tag = 10});
    // Placed by its lower left corner: a title 100 points wide starts at (302 - 100) / 2 = 101,
    // and its middle is 30 points below the frame's top.
    title->setPosition({(frameSize.width - title->width()) / 2, frameSize.height - 30 - title->height() / 2});
}

Node* GameTowerDefendExt::makeLevelFormOne() const {
    auto* cell = make<Node>();
    Sprite* frame = getSprite(npic(cellFrame));
    cell->setSize({GoodsCell::side, sizeOf(frame).height + 2});
    // The portrait sits inside the frame picture, so without the frame neither is shown.
    if (frame) {
        cell->add(frame, {.at = {cell->width() / 2, cell->height() - frame->height() / 2}, .z = 1, .tag = 1});
        addCentered(frame, getSprite(fmt::format("portrait/monster{}", data_.monsterPortrait)));
    }
    // Unlike the marker on the map, the popup shows no stamp for the first badge.
    if (data_.badgeIndex >= 1) {
        if (Sprite* badge = getSprite(badgePicture(data_.badgeIndex))) {
            badge->setScale(badgeScale);
            const Size shown = badge->size() * badgeScale;
            cell->add(
                badge,
                {.at = {cell->width() - shown.width / 2, cell->height() - 55 + shown.height / 2}, .z = 2, .tag = 2});
        }
    }
    return cell;
}

// Null outside the row; a cell without goods is still returned.
Node* GameTowerDefendExt::goodsCell(int index) const {
    return index >= 0 && index < std::ssize(cells_) ? cells_[static_cast<size_t>(index)] : nullptr;
}

// Both the close button and a tap outside end here.
void GameTowerDefendExt::onCloseButtonCallBack() {
    ignoreTouches();
    detach();
}

}  // namespace nimbo
