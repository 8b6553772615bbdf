/*
 * Builds the right panel in one go: the tab decides the pictures, the labels and the table of cell
 * corners, then one loop hands the cells to the bench, and makeBatchRenderDescription lays its
 * texts on a node of their own. The label pointers stay null on tabs without that label, and the
 * show methods check for it, so the window can blank the name, count and cost without asking which
 * tab is up.
 */
#include "equipment/gems/GemWorkPanel.h"

#include <array>
#include <optional>

#include "core/texts/CommonTexts.h"
#include "core/texts/EquipmentTexts.h"
#include "core/texts/Fill.h"
#include "equipment/common/WorkBench.h"
#include "equipment/gems/GameGemstone.h"
#include "widgets/Pictures.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/SkLabelExtShadow.h"
#include "windows/GoodsCell.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

enum PanelChild { nameTag = 8, countTag = 9, batchTag = 6 };

/// Where the cells lie, by their lower left corners; a layout lacks the cells it does not list.
using CellCorners = std::array<std::optional<Point>, GameGemstone::cellCount>;
// The position in the array is the cell's key. Entries left out are nullopt, so the synthesis
// layout has cells 0 and 1 alone and the constructor skips the rest.
constexpr CellCorners synthesisCells{Point{132, 140}, Point{12, 140}};
constexpr CellCorners inlayCells{Point{12, 186},  Point{12, 129}, Point{73, 129},
                                 Point{134, 129}, Point{12, 70},  Point{73, 70}};
constexpr CellCorners purifyCells{Point{70, 182}, Point{20, 86}, Point{128, 86}};

}  // namespace

GemWorkPanel::GemWorkPanel(GemTab tab, WorkBench& bench, const std::function<void(int)>& onCell) {
    Node* panel = this;
    panel->setSize(panelSize);
    panel->add(getSkScale9Tile(npic(1053), panelSize), {.z = -1});
    const CellCorners* corners = &synthesisCells;
    switch (tab) {
        case GemTab::synthesis:
        case GemTab::pureSynthesis: panel->add(getSprite(npic(5024)), {.at = {101, 164}}); break;
        case GemTab::inlay: {
            corners = &inlayCells;
            panel->add(makeDivider(panelSize.width - 12), {.at = {101, 184}});
            const RichTextStyle style{.size = 10, .wrap = {120, 0}, .maxLines = 1};
            nameLabel_ = panel->add(make<SkLabelExtHTML>("", style), {.at = {73, 244}, .z = 2, .tag = nameTag});
            nameLabel_->setAnchor({0, 1});
            countLabel_ = panel->add(make<SkLabelExtHTML>("", RichTextStyle{.size = 10, .color = color::black}),
                                     {.at = {73, 244 - 20}, .z = 2, .tag = countTag});
            countLabel_->setAnchor({0, 1});
            break;
        }
        case GemTab::purify:
            corners = &purifyCells;
            panel->add(getSprite(npic(5021)), {.at = {101, 152}});
            break;
    }
    for (int cell = 0; cell < GameGemstone::cellCount; ++cell) {
        const auto& corner = (*corners)[cell];
        if (!corner) continue;
        // Compared by address: true for both synthesis tabs, which leave corners at its first
        // value.
        if (corners == &synthesisCells) {
            panel->add(getSprite(npic(5020)), {.at = *corner + Size{GoodsCell::side, GoodsCell::side}.center()});
        }
        // onCell is captured by copy, because the parameter is a reference and a tap comes long
        // after the constructor has returned.
        bench.addCell(*panel, cell, *corner, 1 + cell, [onCell, cell] { onCell(cell); });
    }
    panel->add(makeDivider(panelSize.width - 12), {.at = {101, 66}});
    makeBatchRenderDescription(tab);
}

void GemWorkPanel::makeBatchRenderDescription(GemTab tab) {
    auto* batch = add(make<Node>(), {.z = 6, .tag = batchTag});
    batch->setSize(panelSize);
    // The empty node is still added on the inlay and purify tabs, so batchTag exists on every tab.
    // Pure synthesis gets the two texts but no cost label, as its detail carries no cost.
    if (tab != GemTab::synthesis && tab != GemTab::pureSynthesis) return;
    batch->add(make<SkLabelExtHTML>(text::gemSynthesisNeeds, RichTextStyle{.size = 12}), {.at = {30, 100}});
    batch->add(make<SkLabelExtHTML>(text::gemSynthesisGives, RichTextStyle{.size = 12}), {.at = {34, 80}});
    if (tab != GemTab::synthesis) return;
    // The picture may be missing; the cost label is made either way.
    if (Sprite* coin = getSprite(pic(6116))) batch->add(coin, {.at = {120, 10}, .anchor = {1, 0.5f}});
    costLabel_ = batch->add(make<SkLabelExtShadow>(text::fill(text::silverAmount, 0), ShadowLabelStyle{.size = 10}),
                            {.at = {150, 10}, .tag = 1});
}

void GemWorkPanel::showCost(int64_t value) {
    if (costLabel_) costLabel_->setString(text::fill(text::silverAmount, value));
}

void GemWorkPanel::showName(const std::string& name) {
    if (nameLabel_) nameLabel_->setString(name);
}

void GemWorkPanel::showCount(const std::string& count) {
    if (countLabel_) countLabel_->setString(count);
}

}  // namespace nimbo
