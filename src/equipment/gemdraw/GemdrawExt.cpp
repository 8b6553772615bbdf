/*
 * Lays out the gems that a draw brought as one panel over the draw window. The constructor takes
 * the gems over, and `gameInit` builds everything from them once; nothing is redrawn afterwards.
 * The number of gems picks one of two layouts, and both put the main prize down through
 * `placeMainPrize` and get their cells from `MakeGenFrom`. Positions are worked out from the
 * frame's size, so the frame is sized from its background before a child is placed. The layer goes
 * away by its close button or by a tap that ends outside the background.
 */
#include "equipment/gemdraw/GemdrawExt.h"

#include <fmt/format.h>

#include "core/texts/Palette.h"
#include "engine/scene/Stage.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

/// Over the draw window and its close button.
constexpr int layerPriority = priority::window - 2;
constexpr float cellSide = GoodsCell::side;
constexpr float cellGap = 5;
constexpr int mainPrizeEffect = 1090;
constexpr int columns = 5;

}  // namespace

GemdrawExt::GemdrawExt(GemDrawResult result) : gems_(std::move(result.gems)) {
    makeModal(layerPriority);
}

// The looping effects in the cells are played through `GameEffectCache`, which is purged as the
// layer goes.
void GemdrawExt::left() {
    Window::left();
    GameEffectCache::purgeInstance();
}

void GemdrawExt::gameInit() {
    setSize(windowSize());
    // The alpha is 0, so the layer covers the screen without tinting it.
    add(make<ColorLayer>(Rgba{255, 0, 0, 0}, size()), {.z = 0, .tag = 0});
    makeGemdrawExtLayer();
}

void GemdrawExt::makeGemdrawExtLayer() {
    frame_ = add(make<Node>(), {.at = size().center(), .anchor = anchor::center, .z = 1, .tag = 1});
    // The frame is 1.25 times the picture's size and the picture is drawn at 1.3, so it reaches a
    // little past the frame: one 200 wide gives a frame of 250 and is drawn 260 wide, 5 over on
    // each side. Without the picture the frame gets no size here and `background_` stays null.
    if (Sprite* background = getSprite(npic(1709))) {
        frame_->setSize(background->size() * 1.25f);
        background->setScale(1.3f);
        background_ = frame_->add(background, {.at = frame_->size().center(), .tag = backgroundTag});
    }
    const Size panel = frame_->size();
    frame_->add(getSprite(npic(10019)), {.at = {panel.width / 2, panel.height}, .z = titleTag, .tag = titleTag});
    close_ = makeCloseButton([this] { onCloseGemdrawExtCallBack(); }, layerPriority);
    frame_->add(close_, {.at = {panel.width + 4, panel.height + 5}, .z = 9});
    guide().mark({3}, guideBox(close_));
    guide().reach({26, 6});
    // Up to five gems take the single layout, an empty result included; six and more take the
    // grid.
    if (gems_.size() < tenDrawFrom) {
        makeOneGemdrawExtLayer();
    } else {
        makeTenGemdrawExtLayer();
    }
}

// Cells are placed by their corner, so half a cell's side is taken off to centre the prize in the
// panel.
void GemdrawExt::placeMainPrize(const sGems& gem) {
    const Size panel = frame_->size();
    frame_->add(MakeGenFrom(&gem, true),
                {.at = {panel.width / 2 - cellSide / 2, 15}, .z = mainPrizeTag, .tag = mainPrizeTag});
    if (Sprite* banner = getSprite(npic(10020))) {
        frame_->add(banner,
                    {.at = {panel.width / 2, 2 * banner->height() + cellSide}, .z = bannerTag, .tag = bannerTag});
    }
}

void GemdrawExt::makeOneGemdrawExtLayer() {
    // One gem alone is the prize; of two and more the second is, and the first stands above it.
    if (gems_.empty()) return;
    placeMainPrize(gems_.size() == 1 ? gems_[0] : gems_[1]);
    if (gems_.size() == 1) return;
    const Size panel = frame_->size();
    // The height is that of the grid's first row in the larger layout.
    frame_->add(MakeGenFrom(&gems_[0], false),
                {.at = {panel.width / 2 - cellSide / 2, panel.height - cellGap - (cellSide + cellGap)},
                 .z = firstOtherTag,
                 .tag = firstOtherTag});
}

