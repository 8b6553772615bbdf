/*
 * Builds the rules, the score box and the reward panel of the event games from one kind of frame
 * and button. A game shows the rules in a holder, hears from their start button, feeds the score
 * box while it runs, and at the end puts the rewards into the same holder. The panels keep plain
 * pointers to nodes they have added to themselves, so such a pointer holds only while its node
 * stays in the panel.
 */
#include "dungeons/events/EventPanels.h"

#include <algorithm>

#include "core/texts/DungeonTexts.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr int textSize = 16;
constexpr float areaMargin = 20;

/// The event games' own plate, caption and button pictures.
constexpr int rulesPlate = 1810, rulesTitle = 1800, rewardsTitle = 1803;
constexpr int buttonFace = 1808, startCaption = 1801, leaveCaption = 1804;
constexpr int leaveDungeonCaption = 5387;

/// The border and the inner panel, and the written-on area below the top.
Node* addFrame(Node& panel, Size size, float areaShorter) {
    // showEventPanel sets only a position, the middle of the screen, so the panel has to have its
    // size and a centre anchor from here.
    panel.setSize(size);
    panel.setAnchor(anchor::center);
    auto* frame = panel.add(make<WindowFrame>(FrameOptions{.size = size}), {.at = size.center()});
    return addWrittenArea(*frame, size, areaShorter, areaMargin);
}

SkButton* makeEventButton(int caption, std::function<void()> onClick) {
    return makeCaptionedButton({.normal = buttonFace, .pressed = buttonFace + 1}, ButtonCaptions::pair(caption),
                               std::move(onClick), priority::panel);
}

}  // namespace

EventRulesPanel::EventRulesPanel(const std::vector<RuleRow>& rows, std::function<void()> onStart) {
    Node* area = addFrame(*this, size, 100);
    add(getCaptionedSprite(npic(rulesPlate), npic(rulesTitle)), {.at = {size.width / 2, size.height + 2}, .z = 2});

    constexpr float pictureX = 40, textX = 70, gap = 10;
    float top = area->height() - gap;
    for (const RuleRow& row : rows) {
        auto* line =
            make<SkLabelExtHTML>(row.text, RichTextStyle{.size = textSize, .wrap = {area->width() - textX - gap, 0}});
        // The taller of picture and text sets the row's height, and both are centred on its
        // middle. In the area of 200 points, a picture 40 high beside a text 20 high has its
        // middle at 170, and the next row starts at 140.
        const float height = std::max(boundsOf(row.picture).size.height, line->height());
        const float middle = top - height / 2;
        area->add(row.picture, {.at = {pictureX, middle}, .anchor = anchor::center});
        area->add(line, {.at = {textX, middle - line->height() / 2}});
        top -= height + gap;
    }
    start_ = add(makeEventButton(startCaption, std::move(onStart)), {.at = {size.width / 2, 20}, .z = 2});
}

EventScoreBox::EventScoreBox(Layout layout) : ColorLayer({128, 128, 128, 128}, {90, layout.height}), layout_(layout) {
    setPosition({windowSize().width / 2, windowSize().height - 60});
    time_ = add(make<SkLabelExtHTML>("", labelStyle()));
    score_ = add(make<SkLabelExtHTML>("", labelStyle()));
    // Needs score_ from the line above. The time label stays empty until the owner calls showTime.
    showScore(0);
}

RichTextStyle EventScoreBox::labelStyle() {
    return {.size = textSize, .outline = {0, 0, 0}};
}

void EventScoreBox::showScore(int32_t score) {
    score_->setString(text::fill(text::miniGameScore, std::max(score, 0)));
    placeLeftMiddle(*score_, layout_.scoreY);
}

void EventScoreBox::showTime(int seconds) {
    // 125 seconds fill the text with 2 and 5; 0 and anything below it count as over.
    time_->setString(seconds < 1 ? std::string(text::miniGameOver)
                                 : text::fill(text::miniGameTime, seconds / 60, seconds % 60));
    // A new text can have another height, so the label is placed again after each change to keep
    // its middle on the row.
    placeLeftMiddle(*time_, layout_.timeY);
}

void EventScoreBox::placeLeftMiddle(SkLabelExtHTML& label, float y) {
    label.setPosition({0, y - label.height() / 2});
}

