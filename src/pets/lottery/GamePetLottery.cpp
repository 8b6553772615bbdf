/*
 * Builds the pet draw's window once, in gameInit: a row of panels on top, the grid of slots below
 * it and the rules at the bottom. The own player's name and points are read from GameData at that
 * moment and are not refreshed afterwards. A tap on a slot or on one of the two captioned buttons
 * puts a new GamePetLotteryExt over the window, and the form passed to its constructor decides
 * what it shows.
 */
#include "pets/lottery/GamePetLottery.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/texts/PetTexts.h"
#include "pets/lottery/GamePetLotteryExt.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/CellGrid.h"
#include "windows/GoodsCell.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{480, 296};
// The bands stack from the bottom of the frame: the rules from 9 to 65, the slots from 66 to 208,
// the three panels from 211 to 276 of 296. A change to one height or corner must leave the others
// clear.
constexpr float rowTop = 211, panelHeight = 65;
constexpr Size roleSize{105, panelHeight}, drawSize{114, panelHeight}, winnerSize{125, panelHeight};
constexpr Point areaCorner{9, 66};
constexpr Size areaSize{461, 142};
constexpr Size gridView{451, 136};
constexpr int slotColumns = 8;
constexpr Point rulesCorner{9, 9};
constexpr Size rulesSize{461, 56};
constexpr float rulesWidth = 453;
constexpr float textSize = 10;
constexpr int personIcon = 6310, pointsIcon = 6389;

/// A node of that size with the content panel under it, placed by its lower left corner.
Node* makeInset(Size size) {
    auto* form = make<Node>();
    form->setSize(size);
    // The panel lies at z -1 so that what callers add later at the default z is drawn over it.
    form->add(makePanel(Panel::content, size), {.at = size.center(), .z = -1});
    return form;
}

/// An icon with a word to its right, the pair's middle at that height.
void addIconLine(Node& form, int icon, std::string_view words, float middle, int tag) {
    Sprite* picture = getSprite(pic(icon));
    const float iconWidth = sizeOf(picture).width;
    // The picture is placed by its middle, so it starts at 8; one 16 wide ends at 24, and the word
    // starts 4 further on, at 28.
    form.add(picture, {.at = {8 + iconWidth / 2, middle}});
    TextLabel* label = getLabel(words, textSize);
    label->setAnchor(anchor::left);
    form.add(label, {.at = {12 + iconWidth, middle}, .tag = tag});
}

}  // namespace

GoodsCell* makePetIconForm(const PetLotteryInfo& info) {
    GoodsLook look;
    // A default PetLotteryInfo has kind 1, so it skips this block and gives a cell with an empty
    // look. An overlay of 0 means no backdrop.
    if (info.kind == 0) {
        look.picture = propsPicture(info.picture);
        if (info.overlay >= 1) look.backdrop = info.overlay;
    }
    return make<GoodsCell>(look);
}

GamePetLottery::GamePetLottery() {
    makeModal(priority::window);
}

// Must run before slots() or closeButton() is called, as both dereference pointers that are set
// here.
void GamePetLottery::gameInit() {
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .title = npic(5303),
                                    .inner = {frameSize.width - 12, frameSize.height - 12},
                                    .innerBottom = 6,
                                    .onClose = [this] { close(); }});

    Node* role = frame_->add(makeRoleDetailsForm(), {.at = {9, rowTop}, .tag = 1});
    // Each panel starts 1 after the one before: 9 + 105 + 1 = 115 for the draws, then 115 + 228 +
    // 1 = 344 for the winner, which ends at 469.
    Node* draw =
        frame_->add(makeLotteryDetailsForm(), {.at = {role->position().x + role->width() + 1, rowTop}, .tag = 2});
    frame_->add(makeWinnerDetailsForm(), {.at = {draw->position().x + draw->width() + 1, rowTop}, .tag = 3});
    frame_->add(makeBuyAreaForm(), {.at = areaCorner, .tag = 4});
    frame_->add(make<Node>(), {.tag = 5});

    exchange_ = makeCaptionedButton(ButtonLook::refuse, ButtonCaptions::pair(5305),
                                    [this] { onButtonCallback(Button::exchange); });
    frame_->add(exchange_, {.at = {376, 228}, .z = 1});
    history_ = makeCaptionedButton(ButtonLook::plain, ButtonCaptions::pair(5316),
                                   [this] { onButtonCallback(Button::history); });
    frame_->add(history_, {.at = {440, 228}, .z = 1});

    frame_->add(makeRulesForm(), {.at = rulesCorner});
}

