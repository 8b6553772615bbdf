/*
 * Draws the ladder and turns taps and replies into calls on LotteryLadder, which holds the floor,
 * the prize won and the buttons allowed. A view reply refills the ladder and redraws the board,
 * the reward slot, the labels and the buttons from it. A spin tap sends a request, its reply
 * starts the run, and the per-frame callback moves the highlight until the ladder stops and gives
 * the prize. Climbing changes the ladder here at once, while ending a run asks the server and
 * closes the window. The view and spin handlers use nodes that gameInit builds, so it has to run
 * before them.
 */
#include "rewards/lottery/GameLottery.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "core/texts/DungeonTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "engine/time/Clock.h"
#include "rewards/RewardParts.h"
#include "widgets/Pictures.h"
#include "widgets/ShaderSprites.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{480, 304};
constexpr Point boardAt{64, 15};
constexpr Size boardSize{300, 260};
constexpr float boardScale = 0.6f;
constexpr float prizeSide = GoodsCell::side * boardScale;
constexpr float floorGap = 5;
constexpr Point rewardAt{396, 140};
constexpr Point synopsisAt{14, 68};
constexpr int cellsPerFloor = 100;
constexpr float synopsisWidth = 275;

enum FrameChild { rewardTag = 4, buttonsTag = 5, synopsisTag = 6, highlightTag = 7 };

// Gives each floor a block of 100 tags: prize 5 of floor 2 is tagged 205, and notifyForIndex takes
// that apart again as 205 / 100 and 205 % 100. loadLotteryGoods cuts a longer floor at 100 prizes
// so that its tags do not run into the next block.
int cellTag(int floor, int index) {
    return floor * cellsPerFloor + index;
}

}  // namespace

GameLottery::GameLottery() {
    makeModal(priority::window);
    onReply(msg::wheelView, &GameLottery::onGetLdStepViewCallback);
    onReply(msg::wheelEnd, &GameLottery::onGetLdStepEndCallback);
    onReply(msg::wheelSpin, &GameLottery::onGetLdStepExeCallback);
}

