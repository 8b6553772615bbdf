/*
 * Draws one row for each skill slot in a centred scroll list, and one skill's description beside
 * it. The constructor makes the list and gives it the tap callback; showSkills fills it in slot
 * order, so a row's place matches its slot's index. The panel keeps no copy of the skills, so its
 * owner must call showSkills again after a change. describe works apart from the rows and replaces
 * just the text panel.
 */
#include "pets/layer/SkillsPanel.h"

#include "pets/PetLooks.h"
#include "widgets/Pictures.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

constexpr Size viewSize{120, 270};
constexpr float descriptionWidth = 135;

Node* makeSkillTableViewItem(const PetSkillInfo& slot) {
    Node* row = getSprite(npic(5142));
    // Without the row picture an empty node stands in, so the rows after it keep their places.
    if (!row) return make<Node>();
    row->setAnchor({});
    Sprite* frame = getSprite(npic(1057));
    row->add(frame, {.at = {sizeOf(frame).width / 2 + 6, row->height() / 2}, .tag = 1});
    // A closed slot gets picture 20000, a filled one its skill's icon, and an open slot without a
    // skill keeps the bare frame.
    if (!slot.isOpen) {
        addCentered(frame, getSprite(propsPicture(20000)));
    } else if (slot.filled()) {
        addCentered(frame, getSprite(propsPicture(slot.iconId)));
    }
    row->add(make<SkLabelExtHTML>(slot.name, RichTextStyle{.size = 10, .color = color::black}),
             {.at = {73, 30}, .tag = 2});
    // An open or closed slot without a skill has no level to tell.
    if (slot.filled()) row->add(makePetLevelLine(slot.level, 10), {.at = {73, 10}, .tag = 3});
    return row;
}

/// The skill's description, on a panel a little larger than its text.
Node* makeSynopsisForm(std::string_view text) {
    // The text wraps at 135; the extra 20 each way leaves a margin of 10 on each side, so a label
    // of 135 by 40 gets a panel of 155 by 60.
    auto* label = make<SkLabelExtHTML>(text, RichTextStyle{.size = 14, .wrap = {descriptionWidth, 0}});
    Node* panel = getSkScale9Tile(npic(5140), {label->width() + 20, label->height() + 20});
    panel->add(label, {.at = {10, 10}});
    return panel;
}

}  // namespace

SkillsPanel::SkillsPanel(Size size, std::function<void(int)> touch) {
    setSize(size);
    list_ = add(make<ScrollList>(ScrollListOptions{
                    .size = viewSize, .priority = priority::dialog, .indicator = false, .onTap = std::move(touch)}),
                {.tag = 9});
    // Centres the list by its corner: in a panel 200 wide it starts at 200 / 2 - 120 / 2 = 40.
    placeCorner(list_, {width() / 2 - viewSize.width / 2, height() / 2 - viewSize.height / 2});
}

void SkillsPanel::showSkills(const PetSkillSlots& skills) {
    std::vector<Node*> rows;
    for (const PetSkillInfo& slot : skills) rows.push_back(makeSkillTableViewItem(slot));
    list_->setRows(rows);
}

void SkillsPanel::describe(std::string_view text) {
    discard(description_);
    description_ = makeSynopsisForm(text);
    // Lies 10 beyond the panel's right edge with the tops level: in a panel 300 high, a
    // description 60 high starts at 240.
    add(description_, {.at = {width() + 10, height() - description_->height()}, .z = 10, .tag = 1});
}

}  // namespace nimbo
