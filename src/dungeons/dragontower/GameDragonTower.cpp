/*
 * Builds the dragon tower window once, then redraws its changing parts from the server's replies.
 * gameInit lays out the frame, the tower and the right-hand column; the floor list reply fills
 * floors_, and later drawing looks floors up there through curTowerStep_. The list, reset and
 * sweep replies meet in updateStairsNode, which settles the step and then redraws the floor line,
 * rewards, stairs and message. Taps just send a request, and the window changes when the answer
 * comes. Steps count from 1, while floors, stair tags and indexes count from 0.
 */
#include "dungeons/dragontower/GameDragonTower.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/texts/ArenaTexts.h"
#include "core/wire/MessageIds.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/AvatarPreview.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size bodySize{368, 300};
constexpr float bodyDrop = 10;
constexpr int8_t towerKind = 2;
constexpr Size columnBox{128, 70};
constexpr float messageHeight = 114;
// Places within the tower, lowest stair first. The index is the floor less the page's firstFloor:
// on a page that starts at floor 5, floor 6 stands at {40, 80}. The figure is placed from the same
// table.
constexpr std::array<Point, TowerStairs::perPage> stairPlaces{Point{175, 35}, Point{40, 80}, Point{110, 142},
                                                              Point{188, 193}, Point{35, 216}};
constexpr float figureScale = 0.8f;
constexpr float figureLift = 10;
// A floor with three awards shows its first two in the cells, while the message box lists all
// three.
constexpr int rewardCount = 2;
constexpr RichTextStyle textStyle{.size = 10};

// A stair is enabled just when it holds the current floor, so a passed or locked one starts no
// challenge. The floor is 0-based, so floor 0 carries the number 1.
SkButton* makeStair(TowerStairs::Look look, int floor, std::function<void()> onChallenge) {
    auto* stair = make<SkButton>(priority::window, std::move(onChallenge));
    stair->setImageForState(getSprite(npic(2044)), ButtonState::normal);
    Sprite* face = getSprite(npic(look == TowerStairs::Look::locked ? 2046 : 2044));
    // The lock hangs at the end of the stair, clear of its number.
    if (face && look == TowerStairs::Look::locked) {
        face->add(getSprite(npic(2047)), {.at = {face->width() - 8, face->height() / 2}, .z = 1});
    }
    stair->setImageForState(face, ButtonState::disabled);
    stair->setDisable(look != TowerStairs::Look::current);
    if (StripLabel* number = makeNumberFrame(digitStrip(18), floor + 1)) {
        stair->add(number, {.anchor = anchor::center, .z = 2});
    }
    return stair;
}

}  // namespace

GameDragonTower::GameDragonTower() {
    claimTouches(priority::window);
    onReply(msg::colosseumInfo, &GameDragonTower::onGetDragonTowerInfoCallBack);
    // A challenge takes the player to the floor's fight; the window waits for what follows.
    onReply(msg::colosseumBattle, [] {});
    onReply(msg::colosseumReset, &GameDragonTower::onGetDragonTowerResetCallBack);
    onReply(msg::colosseumSweep, &GameDragonTower::onGetDragonTowerSweepCallBack);
}

void GameDragonTower::gameInit() {
    addVeil();
    frame_ = addWindowFrame(
        *this, {.size = bodySize, .title = npic(2040), .offset = {0, -bodyDrop}, .onClose = [this] { close(); }});
    content_ = frame_->add(make<Node>(), {.at = {7, 7}, .z = 1, .tag = 2});
    // Has to be set before the panel is built, which places its blocks from this size.
    content_->setSize(frame_->inner().size());
    makeDragonTowerBasicPanel();
}

// Stairs are tagged with their floor, not with their place on the page. Before gameInit there is
// no stairs_ node, hence the check.
SkButton* GameDragonTower::stair(int floor) const {
    return stairs_ ? stairs_->childAs<SkButton>(floor) : nullptr;
}

GoodsCell* GameDragonTower::rewardCell(int index) const {
    return rewards_ ? rewards_->childAs<GoodsCell>(index) : nullptr;
}

// The Button values double as child tags in content_, so 6 and 7 must stay free of other children.
// Needs content_, which gameInit sets.
SkButton* GameDragonTower::button(Button which) const {
    return content_->childAs<SkButton>(which);
}