void GameLottery::gameInit() {
    frame_ = addWindowFrame(*this, {.size = frameSize, .inner = {468, 282}, .innerBottom = 6, .onClose = [this] {
                                        onCloseLotteryCallback();
                                    }});
    standInMiddle(*frame_);
    // While a run is on the cross takes no tap: it is greyed then, so that it does not look as if it would close.
    if (SkButton* cross = closeButton()) {
        if (TexturePtr picture = getTexture(npic(1055))) {
            cross->setImageForState(make<BYGraySprite>(SpriteFrame::whole(std::move(picture))), ButtonState::disabled);
        }
    }
    // The title's plate sits on the frame's top edge, and the frame stands low enough for the plate to show whole.
    if ((title_ = getCaptionedSprite(npic(5126), npic(5110)))) {
        // The plate's centre is 2 above the frame's top edge, so it rises half its height plus 2
        // beyond the frame. Taking half that overhang off the window's middle centres frame and
        // plate together, and the max keeps the frame's lower edge inside the window. In a window
        // 320 high with an overhang of 20, (320 - 20) / 2 = 150 is raised to 152.
        const float overhang = title_->height() / 2 + 2;
        frame_->add(title_, {.at = {frameSize.width / 2, frameSize.height + 2}, .z = 1000});
        const float middle = std::max(frameSize.height / 2, (windowSize().height - overhang) / 2);
        frame_->setPosition({frame_->position().x, std::min(frame_->position().y, middle)});
    }

    Node* ladderPanel = frame_->add(getSkScale9Tile(npic(1053), {310, 270}), {.at = {60, 10}});
    for (int floor = 0; floor < ladderFloors; ++floor) {
        ladderPanel->add(getSkScale9Tile(npic(5125), {300, 32}), {.at = {6, 5 + 38.f * floor}});
        if (Sprite* sign = getSprite(npic(5111 + floor))) {
            // Seven bands share a height of 260 and each sign stands at the middle of its band:
            // floor 0 at 15 + 260 / 14 = 33.6, floor 6 at 15 + 13 * 260 / 14 = 256.4.
            frame_->add(sign, {.at = {sign->width() / 2 + 10, 15 + (2 * floor + 1) * 260.f / 14}});
        }
    }
    board_ =
        frame_->add(make<GameTableView>(TableOptions{
                        .frame = {{}, boardSize},
                        .notifyForIndex = [this](int previous, int current) { notifyForIndex(previous, current); }}),
                    {.at = boardAt, .z = 2, .tag = 2});

    auto* info = frame_->add(make<Node>(), {.z = 3, .tag = 3});
    info->setSize(frameSize);
    info->add(make<SkLabelExtHTML>(text::currentLabel, RichTextStyle{.size = 12}), {.at = {380, 260}});
    if (Sprite* plate = info->add(getSprite(npic(5122)))) {
        plate->setPosition({390 + plate->width() / 2, 230 + plate->height() / 2});
        floorLabel_ = plate->add(make<SkLabelExtHTML>("", RichTextStyle{.size = 12}), {.tag = 0});
    } else {
        floorLabel_ = info->add(make<SkLabelExtHTML>("", RichTextStyle{.size = 12}), {.at = {390, 230}, .tag = 0});
    }
    rateLabel_ = info->add(make<SkLabelExtHTML>("", RichTextStyle{.size = 8}), {.at = {380, 210}, .tag = 1});
    for (float y : {200.f, 112.f}) {
        if (Sprite* line = info->add(getSprite(npic(1062)), {.at = {418, y}})) line->setScale(0.5f, 1);
    }

    rewardSlot_ = frame_->add(make<Node>(), {.at = rewardAt, .z = rewardTag, .tag = rewardTag});
    rewardSlot_->setSize({GoodsCell::side, GoodsCell::side});
    rewardSlot_->add(make<GoodsCell>(), {.tag = 0});
    rewardName_ = rewardSlot_->add(make<SkLabelExtHTML>("", RichTextStyle{.size = 10}), {.tag = 1});

    auto* controls = frame_->add(make<Node>(), {.z = buttonsTag, .tag = buttonsTag});
    // In the order of Control, whose value is the index here, in buttons_ and in setButtonState; a
    // change of order has to be made in all of them.
    constexpr std::array<int, 3> captions{5118, 5123, 5120};
    for (size_t index = 0; index < buttons_.size(); ++index) {
        const auto control = static_cast<Control>(index);
        // Greyed when it may not be pressed, as every button of the game, so that the state shows.
        const std::string caption = npic(captions[index]);
        buttons_[index] = makeCaptionedButton(ButtonLook::accept, {.normal = caption, .disabled = caption},
                                              [this, control] { onButtonCallback(control); });
        controls->add(buttons_[index], {.at = {frameSize.width - 55, 85 - 30.f * static_cast<float>(index)},
                                        .tag = static_cast<int>(index)});
    }
    synopsisHolder_ = frame_->add(make<Node>(), {.at = synopsisAt, .z = synopsisTag, .tag = synopsisTag});
    highlight_ = frame_->add(getSprite(pic(6361)), {.at = {80.5f, 31.5f}, .z = highlightTag, .tag = highlightTag});
    showIf(highlight_, false);

    updateLabels();
    setButtonState();
    everyFrame("ladder", [this](float seconds) { playLotteryCartoon(seconds); });
}

SkButton* GameLottery::closeButton() const {
    return frame_ ? frame_->closeButton() : nullptr;
}

GoodsCell* GameLottery::prizeCell(int floor, int index) const {
    // An index past the block would find a cell of another floor: index 100 of floor 0 has the tag
    // of index 0 of floor 1.
    if (!board_ || index < 0 || index >= cellsPerFloor) return nullptr;
    return board_->childAs<GoodsCell>(cellTag(floor, index));
}

GoodsCell* GameLottery::rewardCell() const {
    // The slot holds a blank cell even when nothing is won, so the ladder is asked and not the
    // slot.
    return ladder_.reward() ? rewardSlot_->childAs<GoodsCell>(0) : nullptr;
}

Node* GameLottery::synopsis() const {
    return synopsisHolder_ && !synopsisHolder_->children().empty() ? synopsisHolder_->children().front().get()
                                                                   : nullptr;
}

void GameLottery::onGetLdStepViewCallback(const LotteryView& view) {
    // Every view is the whole ladder again.
    ladder_.show(view);
    loadLotteryGoods();
    setReward();
    updateLabels();
    setButtonState();
}

