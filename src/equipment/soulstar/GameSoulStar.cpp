/*
 * Builds a window with a ring of slots round the player's figure, a bag of stars, a row of priced
 * offers and three buttons, and lets a star be dragged from the bag into the ring. gameInit()
 * fills soulStarVtr_ and equipVtr_ and builds the cells from them; later code changes a record and
 * then calls show() on its cell. A drag runs from touchBegan(), which notes the cell, through
 * touchMoved(), which lifts the star, to drop(), which lands it or sends it home. A tap on a star
 * opens a details layer instead.
 */
#include "equipment/soulstar/GameSoulStar.h"

#include <cmath>
#include <numbers>

#include "core/data/GameData.h"
#include "core/texts/CommonTexts.h"
#include "core/texts/Fill.h"
#include "core/texts/RewardTexts.h"
#include "engine/scene/Stage.h"
#include "equipment/soulstar/GameSoulStarExt.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/AvatarPreview.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size ringSize{184, 240}, bagSize{275, 170}, bagListSize{255, 153};
constexpr Point ringCorner{9, 41}, bagCorner{195, 111}, offersCorner{195, 40}, coinsCorner{28, 8};
constexpr int ringPicture = 5260, bagColumns = 5;
constexpr float slotInset = 20;
constexpr int offerSilver = 10000, offersWithButton = 3;
constexpr float offerPriceMargin = 5;

// The drag picture and the layer use their tags as drawing order too, so an open layer lies above
// a star being dragged.
enum WindowTag { panelTag = 2, dragTag = 3, layerTag = 4 };
enum OfferTag { offerLabelTag = 0, offerFrameTag = 1, offerButtonTag = 2 };

// The tag is also the index into buttons_, so tags must stay distinct and below its size.
struct HolderButton {
    int tag;
    Point at;
    bool accepts;  ///< Of the accepting look, rather than the plain one.
    int caption;
};
constexpr std::array<HolderButton, 3> holderButtons{
    {{0, {288, 27}, false, 5268}, {1, {377, 27}, false, 5270}, {2, {160, 60}, true, 5266}}};

AvatarLook ownLook() {
    const auto& own = GameData::getInstance().ownPlayer;
    return own ? AvatarLook::of(*own) : AvatarLook{};
}

/// The first cell of a list under that world point that is not scrolled away, or -1.
template <size_t count>
int cellAt(const std::array<SoulStarCell*, count>& cells, Point world) {
    for (size_t index = 0; index < count; ++index) {
        const SoulStarCell* cell = cells[index];
        if (cell && cell->shown() && cell->worldBounds().contains(world) && !cell->clippedAt(world)) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

}  // namespace

GameSoulStar::GameSoulStar(const WindowArguments&) {
    listenForTouches({.priority = priority::window});
}

void GameSoulStar::gameInit() {
    // Both arrays must be filled before makeRing() and makeBag(), which read them by index.
    soulStarVtr_ = sampleBag();
    equipVtr_ = sampleRing();
    setSize(windowSize());
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .title = npic(5264),
                                    .inner = {frameSize.width - 12, frameSize.height - 22},
                                    .innerBottom = 6,
                                    .onClose = [this] { close(); }});
    standInMiddle(*frame_);
    frame_->setTag(panelTag);

    placeCorner(frame_->add(makeRing(), {.tag = 1}), ringCorner);
    placeCorner(frame_->add(makeBag(), {.tag = 2}), bagCorner);
    placeCorner(frame_->add(makeCoinsForm(), {.tag = 3}), coinsCorner);

    auto* choices = frame_->add(make<Node>(), {.at = offersCorner, .tag = 4});
    float x = 0;
    for (int index = 0; index < offers; ++index) {
        offers_[index] = choices->add(makeQualityChoiceOne(index < offersWithButton, offerSilver),
                                      {.at = {x, 0}, .z = index, .tag = index});
        x += offers_[index]->width();
    }

    auto* holder = frame_->add(make<Node>(), {.tag = 5});
    holder->setSize(frameSize);
    for (const HolderButton& row : holderButtons) {
        buttons_[row.tag] =
            makeCaptionedButton(row.accepts ? ButtonLook::accept : ButtonLook::plain, ButtonCaptions::pair(row.caption),
                                [this, tag = row.tag] { onButtonCallback(tag); });
        holder->add(buttons_[row.tag], {.at = row.at, .tag = row.tag});
    }
}