void GameDragonTower::makeDragonTowerBasicPanel() {
    const Size size = content_->size();
    tower_ = content_->add(getSprite(npic(2054)), {.anchor = {0, 0.5f}, .tag = 0});
    // Without its picture the tower is a plain node, so that the stairs and the figure still have
    // a parent.
    if (!tower_) tower_ = content_->add(make<Node>(), {.tag = 0});
    tower_->setPosition({2, size.height / 2});
    stairs_ = tower_->add(make<Node>(), {.z = 1, .tag = 1});

    const float right = size.width - 3;
    // The column is laid out downwards: top drops by the height of each block once it is placed,
    // 24 for the header, 114 for the message and 30 for the floor line. A change to one height
    // moves what lies below it.
    float top = size.height - 4;
    Node* header = content_->add(make<Node>(), {.tag = 1});
    header->setSize({columnBox.width, 24});
    header->setPosition({right - columnBox.width, top - header->height()});
    if (Sprite* band = addCentered(header, getSprite(npic(1474)))) band->setScale(columnBox.width / band->width(), 1);
    addCentered(header, getSprite(npic(2055)));
    top -= header->height();

    Node* box = content_->add(makePanel(Panel::content, {columnBox.width, messageHeight}),
                              {.at = {right - columnBox.width / 2, top - messageHeight / 2}, .tag = 4});
    messageBox_ = box->add(make<ScrollList>(ScrollListOptions{.size = {120, messageHeight - 8}, .indicator = false}),
                           {.at = {4, 4}, .tag = 1});
    message_ = make<SkLabelExtHTML>("", RichTextStyle{.size = 10, .wrap = {110, 0}});
    messageBox_->setRows({message_});
    top -= messageHeight;

    Node* line = content_->add(make<Node>(), {.at = {right - columnBox.width, top - 30}, .tag = 3});
    line->setSize({columnBox.width, 30});
    floorLine_ = line->add(make<SkLabelExtHTML>(text::fill(text::currentFloor, 1), textStyle), {.tag = 4});
    floorLine_->setPosition({10, line->height() - 5 - floorLine_->height()});
    top -= 30;

    Node* rewardBox = content_->add(makePanel(Panel::content, columnBox),
                                    {.at = {right - columnBox.width / 2, top - columnBox.height / 2}, .tag = 5});
    auto* caption = rewardBox->add(make<SkLabelExtHTML>(text::rewardLabel, textStyle));
    caption->setPosition({4, columnBox.height - 2 - caption->height()});
    // Low enough that the caption above does not lie on the cells.
    rewards_ = rewardBox->add(make<Node>(), {.at = {5, 1}, .tag = 1});
    rewards_->setSize({118, 55});

    // The buttons along the bottom, the reset in the corner.
    SkButton* sweeping = content_->add(
        makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(2050), [this] { onWipeOutCallBack(); }),
        {.z = 3, .tag = sweep});
    sweeping->setPosition({size.width - 72 - sweeping->width() / 2, 3 + sweeping->height() / 2});
    SkButton* resetting =
        content_->add(makeCaptionedButton(ButtonLook::plain, ButtonCaptions::pair(2052), [this] { onResetCallBack(); }),
                      {.z = 3, .tag = reset});
    resetting->setPosition({size.width - 5 - resetting->width() / 2, 3 + resetting->height() / 2});

    // Until the floors come: the first page, every stair locked and no one on it.
    updateAwardGoodsTable();
    makeStairsNode(0);
}

void GameDragonTower::onGetDragonTowerInfoCallBack(const DragonTowerView& view) {
    // Stored before the redraw, which reads it, and kept because the sweep, the reset and a
    // challenge look floors up in it later.
    floors_ = view.floors;
    updateStairsNode(currentFloor(floors_));
}

void GameDragonTower::onGetDragonTowerResetCallBack(const Outcome& reset) {
    // The floors already held are drawn again from step 1. A failed reset leaves the window as it
    // stands.
    if (reset.success) updateStairsNode(1);
}

void GameDragonTower::onGetDragonTowerSweepCallBack(const DragonTowerSweep& result) {
    // Only a sweep that went through moves the player on: to the floor after the one swept.
    if (result.status != DragonTowerSweep::swept) return;
    const auto swept = std::ranges::find(floors_, result.floorId, &DragonTowerInfo::id);
    // Turns the swept floor's index into the step after it: index 3 is step 4, so the next is step
    // 5, which is the index plus 2. An empty list gives 0.
    const int after =
        floors_.empty() ? 0 : static_cast<int>(swept - floors_.begin()) + (swept == floors_.end() ? 1 : 2);
    updateStairsNode(after);
    // Has to follow updateStairsNode, which writes the floor's own message into the same box and
    // would wipe out the gains.
    updateDragonChallegeMsg(text::fill(text::towerRewards, result.experience, result.silver, result.goods));
}

// done_ and curTowerStep_ are settled before the redraws, because those read the members and would
// otherwise show the floor before.
void GameDragonTower::updateStairsNode(int step) {
    // Step 0: no floor is left to fight, and the player stands on the last.
    done_ = step == 0;
    // Still -1 after the first update, as no step was shown before it.
    preTowerStep_ = curTowerStep_;
    // With 30 floors, step 0 is stored as 30, so index 29, the last floor, supplies the name and
    // the rewards.
    curTowerStep_ = static_cast<int8_t>(done_ ? std::ssize(floors_) : step);
    floorLine_->setString(text::fill(text::currentFloor, curTowerStep_));
    updateAwardGoodsTable();
    makeStairsNode(curTowerStep_);
    // The box tells of the floor the player now stands on, a line for each thing it gives, until a sweep tells what
    // it brought.
    updateDragonChallegeMsg(floorMessage());
}