void GameLottery::onGetLdStepEndCallback() {
    // The end of a run closes the window at once, so nothing is left here to show the reply.
}

void GameLottery::onCloseLotteryCallback() {
    close();
}

void GameLottery::onGetLdStepExeCallback(const SpinResult& result) {
    // With 5 prizes, the winner at place 2 and one extra lap, the run is 2 + 1 + 5 * (1 + 2) = 18
    // steps; starting from the first cell, the last of them falls on place 2.
    ladder_.spin(result, randomInt(0, 2));
    // A floor without prizes ends its spin inside ladder_.spin, and advance then gives no cell, so
    // the slot and the buttons have to be brought up to date here as well.
    setReward();
    setButtonState();
}

void GameLottery::playLotteryCartoon(float seconds) {
    // The wait before a step is one second divided by the steps left: a run of 18 begins with 1/18
    // s and its last step waits a full second. A call makes one step at most, and a frame in
    // between gives no cell.
    const std::optional<int> cell = ladder_.advance(seconds);
    if (!cell) return;
    changeHighLightPosition(*cell);
    // The last step is the one in which the ladder sets the prize won and frees the end button, so
    // both are read back here, after the highlight has been given its final cell.
    if (!ladder_.spinning()) {
        setReward();
        setButtonState();
    }
}

void GameLottery::loadLotteryGoods() {
    board_->removeChildren();
    // These still hold tags of the cells just removed; left alone, a first tap on a new cell with
    // the same tag could pass for a second one and hide its synopsis.
    board_->currentIndex = GameTableView::noRow;
    board_->previousIndex = GameTableView::noRow;
    synopsisHolder_->removeChildren();
    for (int floor = 0; floor < ladderFloors; ++floor) {
        const auto& prizes = ladder_.prizes(floor);
        const int count = static_cast<int>(std::min<size_t>(prizes.size(), cellsPerFloor));
        for (int index = 0; index < count; ++index) {
            auto* cell = make<GoodsCell>(GoodsLook::ofIcon(prizes[static_cast<size_t>(index)]));
            cell->setScale(boardScale);
            // Rows are set flush right: the last prize ends at the board's edge, 300, and a floor
            // with fewer prizes begins further to the right. Floor 0 is the bottom row.
            const Point corner{boardSize.width - static_cast<float>(count - index) * prizeSide,
                               static_cast<float>(floor) * (prizeSide + floorGap)};
            board_->add(cell, {.at = corner, .tag = cellTag(floor, index)});
        }
    }
}

void GameLottery::changeHighLightPosition(int cell) {
    const GoodsCell* prize = prizeCell(ladder_.floor(), cell);
    if (!prize || !highlight_) return;
    // A cell's position is its lower left corner within the board, while the highlight is a child
    // of the frame placed by its centre; hence the board's offset and half a scaled cell.
    highlight_->setPosition(boardAt + prize->position() + Point{prizeSide / 2, prizeSide / 2});
    highlight_->setVisible(true);
}

void GameLottery::setReward() {
    // Only the cell under tag 0 is replaced; the name under tag 1 stays and is given new words.
    rewardSlot_->removeTagged(0);
    const std::optional<int> won = ladder_.reward();
    const auto& prizes = ladder_.prizes(ladder_.floor());
    const LotteryInfo* prize =
        won && *won < static_cast<int>(prizes.size()) ? &prizes[static_cast<size_t>(*won)] : nullptr;
    rewardSlot_->add(make<GoodsCell>(prize ? GoodsLook::ofIcon(*prize) : GoodsLook{}), {.tag = 0});
    rewardName_->setString(prize ? prize->name : "");
    // The name's size follows its text, so its corner is worked out anew to keep its middle 10
    // below the cell.
    placeCorner(rewardName_, Point{GoodsCell::side / 2, -10} - rewardName_->size().center());
}

void GameLottery::updateLabels() {
    floorLabel_->setString(text::fill(text::floorNumber, ladder_.floor() + 1));
    // Without the plate's picture the label hangs on a plain node at a fixed place, and the failed
    // cast leaves it there.
    if (auto* plate = dynamic_cast<Sprite*>(floorLabel_->parent())) {
        placeCorner(floorLabel_, plate->size().center() - floorLabel_->size().center());
    }
    rateLabel_->setString(text::fill(text::nextFloorChance, ladder_.chance()));
}