void GemdrawExt::makeTenGemdrawExtLayer() {
    const int count = static_cast<int>(gems_.size());
    // The prize is the last gem here, not the second as in the small layout. `back()` needs a gem
    // to be there, which the choice of layout ensures.
    placeMainPrize(gems_.back());
    const Size panel = frame_->size();
    // The others from the one before the prize down, in two rows of five, each row from the left.
    for (int place = 0; place < gridPlaces && count - 2 - place >= 0; ++place) {
        // With ten gems the prize is index 9, place 0 shows index 8 and place 8 shows index 0,
        // where the loop ends.
        const int index = count - 2 - place;
        const int row = place < columns ? 1 : 2;
        // Columns are counted from the right edge, so the first place of a row has column 5:
        // places 0 to 4 give 5 down to 1, and places 5 to 9 give 5 down to 1 again. Column 1 ends
        // flush with the panel's right edge, as the added gap cancels the one in the step.
        const int column = (row == 1 ? columns : 2 * columns) - place;
        const Point corner{(panel.width + cellGap) - column * (cellSide + cellGap),
                           (panel.height - cellGap) - row * (cellSide + cellGap)};
        frame_->add(MakeGenFrom(&gems_[index], false),
                    {.at = corner, .z = index + firstOtherTag, .tag = place + firstOtherTag});
    }
}

// Builds one cell from the back forward: the burst, the slot's picture, the gem, its own effect,
// the name and the count. A null gem gives a bare cell of the usual size.
Node* GemdrawExt::MakeGenFrom(const sGems* gem, bool withEffect) const {
    auto* cell = make<Node>();
    cell->setSize({cellSide, cellSide});
    if (!gem) return cell;
    const Point centre = cell->size().center();
    if (withEffect) setGemEffct(*cell, mainPrizeEffect, 0);
    cell->add(getSprite(npic(1057)), {.at = centre, .z = 1, .tag = 1});
    // The name stands inside the cell's foot, under a smaller picture, as the gem window's holes show their gems: the
    // cells of a draw lie too close together for a name beneath them.
    constexpr float namedPictureScale = 0.7f, pictureRise = 6;
    if (Sprite* picture = getSprite(propsPicture(gem->icon))) {
        picture->setScale(namedPictureScale);
        cell->add(picture, {.at = centre + Point{0, pictureRise}, .z = 2, .tag = 2});
    }
    if (gem->rarity >= 2) setGemEffct(*cell, gem->effectId, 3);
    // A dark rim keeps the name readable over the burst behind the prize.
    auto* name = make<SkLabelExtHTML>(gem->name, RichTextStyle{.size = 10,
                                                               .color = palette::nameColour(gem->quality),
                                                               .outline = color::black,
                                                               .wrap = {cellSide - 8, 0},
                                                               .maxLines = 1,
                                                               .align = Align::center});
    cell->add(name, {.at = {cellSide / 2, 4}, .anchor = anchor::bottom, .z = 4, .tag = 4});
    if (gem->count >= 2) {
        // The digits are centred on a point half their own size in from the corner, so their right
        // and top edges stay 7 from the cell's edges however many digits there are.
        if (auto* digits = makeNumberFrame(digitStrip(3), gem->count, 11)) {
            // At the top, clear of the name.
            cell->add(digits, {.at = {cellSide - 7 - digits->width() / 2, cellSide - 7 - digits->height() / 2},
                               .anchor = anchor::center,
                               .z = 5,
                               .tag = 5});
        }
    }
    return cell;
}

void GemdrawExt::setGemEffct(Node& cell, int effectId, int tag, float frameTime) {
    GameEffectCache::playCartoon_UnRecycle(&cell, effectId, {.tag = tag, .frameDelay = frameTime});
}

// The test uses the drawn background rather than the frame. Without a background a tap does
// nothing, and the close button is what closes the layer.
void GemdrawExt::touchEnded(const Touch& touch) {
    if (!background_) return;
    if (!background_->worldBounds().contains(touch.location)) close();
}

void GemdrawExt::onCloseGemdrawExtCallBack() {
    close();
}

}  // namespace nimbo