// Gives an empty text when the step points at no floor, as with an empty list. The line break goes
// in before each award but the first, so two awards have one break between them and none at the
// end.
std::string GameDragonTower::floorMessage() const {
    const int floor = curTowerStep_ - 1;
    if (floor < 0 || floor >= std::ssize(floors_)) return {};
    const DragonTowerInfo& shown = floors_[static_cast<size_t>(floor)];
    if (done_) return text::fill(text::towerClimbed, shown.name);
    std::string gains;
    for (const CommonGoodsInfo& award : shown.awards) {
        if (!gains.empty()) gains += '\n';
        gains += text::fill(text::towerAward, award.name, award.count);
    }
    return text::fill(text::towerFloor, shown.name, gains);
}

void GameDragonTower::makeStairsNode(int step) {
    // The old stairs go first: new ones may carry the same floor tags, and a look-up could
    // otherwise find an old button.
    stairs_->removeChildren();
    const TowerStairs page = towerStairs(step, static_cast<int>(floors_.size()), done_);
    for (int index = 0; index < TowerStairs::perPage; ++index) {
        const int floor = page.firstFloor + index;
        SkButton* button = makeStair(page.stairs[static_cast<size_t>(index)], floor,
                                     [this, floor] { onEnterDragonTowerCallBack(floor); });
        stairs_->add(button, {.at = stairPlaces[static_cast<size_t>(index)], .z = floor, .tag = floor});
    }
    // The figure hangs on tower_, not on stairs_, so clearing the stairs does not take it. It goes
    // before the early return, or a page without the player would keep the old one.
    discard(figure_);
    const auto& own = GameData::getInstance().ownPlayer;
    if (!page.figure || !own) return;
    // The figure's feet stand on the stair, a little raised.
    figure_ = tower_->add(
        make<AvatarPreview>(AvatarLook::of(*own), Size{40, 60}, figureScale, AvatarPreview::Glow::none), {.z = 2});
    const Point feet = stairPlaces[static_cast<size_t>(*page.figure)] + Point{0, figureLift};
    figure_->setPosition(feet - Point{figure_->width() / 2, AvatarPreview::feetHeight});
}

// Makes both cells anew for any step. A step outside the list, or a floor with a single award,
// leaves empty cells in place, so rewardCell still finds them.
void GameDragonTower::updateAwardGoodsTable() {
    rewards_->removeChildren();
    const int floor = curTowerStep_ - 1;
    const std::vector<CommonGoodsInfo>* awards =
        floor >= 0 && floor < std::ssize(floors_) ? &floors_[static_cast<size_t>(floor)].awards : nullptr;
    // Two cells leave three equal gaps: left, middle and right. If a cell were 50 wide, the
    // 118-point box would give (118 - 100) / 3 = 6, with the cells at 6 and 62.
    const float gap = (rewards_->width() - rewardCount * GoodsCell::side) / 3;
    for (int index = 0; index < rewardCount; ++index) {
        const bool holds = awards && index < std::ssize(*awards);
        auto* cell = rewards_->add(
            make<GoodsCell>(holds ? GoodsLook::ofIcon((*awards)[static_cast<size_t>(index)]) : GoodsLook{}),
            {.tag = index});
        cell->setPosition(
            {gap + static_cast<float>(index) * (GoodsCell::side + gap), (rewards_->height() - GoodsCell::side) / 2});
    }
}

void GameDragonTower::updateDragonChallegeMsg(const std::string& text) {
    message_->setString(text);
    // The wrapped text can change its height, so the label is handed to the list again as its one
    // row.
    messageBox_->setRows({message_});
}

void GameDragonTower::onResetCallBack() {
    askAndWait(msg::colosseumReset, towerKind, 0);
}

void GameDragonTower::onWipeOutCallBack() {
    // Sends 0 where a challenge sends a floor's id; the reply names the floor that was swept.
    askAndWait(msg::colosseumSweep, towerKind, 0);
}

// Turns the 0-based floor into the id that the server knows it by. The check keeps a stair with no
// floor behind it, as on a last page that is not full, from reading past the list.
void GameDragonTower::onEnterDragonTowerCallBack(int floor) {
    if (floor < 0 || floor >= std::ssize(floors_)) return;
    askAndWait(msg::colosseumBattle, towerKind, floors_[static_cast<size_t>(floor)].id);
}

}  // namespace nimbo
