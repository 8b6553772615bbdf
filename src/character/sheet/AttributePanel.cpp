/*
 * Lays out a player's gauges and attribute values from the top down and, if the caller takes mode
 * changes, a chooser for the attack mode at the bottom. The constructor moves a running height,
 * top, under the pieces it adds and saves it in valuesTop_, so makeValues can later rebuild the
 * values in the same place. update refreshes the gauges and, on request, the values;
 * switchAttackType shows the mode it is given. The arrows only report a step to the callback and
 * change nothing themselves.
 */
#include "character/sheet/AttributePanel.h"

#include <algorithm>

#include "core/texts/HudTexts.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Gauge.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

// The numbers left out are taken: the dividers use 1, 3 and 5 on the same parent.
enum PanelChild { gaugesTag, primaryTag = 2, secondaryTag = 4, pkTag = 6, pkTextTag = 7 };
constexpr float margin = 16;
constexpr float gap = 2;
constexpr Rgb bodyText{80, 29, 12};

/// Cell by cell, which attribute it shows: bottom row first, left before right.
constexpr std::array<int, PortraitInfo::primaryCount> primaryCells{3, 2, 0, 1};
// The secondary grid fills each row from the right, so attribute 9 stands at the bottom right with
// 7 to its left, and attribute 0 ends up at the top left.
constexpr std::array<int, PortraitInfo::secondaryCount> secondaryCells{9, 7, 8, 6, 5, 4, 3, 2, 1, 0};

struct ModeLook {
    int picture;
    std::string_view hint;
};

std::optional<ModeLook> lookOf(int16_t mode) {
    switch (static_cast<AttackMode>(mode)) {
        case AttackMode::protectedPlayer: return ModeLook{1130, text::protectedModeHint};
        case AttackMode::peace: return ModeLook{1125, text::peaceModeHint};
        case AttackMode::free: return ModeLook{1126, text::freeModeHint};
        case AttackMode::team: return ModeLook{1127, text::teamModeHint};
        case AttackMode::guild: return ModeLook{1128, text::guildModeHint};
        case AttackMode::justice: return ModeLook{1129, text::justiceModeHint};
        default: return std::nullopt;
    }
}

Node* makePortraitValueForm(int labelPicture, int64_t value) {
    auto* cell = make<Node>();
    Sprite* label = cell->add(getSprite(npic(labelPicture)), {.tag = 0});
    StripLabel* number = cell->add(makeNumberFrame(digitStrip(12), value), {.tag = 1});
    const Size labelSize = sizeOf(label), numberSize = sizeOf(number);
    cell->setSize({labelSize.width + numberSize.width, std::max(labelSize.height, numberSize.height) + gap});
    place(label, {.at = {labelSize.width / 2, cell->height() / 2}});
    place(number, {.at = {labelSize.width + gap, (cell->height() - numberSize.height) / 2}});
    return cell;
}

/// Cells in two columns, the first at the bottom left.
Node* makeValueGrid(float width, const std::vector<Node*>& cells, bool firstOnRight) {
    auto* grid = make<Node>();
    const float cellHeight = cells.empty() ? 0 : cells.front()->height();
    // Rounds up, so an odd last cell still gets a row: 4 cells make 2 rows, 5 make 3.
    const int rows = static_cast<int>(cells.size() + 1) / 2;
    grid->setSize({width, rows * (cellHeight + gap)});
    for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
        // firstOnRight gives column 1 for k = 0 and column 0 for k = 1. This holds for up to ten
        // cells; at k = 10 the remainder would be -1 and the cell would land left of the grid.
        const int column = firstOnRight ? (9 - k) % 2 : k % 2;
        grid->add(cells[k], {.at = {column * width / 2, (k / 2) * (cellHeight + gap)}});
    }
    return grid;
}

}  // namespace

AttributePanel::AttributePanel(Size size, const PortraitInfo& info, std::function<void(int mode)> onChooseMode) {
    setSize(size);
    add(getSkScale9Tile(npic(1053), size), {.z = -1});
    float top = height() - 8;

    auto* gauges = add(make<Node>(), {.tag = gaugesTag});
    // makeGauge also stores its gauge in gauges_, so both rows must be made before the setValue
    // calls below.
    Node* lower = gauges->add(makeGauge(1080, "pic/haemalStrand_05", false), {.tag = 0});
    Node* upper = gauges->add(makeGauge(1079, "pic/haemalStrand_04", true), {.tag = 1});
    gauges->setSize({width() - 2 * margin, lower->height() + 8 + upper->height()});
    lower->setPosition({0, 0});
    upper->setPosition({0, lower->height() + 8});
    gauges->setPosition({margin, top - gauges->height()});
    gauges_[0]->setValue(info.lowerGauge, info.lowerGaugeMax);
    gauges_[1]->setValue(info.upperGauge, info.upperGaugeMax);
    top = gauges->position().y - gap;

    const auto divider = [this, &top](int tag) {
        if (Node* line = add(makeDivider(width() - 8), {.tag = tag})) {
            line->setPosition({width() / 2, top - line->height() / 2});
            top -= line->height() + gap;
        }
    };
    divider(1);
    valuesTop_ = top;
    makeValues(info);
    // Without a callback the panel ends here: no chooser is made and modeText_ is not set, which
    // is what switchAttackType tests before it touches the chooser.
    if (!onChooseMode) return;

    auto* pk = add(make<Node>(), {.tag = pkTag});
    Sprite* base = pk->add(getSprite(npic(1060)), {.tag = 0});
    pk->setSize(sizeOf(base));
    place(base, {.at = pk->size().center()});
    modeHolder_ = pk->add(make<Node>(), {.at = pk->size().center(), .tag = 1});
    for (int next = 0; next < 2; ++next) {
        SkButton* arrow = getButton({.normal = npic(1059), .onClick = [onChooseMode, next] {
                                         if (onChooseMode) onChooseMode(next ? 1 : -1);
                                     }});
        // One arrow picture serves both sides: the left one is mirrored and reports -1, the right
        // one reports 1. Both start disabled until switchAttackType sets their state.
        if (Node* face = arrow->imageForState(ButtonState::normal); face && !next) face->setScale(-1, 1);
        arrow->setDisable(true);
        const float x = next ? pk->width() - arrow->width() / 2 : arrow->width() / 2;
        arrows_[next] = pk->add(arrow, {.at = {x, pk->height() / 2}, .tag = 2 + next});
    }

    modeText_ = add(make<SkLabelExtHTML>(
                        text::peaceMode,
                        RichTextStyle{.size = 10, .color = bodyText, .wrap = {width() - 4, 0}, .align = Align::center}),
                    {.tag = pkTextTag});
    modeText_->setAnchor(anchor::top);
    // Hung by its top at its own height plus 4, the text ends 4 above the panel's bottom, and the
    // chooser sits 4 above the text. Both use the height of this first text; a later hint does not
    // move them.
    modeText_->setPosition({width() / 2, modeText_->height() + 4});
    pk->setPosition({(width() - pk->width()) / 2, modeText_->height() + 8});
}