void GameLottery::setButtonState() {
    const LotteryLadder::Buttons state = ladder_.buttons();
    const std::array<bool, 3> enabled{state.spin, state.next, state.end};
    for (size_t index = 0; index < buttons_.size(); ++index) buttons_[index]->setDisable(!enabled[index]);
    // The ladder allows closing only until a run has begun: spinning, stopping and climbing all
    // withhold it, so from then on the end button is the way out.
    if (SkButton* cross = closeButton()) cross->setDisable(!state.close);
}

void GameLottery::onButtonCallback(Control control) {
    switch (control) {
        // The ladder stays as it is until the reply reaches onGetLdStepExeCallback.
        case Control::spin: askAndWait(msg::wheelSpin, &GameApp::send_Ld_Step_Exe); break;
        case Control::next:
            // Climbing sends nothing to the server. On the top floor climb refuses, and the labels
            // and buttons stay as they are.
            if (!ladder_.climb()) return;
            updateLabels();
            setButtonState();
            break;
        case Control::end:
            askAndWait(msg::wheelEnd, &GameApp::send_Ld_Step_End);
            onCloseLotteryCallback();
            break;
    }
}

void GameLottery::notifyForIndex(int previous, int current) {
    // The index is a cell's tag. One that names no prize cell leaves an open synopsis alone.
    auto* chosen = dynamic_cast<GoodsCell*>(board_->child(current));
    if (!chosen) return;
    synopsisHolder_->removeChildren();
    if (previous == current) {
        // A second tap on the same prize hides what the first showed.
        setGoodsState(chosen, false);
        // Without this reset a third tap on the prize would look like a repeat again instead of
        // bringing the synopsis back.
        board_->currentIndex = GameTableView::noRow;
        return;
    }
    setGoodsState(chosen, true);
    setGoodsState(dynamic_cast<GoodsCell*>(board_->child(previous)), false);
    const auto& prizes = ladder_.prizes(current / cellsPerFloor);
    const size_t index = static_cast<size_t>(current % cellsPerFloor);
    if (index >= prizes.size()) return;
    Node* form = synopsisHolder_->add(makeSynopsisForm(prizes[index]));
    // Just above the prize, and never past the frame's right edge.
    const Point above = boardAt + chosen->position() + Point{0, prizeSide} - synopsisAt;
    // Positions are relative to synopsisHolder_, so its own offset comes off both limits. A form
    // 200 wide and 40 high may start no further right than 480 - 8 - 14 - 200 = 258 and no higher
    // than 304 - 8 - 68 - 40 = 188.
    const float rightmost = frameSize.width - 8 - synopsisAt.x - form->width();
    const float highest = frameSize.height - 8 - synopsisAt.y - form->height();
    // Under the prize where there is no room above it.
    const float y = above.y <= highest ? above.y : above.y - prizeSide - form->height();
    form->setPosition({std::min(above.x, rightmost), y});
}

void GameLottery::setGoodsState(GoodsCell* cell, bool selected) {
    if (cell) cell->setSelected(selected);
}

Node* GameLottery::makeSynopsisForm(const LotteryInfo& info) const {
    auto* form = make<Node>();
    auto* description = make<SkLabelExtHTML>(info.des, RichTextStyle{.size = 14, .wrap = {synopsisWidth, 0}});
    auto* name = make<SkLabelExtHTML>(info.name, RichTextStyle{.size = 14});
    float widest = 0;
    for (const SkLabelExtHTML* label : {description, name}) {
        // The box is fitted to the longest line left after wrapping, so short texts get a narrow
        // box.
        for (const Size& line : label->lineSizes()) widest = std::max(widest, line.width);
    }
    const Size size{widest + 4, description->height() + name->height() + 4};
    form->setSize(size);
    form->add(getSkScale9Tile(pic(1021), size), {.z = 0, .tag = 0});
    form->add(description, {.at = {2, 0}, .z = 1, .tag = 1});
    // Of the 4 spare in the height, 2 fall between the description and the name and 2 above the
    // name.
    form->add(name, {.at = {2, size.height - name->height() - 2}, .z = 2, .tag = 2});
    return form;
}

}  // namespace nimbo