// From back to front come the backdrop at -1, the ring picture, the figure at 1 and the slots at
// 2, so the figure never covers a slot.
Node* GameSoulStar::makeRing() {
    auto* ring = make<Node>();
    ring->setSize(ringSize);
    ring->add(getSkScale9Tile(npic(1053), ringSize), {.z = -1});
    Sprite* picture = addCentered(ring, getSprite(npic(ringPicture)));
    const Size pictureSize = sizeOf(picture);

    auto* figureFrame = ring->add(make<Node>(), {.at = {24, 48}, .z = 1, .tag = 1});
    figureFrame->setSize({150, 150});
    figureFrame->add(make<AvatarPreview>(ownLook(), Size{150, 150}, 1.f, AvatarPreview::Glow::none), {.tag = 1});

    ringList_ = ring->add(make<GameTableView>(TableOptions{.frame = {{}, ringSize}}), {.z = 2, .tag = 0});
    ringList_->setSize(ringSize);
    ringList_->notifyForIndex = [this](int, int current) { notifyForIndex(true, current); };
    const Point middle = ringSize.center();
    // The slots lie on an ellipse, drawn in from the picture's edge by slotInset: a picture of 184
    // by 240 would give radii of 72 and 100.
    const Size radius{pictureSize.width / 2 - slotInset, pictureSize.height / 2 - slotInset};
    for (int index = 0; index < ringSlots; ++index) {
        // Clockwise from the top.
        const double angle = index * std::numbers::pi / 4;
        // The steps are 45 degrees, eight to a full turn. Sine goes to x and cosine to y, so slot
        // 0 stands at the top, slot 2 at the right and slot 4 at the bottom.
        const Point at{middle.x + radius.width * static_cast<float>(std::sin(angle)),
                       middle.y + radius.height * static_cast<float>(std::cos(angle))};
        slots_[index] = ringList_->add(make<SoulStarCell>(equipVtr_[static_cast<size_t>(index)], false),
                                       {.at = at, .anchor = anchor::center, .z = index, .tag = index});
    }
    return ring;
}

Node* GameSoulStar::makeBag() {
    auto* bag = make<Node>();
    bag->setSize(bagSize);
    bag->add(getSkScale9Tile(npic(1053), bagSize), {.z = -1});
    bagList_ = bag->add(make<GameTableView>(TableOptions{.frame = {{}, bagListSize}}), {.tag = 0});
    bagList_->setSize(bagListSize);
    placeCorner(bagList_, {(bagSize.width - bagListSize.width) / 2, (bagSize.height - bagListSize.height) / 2});
    bagList_->notifyForIndex = [this](int, int current) { notifyForIndex(false, current); };
    for (int index = 0; index < bagCells; ++index) {
        // Rows fill from the top while y grows upwards, so the corner is counted down from the
        // list's height: cell 7 is column 2 of row 1 and sits at x = 2 * side, y = 153 - 2 * side.
        const Point corner{(index % bagColumns) * SoulStarCell::side,
                           bagListSize.height - (index / bagColumns + 1) * SoulStarCell::side};
        cells_[index] = bagList_->add(make<SoulStarCell>(soulStarVtr_[static_cast<size_t>(index)], true),
                                      {.at = corner, .z = index, .tag = index});
    }
    return bag;
}

Node* GameSoulStar::makeQualityChoiceOne(bool buttonVisible, int silver) {
    auto* offer = make<Node>();
    auto* label = offer->add(
        // The offers stand on the window's dark panel: a light rim keeps the black price readable there.
        make<SkLabelExtHTML>(text::fill(text::silverPrize, silver),
                             RichTextStyle{.size = 10, .color = color::black, .outline = color::white}),
        {.tag = offerLabelTag});
    Sprite* frame = getSprite(npic(1057));
    const Size cellSize = sizeOf(frame);
    // The five offers stand frame to frame: a price as wide as its frame would run into its neighbours' and read as
    // one line, so a price that leaves less than a margin on each side is drawn smaller.
    const float room = cellSize.width - 2 * offerPriceMargin;
    // With a frame 60 wide the room is 50, and a label 80 wide is scaled to 0.625; a price that
    // fits keeps its size.
    if (label->width() > room) label->setScale(room / label->width());
    // Measured after the scaling, so that the offer's height and the centring follow the price as
    // drawn.
    const Size price = label->bounds().size;
    offer->setSize({cellSize.width, price.height + cellSize.height + 2});
    placeCorner(label, {(offer->width() - price.width) / 2, 0});
    offer->add(frame, {.at = {offer->width() / 2, price.height + 2 + cellSize.height / 2}, .tag = offerFrameTag});
    // What an offer gives is not known yet.
    SkButton* button =
        makeCaptionedButton(ButtonLook{.normal = 1225, .pressed = 1226}, ButtonCaptions::pair(5274), [] {});
    offer->add(button,
               {.at = {offer->width() / 2, price.height + 2 + button->height() / 2}, .z = 1, .tag = offerButtonTag});
    button->setVisible(buttonVisible);
    return offer;
}

bool GameSoulStar::touchBegan(const Touch& touch) {
    if (!shown()) return false;
    // This only notes the cell: the star stays in the bag until the finger moves, so a touch that
    // never moves lifts nothing. While one cell is noted, another touch does not replace it.
    if (!isDrag_ && bagList_ && bagList_->isTouchInside(touch)) {
        const int cell = cellAt(cells_, touch.location);
        if (cell >= 0 && soulStarVtr_[static_cast<size_t>(cell)].holdsStar()) {
            isDrag_ = true;
            dragTag_ = cell;
        }
    }
    return true;
}