Node* GamePetLottery::makeRoleDetailsForm() {
    Node* form = makeInset(roleSize);
    // Without an own player the name is empty and the points are 0.
    const auto& own = GameData::getInstance().ownPlayer;
    addIconLine(*form, personIcon, own ? own->nickname : std::string(), roleSize.height * 2 / 3, 0);
    addIconLine(*form, pointsIcon, std::to_string(own ? own->point : 0), roleSize.height / 3, 1);
    return form;
}

Node* GamePetLottery::makeLotteryDetailsForm() {
    auto* form = make<Node>();
    // The width covers both draws, 2 * 114 = 228, because gameInit places the winner panel from
    // it.
    form->setSize({drawSize.width * 2, drawSize.height});
    for (const int index : {0, 1}) {
        Node* panel = form->add(makeInset(drawSize), {.at = {index * drawSize.width, 0}});
        panel->add(getRichLabel(index == 0 ? text::petLotteryThisDraw : text::petLotteryLastDraw, {.size = 10}),
                   {.at = {3, 43}});
        GoodsCell* slot = makePetIconForm({});
        panel->add(slot, {.at = {54, (drawSize.height - GoodsCell::side) / 2}, .tag = index});
    }
    return form;
}

Node* GamePetLottery::makeWinnerDetailsForm() {
    Node* form = makeInset(winnerSize);
    form->add(getRichLabel(text::petLotteryWinner, {.size = 10}), {.at = {10, 51}});
    return form;
}

Node* GamePetLottery::makeBuyAreaForm() {
    Node* form = makeInset(areaSize);
    // The view is centred in the area, with (461 - 451) / 2 = 5 at the sides and (142 - 136) / 2 =
    // 3 above and below.
    slots_ = form->add(make<CellGrid>(CellGridOptions{.width = gridView.width,
                                                      .viewHeight = gridView.height,
                                                      .columns = slotColumns,
                                                      .onTap = [this](int slot) { notifyForIndex(slot); }}),
                       {.at = {(areaSize.width - gridView.width) / 2, (areaSize.height - gridView.height) / 2}});
    std::vector<Node*> cells;
    // The 36 cells in 8 columns make four full rows and a fifth of four cells.
    for (int slot = 0; slot < slotCount; ++slot) cells.push_back(makePetIconForm({}));
    slots_->setCells(cells);
    return form;
}

Node* GamePetLottery::makeRulesForm() {
    Node* form = makeInset(rulesSize);
    // Wrapped at 453, the text has 4 free on each side. Its height is known only after wrapping:
    // 40 high it starts at 8, while text higher than the panel's 56 starts at 0 instead of below
    // the panel.
    auto* rules = getRichLabel(text::petLotteryRules, {.size = 10, .wrap = {rulesWidth, 0}});
    // Four lines at this size: the panel holds them only centred.
    form->add(rules,
              {.at = {(rulesSize.width - rulesWidth) / 2, std::max(0.f, (rulesSize.height - rules->height()) / 2)}});
    return form;
}

SkButton* GamePetLottery::button(Button which) const {
    return which == Button::exchange ? exchange_ : history_;
}

SkButton& GamePetLottery::closeButton() const {
    return *frame_->closeButton();
}

GamePetLotteryExt* GamePetLottery::dialog() const {
    // The dialog is looked up among what lies over the window rather than kept in a field, since
    // it can close itself.
    return overAs<GamePetLotteryExt>();
}

void GamePetLottery::onButtonCallback(Button which) {
    using Form = GamePetLotteryExt::Form;
    putOver(make<GamePetLotteryExt>(which == Button::exchange ? Form::convert : Form::history), dialogZ);
}

// The index is dropped and no slot info is passed on, so the stake dialog shows an empty frame.
void GamePetLottery::notifyForIndex(int) {
    // The stake is for a pet of the quality chosen, whichever slot was touched.
    putOver(make<GamePetLotteryExt>(GamePetLotteryExt::Form::bet), dialogZ);
}

}  // namespace nimbo