Node* AttributePanel::makeGauge(int label, std::string_view fill, bool upper) {
    auto* row = make<Node>();
    Sprite* caption = row->add(getSprite(npic(label)), {.tag = 2});
    auto* gauge =
        row->add(make<Gauge>(GaugeOptions{.trough = "pic/haemalStrandBase1", .bar = std::string(fill), .textSize = 8}),
                 {.tag = 0});
    gauges_[upper ? 1 : 0] = gauge;
    const Size captionSize = sizeOf(caption);
    row->setSize({captionSize.width + gauge->width(), std::max(captionSize.height, gauge->height())});
    place(caption, {.at = {captionSize.width / 2, row->height() / 2}});
    gauge->setPosition({captionSize.width + gauge->width() / 2, row->height() / 2});
    return row;
}

// The old grids and divider 5 are taken away here, but divider 3 is not: a caller that rebuilds
// must remove it first, as update does, or a second one would be added over it.
void AttributePanel::makeValues(const PortraitInfo& info) {
    discard(primary_);
    discard(secondary_);
    float top = valuesTop_;
    const float gridWidth = width() - 2 * margin;

    std::vector<Node*> primary;
    for (int k = 0; k < PortraitInfo::primaryCount; ++k) {
        // Pictures count down with the cell, not the attribute: cell 0 pairs picture 1068 with
        // attribute 3, cell 2 picture 1066 with attribute 0, so primaryCells cannot be reordered
        // alone. The cast shows a negative value as unsigned 16-bit, -1 as 65535.
        primary.push_back(makePortraitValueForm(1068 - k, static_cast<uint16_t>(info.primaryAttr[primaryCells[k]])));
    }
    primary_ = add(makeValueGrid(gridWidth, primary, false), {.tag = primaryTag});
    primary_->setPosition({margin, top - primary_->height()});
    top = primary_->position().y - gap;
    if (Node* line = add(makeDivider(width() - 8), {.tag = 3})) {
        line->setPosition({width() / 2, top - line->height() / 2});
        top -= line->height() + gap;
    }

    std::vector<Node*> secondary;
    for (int k = 0; k < PortraitInfo::secondaryCount; ++k) {
        // The labels come from two runs: 1838 and 1837 for the first two cells, then 1076 down to
        // 1069 for cells 2 to 9.
        const int picture = k < 2 ? 1838 - k : 1078 - k;
        secondary.push_back(makePortraitValueForm(picture, info.secondaryAttr[secondaryCells[k]]));
    }
    secondary_ = add(makeValueGrid(gridWidth, secondary, true), {.tag = secondaryTag});
    secondary_->setPosition({margin, top - secondary_->height()});
    removeTagged(5);
    if (Node* line = add(makeDivider(width() - 8), {.tag = 5})) {
        line->setPosition({width() / 2, secondary_->position().y - gap - line->height() / 2});
    }
}

void AttributePanel::update(const PortraitInfo& info, bool withValues) {
    // Capped at the maximum, so 120 out of 100 is set as 100.
    gauges_[0]->setValue(std::min(info.lowerGauge, info.lowerGaugeMax), info.lowerGaugeMax);
    gauges_[1]->setValue(std::min(info.upperGauge, info.upperGaugeMax), info.upperGaugeMax);
    if (withValues) {
        removeTagged(3);
        makeValues(info);
    }
}

void AttributePanel::switchAttackType(int16_t mode) {
    if (!modeText_) return;
    const std::optional<ModeLook> look = lookOf(mode);
    modeText_->setStringColor(color::white);
    modeText_->setString(look ? look->hint : "");
    if (look) {
        if (Sprite* picture = getSprite(npic(look->picture))) {
            modeHolder_->removeChildren();
            modeHolder_->add(picture);
        }
    } else {
        // A mode of no name, as an arena's map sets it, shows none: the picture of the mode before would claim it.
        modeHolder_->removeChildren();
    }
    // Only the protected mode locks the arrows; a mode for which lookOf has no look leaves them
    // enabled.
    const bool locked = mode == static_cast<int16_t>(AttackMode::protectedPlayer);
    for (SkButton* arrow : arrows_) arrow->setDisable(locked);
}

}  // namespace nimbo