void GameSoulStar::touchMoved(const Touch& touch) {
    if (!isDrag_ || dragTag_ < 0) return;
    Node* picture = dragPicture();
    // The first move lifts the star; later moves find the picture and only shift it.
    if (!picture) {
        SoulStarInfo& star = soulStarVtr_[static_cast<size_t>(dragTag_)];
        // Only the flag changes. The icon and the rest of the record stay, so drop() can bring the
        // star back by resetting the flag.
        star.isEmpty = true;
        cells_[dragTag_]->show(star);
        picture = add(getSprite(propsPicture(star.icon)), {.z = dragTag, .tag = dragTag});
    }
    if (picture) picture->setPosition(toLocal(touch.location));
}

void GameSoulStar::touchEnded(const Touch& touch) {
    drop(touch.location);
}

void GameSoulStar::touchCancelled(const Touch&) {
    // A cancelled touch lands nowhere: the star goes home.
    drop({-1e6f, -1e6f});
}

void GameSoulStar::drop(Point at) {
    const int lifted = dragTag_;
    // The drag state is cleared before the early return, so a touch that lifted nothing leaves
    // none of it behind.
    isDrag_ = false;
    dragTag_ = -1;
    Node* picture = dragPicture();
    if (!picture || lifted < 0) return;
    removeTagged(dragTag);
    SoulStarInfo& star = soulStarVtr_[static_cast<size_t>(lifted)];
    if (ringList_ && ringList_->worldBounds().contains(at)) {
        for (int slot = 0; slot < ringSlots; ++slot) {
            SoulStarInfo& target = equipVtr_[static_cast<size_t>(slot)];
            // A closed or filled slot is passed over, and the star goes home unless another slot
            // lies under the finger.
            if (!target.isOpen || !target.isEmpty || !slots_[slot]->worldBounds().contains(at)) continue;
            target.takeStar(star);
            slots_[slot]->show(target);
            // Returning here skips the lines that refill the bag cell, which would show the star
            // in both places.
            return;
        }
    }
    star.isEmpty = false;
    cells_[lifted]->show(star);
}

void GameSoulStar::notifyForIndex(bool ring, int index) {
    // A tap is no drag, whatever the finger lifted on the way.
    if (dragPicture()) {
        // The star goes home before its record is read, since a lifted star is marked empty. The
        // point lies far outside the ring, so drop() finds no slot for it.
        drop({-1e6f, -1e6f});
    } else {
        isDrag_ = false;
        dragTag_ = -1;
    }
    const auto& records = ring ? equipVtr_ : soulStarVtr_;
    if (index < 0 || index >= static_cast<int>(records.size())) return;
    const SoulStarInfo& star = records[static_cast<size_t>(index)];
    if (!star.holdsStar()) return;
    auto* detail = make<GameSoulStarExt>();
    // Half of frame_'s own size comes off and half of frameSize goes on. With equal sizes that is
    // simply frame_'s position; with frame_ 10 wider, the middle moves 5 to the left.
    const Point middle = frame_->position() - frame_->size().center() + frameSize.center();
    if (ring) {
        detail->makeSoulStarEquipForm(star, middle);
    } else {
        detail->makeSoulStarKnapsackForm(star, middle);
    }
    openLayer(detail);
}

// Tag 2 is the row of holderButtons with the accepting look.
void GameSoulStar::onButtonCallback(int tag) {
    // Only the store does something yet.
    if (tag != 2) return;
    auto* store = make<GameSoulStarExt>();
    store->makeSoulStarStore();
    openLayer(store);
}

void GameSoulStar::openLayer(GameSoulStarExt* layer) {
    // The old layer goes first, so at most one is open and layer() can find it by its tag.
    removeTagged(layerTag);
    add(layer, {.z = layerTag, .tag = layerTag});
}

void GameSoulStar::left() {
    Window::left();
    GameEffectCache::purgeInstance();
}

// An index out of range gives nullptr, as it does in ringSlot(), button() and offer().
SoulStarCell* GameSoulStar::bagCell(int index) const {
    return index >= 0 && index < bagCells ? cells_[index] : nullptr;
}

SoulStarCell* GameSoulStar::ringSlot(int index) const {
    return index >= 0 && index < ringSlots ? slots_[index] : nullptr;
}

// The picture's presence is the sign that a star has been lifted; isDrag_ alone says only that a
// cell with a star was touched.
Node* GameSoulStar::dragPicture() const {
    return child(dragTag);
}

GameSoulStarExt* GameSoulStar::layer() const {
    return childAs<GameSoulStarExt>(layerTag);
}

SkButton* GameSoulStar::button(int tag) const {
    return tag >= 0 && tag < static_cast<int>(buttons_.size()) ? buttons_[tag] : nullptr;
}

Node* GameSoulStar::offer(int index) const {
    return index >= 0 && index < offers ? offers_[index] : nullptr;
}

}  // namespace nimbo
