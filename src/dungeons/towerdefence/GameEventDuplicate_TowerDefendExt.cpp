/*
 * Shows the panel that ends a stage: either the game's end with goods, experience, silver and a
 * rating, or the task's end with two blocks of rewards as text. Both makers start with addPanel,
 * which empties holder_ and puts a fresh frame in it, then lay their lines from the top down and
 * add two buttons at the foot. A tap passes the button's tag to exitDuplicateCallBack, which
 * either asks for the next level or clears the panel and leaves the dungeon.
 */
#include <algorithm>
#include <array>

#include "core/requests/GameApp.h"
#include "core/texts/DungeonTexts.h"
#include "dungeons/LeaveDungeon.h"
#include "dungeons/events/EventPanels.h"
#include "dungeons/towerdefence/GameEventDuplicate_TowerDefend.h"
#include "dungeons/towerlevels/TowerLevelsRecords.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

// The task's end is taller than the game's, for its nine lines above the buttons.
constexpr Size gameEndSize{320, 194}, taskEndSize{240, 226};
constexpr int leaveGameCaption = 5387, continueGameCaption = 5388;
constexpr int continueTaskCaption = 5385, leaveTaskCaption = 5386;
constexpr int rewardsTitle = 1803;
constexpr std::array<std::string_view, 4> ratings{"S", "A", "B", "C"};
constexpr float margin = 14;
constexpr float statusGap = 4;

SkLabelExtHTML* line(std::string markup, int size) {
    return make<SkLabelExtHTML>(markup, RichTextStyle{.size = size, .priority = priority::scene});
}

}  // namespace

GameEventDuplicate_TowerDefendExt::GameEventDuplicate_TowerDefendExt(int8_t nextLevel) : nextLevel_(nextLevel) {
    setSize(windowSize());
    // The layer stays while panels come and go as its children, so a new panel replaces the one
    // before it.
    holder_ = add(make<ColorLayer>(), {.z = 1, .tag = 1});
    listenForTouches({.priority = priority::dialog, .swallows = true});
}

Node* GameEventDuplicate_TowerDefendExt::addPanel(Size size, bool titled) {
    // cells_ and buttons_ point at nodes inside the old panel, so they are emptied together with
    // it; otherwise cell() and button() would hand out nodes that are no longer shown.
    holder_->removeChildren();
    cells_.clear();
    buttons_.clear();
    auto* frame = holder_->add(
        make<WindowFrame>(FrameOptions{.size = size, .title = titled ? npic(rewardsTitle) : std::string()}));
    // In the middle of the room under the status box, title plate and all, so that the plate never meets the box.
    const Size screen = windowSize();
    const float room = screen.height - GameEventDuplicate_TowerDefend::statusHeight - statusGap;
    // Half of the spare height goes below the frame, but at least statusGap: with 40 points to
    // spare the foot is at 20, with 6 it is at 4 rather than 3. The frame is placed by its middle,
    // hence the half height added next.
    const float foot = std::max(statusGap, (room - size.height - frame->plateOverhang()) / 2);
    frame->setPosition({screen.width / 2, foot + size.height / 2});
    addWrittenArea(*frame, size, 60, 16);
    return frame;
}

// The tag serves as the child's tag, as the key in buttons_ and as the argument of the click,
// which captures it by value because it runs after this call has returned. x is the button's
// middle, and its lower edge stands 8 points above the panel's.
SkButton* GameEventDuplicate_TowerDefendExt::addButton(Node& panel, int tag, int caption, float x) {
    SkButton* button = panel.add(
        makeCaptionedButton(
            eventButtonLook, {.normal = npic(caption)}, [this, tag] { exitDuplicateCallBack(tag); }, priority::dialog),
        {.z = 4, .tag = tag});
    button->setPosition({x, 8 + button->height() / 2});
    buttons_[tag] = button;
    return button;
}