EventRewardPanel::EventRewardPanel(const EventRewards& rewards, int32_t score, std::function<void()> onLeave)
    : goods_(rewards.goods) {
    Node* area = addFrame(*this, size, 66);
    title_ = add(makeTitlePlate(npic(rewardsTitle)), {.at = {size.width / 2, size.height + 2}, .z = 2});

    constexpr int columns = 5;
    const float width = size.width - 20;
    // Five cells and six equal gaps, one at either edge included, fill the 300 points of width.
    auto* grid =
        area->add(make<PagedGrid>(PagedGridOptions{.columns = columns,
                                                   .rows = cellCount / columns,
                                                   .gap = {(width - columns * GoodsCell::side) / (columns + 1), 5},
                                                   .priority = priority::panel,
                                                   .onTap = [this](int index) {
                                                       // Cells without a reward can be tapped too; their
                                                       // index lies past the end of goods_ and is ignored.
                                                       if (index >= 0 && index < std::ssize(goods_))
                                                           askItemDetails(goods_[static_cast<size_t>(index)]);
                                                   }}));
    std::vector<Node*> cells;
    for (int index = 0; index < cellCount; ++index) {
        // Rewards past the tenth get no cell, though goods_ keeps them.
        const bool holds = index < std::ssize(goods_);
        auto* cell = make<GoodsCell>(holds ? GoodsLook::ofIcon(goods_[static_cast<size_t>(index)]) : GoodsLook{});
        cells_.push_back(cell);
        cells.push_back(cell);
    }
    grid->setCells(cells);
    grid->setPosition({(area->width() - grid->width()) / 2, area->height() - grid->height() - 4});

    auto* line =
        area->add(make<SkLabelExtHTML>(text::fill(text::miniGameFinalScore, score), RichTextStyle{.size = textSize}));
    line->setPosition({(area->width() - line->width()) / 2, 4});

    leave_ = add(makeEventButton(leaveCaption,
                                 [this, onLeave = std::move(onLeave)] {
                                     // The panel goes first, so that a second tap finds nothing to press.
                                     const auto leave = onLeave;
                                     // Detaching can destroy the panel, and with it the button and
                                     // this closure with its onLeave. The callback therefore runs
                                     // from the local copy, and nothing of the panel may be used
                                     // after this line.
                                     detach();
                                     if (leave) leave();
                                 }),
                 {.z = 2});
    leave_->setPosition({size.width / 2, 5 + leave_->height() / 2});
}

// Null for an index outside the ten cells; a cell without a reward is still returned.
GoodsCell* EventRewardPanel::cell(int index) const {
    return index >= 0 && index < std::ssize(cells_) ? cells_[static_cast<size_t>(index)] : nullptr;
}

Node* addWrittenArea(Node& frame, Size size, float lower, float below) {
    const Size area{size.width - areaMargin, size.height - lower};
    // The position is the area's centre. For the reward panel, 204 high with lower 66 and below
    // 20, the area is 138 high with its centre at 115, so it covers 46 to 184.
    return frame.add(makePanel(Panel::content, area), {.at = {size.width / 2, size.height - below - area.height / 2}});
}

SkButton* makeEventLeaveButton(std::function<void()> onClick, int priority) {
    return makeCaptionedButton(eventButtonLook, {.normal = npic(leaveDungeonCaption)}, std::move(onClick), priority);
}

float EventRewardPanel::dropBelow(const Node& box) const {
    // The room under a centred panel, and so the furthest it can drop before it leaves the screen.
    // On a screen 320 high this is 58; with the title's top at 220 in the panel, the whole reaches
    // 278, and over a box whose lower edge is at 260 the drop is 18. A panel that already stays
    // under the box does not move.
    const float lowest = windowSize().height / 2 - size.height / 2;
    const float top = lowest + std::max(size.height, boundsOf(title_).top());
    return std::clamp(top - box.worldBounds().origin.y, 0.f, lowest);
}

void showEventPanel(Node& holder, Node* panel, float below) {
    // Empties the holder completely, so it must hold nothing but the event's panel.
    holder.removeChildren();
    holder.add(panel, {.at = windowSize().center() - Point{0, below}});
}

}  // namespace nimbo
