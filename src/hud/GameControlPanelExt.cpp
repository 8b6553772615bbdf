/*
 * Fills the panel once, in the constructor, with the open features that come after a given
 * position in a fixed order, laid out in a scrolling grid with an indicator beside it. Position in
 * that order decides what is listed, while the feature id becomes the tag by which an icon is
 * found later. Tapping an icon runs its own action first and then takes the panel off its parent.
 */
#include "hud/GameControlPanelExt.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/controls/ScrollView.h"
#include "hud/FeatureIcons.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

// Callers pass positions in this list, not feature ids, so the order matters. A list shorter than
// upperListSize would be padded with zeros, and 0 is itself a feature here.
constexpr std::array<int8_t, GameControlPanelExt::upperListSize> upperList{0, 3,  22, 4, 10, 5, 20, 28, 24, 25, 26, 23,
                                                                           6, 30, 32, 7, 27, 8, 29, 34, 35, 36, 37};

constexpr Size frameSize{300, 200};
constexpr int perRow = 5;
constexpr int exchangeSlot = 85, getGemSlot = 1;

}  // namespace

// Position 2 gives feature 22; positions -1 and 23 both give -1.
int upperFeature(int index) {
    return index >= 0 && index < GameControlPanelExt::upperListSize ? upperList[index] : -1;
}

GameControlPanelExt::GameControlPanelExt(int lastUpperIndex) {
    listenForTouches({.priority = priority::window});
    WindowFrame* frame = addWindowFrame(
        *this, {.size = frameSize, .title = npic(1790), .offset = {0, -12}, .onClose = [this] { detach(); }});
    const Size holder{frameSize.width - 16, frameSize.height - 26};
    Node* inset = frame->add(makePanel(Panel::content, holder), {.at = {frameSize.width / 2, holder.height / 2 + 8}});

    const Size view{holder.width - 10, holder.height - 10};
    view_ = inset->add(make<ScrollView>(view, ScrollDirection::vertical), {.at = {2, 5}});
    view_->setTouchPriority(priority::window);
    grid_ = make<Node>();
    view_->setContainer(grid_);

    std::vector<int> listed;
    for (int index = std::max(lastUpperIndex + 1, 0); index < upperListSize; ++index) {
        if (featureIcons().iconIsOpen(upperList[index])) listed.push_back(upperList[index]);
    }
    const Size cell = sizeOf(getSprite(npic(1057)));
    // As tall as its rows of icons, so that it scrolls only as far as there are icons to see.
    const auto rows = static_cast<float>((std::ssize(listed) + perRow - 1) / perRow);
    // Seven icons need (7 + 4) / 5 = 2 rows. The grid is never shorter than the view, which also
    // keeps iconPages_ at 1 or more.
    grid_->setSize({view.width, std::max(rows * cell.height, view.height)});
    // Five cells leave six equal gaps, counting the one at each edge.
    const float gap = (grid_->width() - perRow * cell.width) / (perRow + 1);
    // Counts icons placed rather than ids visited, so a missing background leaves no hole. With
    // placed at 7 the icon goes to column 2 of row 1, both counted from zero.
    int placed = 0;
    for (const int id : listed) {
        Sprite* back = getSprite(npic(1057));
        if (!back) continue;
        Node* icon = getSkButtonWithIcon(id, priority::window, false, 1003, false);
        // The panel makes way for what its icon opens: left beneath a smaller window it would show through it and
        // look live, while the window takes every touch.
        if (auto* button = icon ? icon->childAs<SkButton>(0) : nullptr) {
            // The icon's own action is moved into the new closure before being replaced. Removal
            // comes last because the button holding this closure sits inside the panel.
            button->onClick = [this, open = std::move(button->onClick)] {
                if (open) open();
                if (Node* hud = parent()) hud->remove(this);
            };
        }
        back->add(icon, {.at = cell.center(), .anchor = anchor::center, .tag = 0});
        const float x = static_cast<float>(placed % perRow) * (cell.width + gap) + cell.width / 2 + gap;
        const float y = grid_->height() - cell.height / 2 - static_cast<float>(placed / perRow) * cell.height;
        grid_->add(back, {.at = {x, y}, .z = id, .tag = id});
        ++placed;
    }
    view_->scrollToTop();
    iconPages_ = std::max(grid_->height() / view.height, 1.f);

    indicator_ = inset->add(make<ScrollIndicator>(holder.height), {.at = {holder.width - 6, 5}, .z = 1});
    // The scroll to the top ran before onScroll was set, so the indicator is placed once by hand.
    indicator_->follow(*view_);
    view_->onScroll = [this] { indicator_->follow(*view_); };

    if (guide().guiding) {
        // Deferred because the panel has no parent yet while its constructor runs.
        after(0, [this] {
            guide().mark({exchangeSlot}, guideBox(icon(feature::exchange)));
            guide().mark({getGemSlot}, guideBox(icon(feature::getGem)));
        });
    }
}

Node* GameControlPanelExt::icon(int id) const {
    return grid_->child(id);
}

}  // namespace nimbo