void GameEventDuplicate_TowerDefendExt::makeGameEndDesPanel(int8_t rating, int32_t experience, int32_t silver,
                                                            std::vector<LevelGoods> goods) {
    // The whole list is kept, though goods past the first gameEndCells get no cell.
    goods_ = std::move(goods);
    Node* panel = addPanel(gameEndSize, true);
    float top = gameEndSize.height - 22;
    // top is the lower edge of what was laid last. A line moves it down by its own height before
    // it is placed, and by a gap of 2 afterwards.
    const auto next = [&top, panel](SkLabelExtHTML* shown) {
        top -= shown->height();
        panel->add(shown, {.at = {margin + 6, top}, .z = 2});
        top -= 2;
    };
    next(line(std::string(text::waveItemRewardLabel), 14));

    // Five cells across, evenly spaced; taps on them do nothing.
    const float width = gameEndSize.width - 20;
    // There is one gap more than there are cells, so the row begins and ends with one. The 20
    // points taken off the width are 10 on either side, which each cell's x adds back.
    const float gap = (width - gameEndCells * GoodsCell::side) / (gameEndCells + 1);
    top -= GoodsCell::side;
    for (int index = 0; index < gameEndCells; ++index) {
        // With three goods, cells 3 and 4 get a default look, and cell() still finds them.
        const bool holds = index < std::ssize(goods_);
        auto* cell = make<GoodsCell>(holds ? levelGoodsLook(goods_[static_cast<size_t>(index)]) : GoodsLook{});
        cells_.push_back(
            panel->add(cell, {.at = {10 + gap + index * (GoodsCell::side + gap), top}, .z = 2, .tag = index}));
    }
    top -= 2;
    // Experience and silver share a row, as a level's details have them: four rows would not leave the buttons room.
    auto* experienceLine = line(text::fill(text::waveExperienceReward, experience), 14);
    auto* silverLine = line(text::fill(text::waveSilverReward, silver), 14);
    // The row drops by the taller of the two, so both labels are made before either is placed.
    top -= std::max(experienceLine->height(), silverLine->height());
    panel->add(experienceLine, {.at = {margin + 6, top}, .z = 2});
    panel->add(silverLine, {.at = {gameEndSize.width / 2 + margin, top}, .z = 2});
    top -= 2;
    // A rating outside 0 to 3 leaves the letter empty instead of reading past the array; 2 gives
    // B.
    const bool known = rating >= 0 && rating < std::ssize(ratings);
    next(line(text::fill(text::waveRating, known ? ratings[static_cast<size_t>(rating)] : std::string_view()), 14));

    addButton(*panel, leaveGameTag, leaveGameCaption, gameEndSize.width / 4);
    addButton(*panel, continueGameTag, continueGameCaption, gameEndSize.width * 3 / 4);
}

void GameEventDuplicate_TowerDefendExt::makeTaskEndDesPanel(const TowerEnd& end) {
    Node* panel = addPanel(taskEndSize, false);
    float top = taskEndSize.height - 14;
    const auto next = [&top, panel](std::string markup, float x) {
        auto* shown = line(std::move(markup), 12);
        top -= shown->height();
        panel->add(shown, {.at = {x, top}, .z = 2});
        top -= 1;
    };
    next(std::string(text::askContinueDungeon), margin);
    // What the task has gained, then what continuing gains: the second block is not yet won, and says so.
    for (const auto& [heading, experience, silver, items] :
         {std::tuple{text::waveRewardsLabel, end.experience, end.silver, end.items},
          std::tuple{text::waveNextRewardsLabel, end.nextExperience, end.nextSilver, end.nextItems}}) {
        next(std::string(heading), margin);
        next(text::fill(text::waveExperience, experience), margin + 12);
        next(text::fill(text::waveSilver, silver), margin + 12);
        next(text::fill(text::waveItems, items), margin + 12);
    }
    // Continuing is on the left here and on the right at the game's end; the tag, not the place,
    // decides what a tap does.
    addButton(*panel, continueTaskTag, continueTaskCaption, taskEndSize.width / 4);
    addButton(*panel, leaveTaskTag, leaveTaskCaption, taskEndSize.width * 3 / 4);
}

// Null for a tag that the present panel has no button for, and for every tag once the panel is
// cleared.
SkButton* GameEventDuplicate_TowerDefendExt::button(int tag) const {
    const auto found = buttons_.find(tag);
    return found == buttons_.end() ? nullptr : found->second;
}

Node* GameEventDuplicate_TowerDefendExt::cell(int index) const {
    return index >= 0 && index < std::ssize(cells_) ? cells_[static_cast<size_t>(index)] : nullptr;
}

void GameEventDuplicate_TowerDefendExt::exitDuplicateCallBack(int tag) {
    if (tag == continueGameTag || tag == continueTaskTag) {
        // The panel stays until the server moves the player on.
        GameApp::send_Instance_Tower_Enter(nextLevel_, 0);
        return;
    }
    // Both leave buttons end here.
    holder_->removeChildren();
    cells_.clear();
    buttons_.clear();
    leaveDungeon(LeaveFrom::eventEnd);
}

}  // namespace nimbo
