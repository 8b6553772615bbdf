#include "pets/layer/SkillsTab.h"

#include "core/texts/Fill.h"
#include "core/texts/PetTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "pets/PetLooks.h"
#include "pets/layer/GamePetLayer.h"
#include "widgets/Pictures.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

constexpr Size viewSize{120, 270};
constexpr float descriptionWidth = 135;

Node* makeSkillTableViewItem(const PetSkillInfo& slot) {
    Node* row = getSprite(npic(5142));
    if (!row) return make<Node>();
    row->setAnchor({});
    Sprite* frame = getSprite(npic(1057));
    row->add(frame, {.at = {sizeOf(frame).width / 2 + 6, row->height() / 2}, .tag = 1});
    if (!slot.isOpen) {
        addCentered(frame, getSprite(propsPicture(20000)));
    } else if (slot.filled()) {
        addCentered(frame, getSprite(propsPicture(slot.iconId)));
    }
    row->add(make<SkLabelExtHTML>(slot.name, RichTextStyle{.size = 10, .color = color::black}),
             {.at = {73, 30}, .tag = 2});
    row->add(makePetLevelLine(slot.filled() ? slot.level : 0, 10), {.at = {73, 10}, .tag = 3});
    return row;
}

/// The skill's description, on a panel a little larger than its text.
Node* makeSynopsisForm(std::string_view text) {
    auto* label = make<SkLabelExtHTML>(text, RichTextStyle{.size = 14, .wrap = {descriptionWidth, 0}});
    Node* panel = getSkScale9Tile(npic(5140), {label->width() + 20, label->height() + 20});
    panel->add(label, {.at = {10, 10}});
    return panel;
}

}  // namespace

SkillsTab::SkillsTab(GamePetLayer& layer) : PetTab(layer, PetTabId::skills) {
    onReply(msg::petSkillSlotOpen, &SkillsTab::onSlotsOpened);
    onReply(msg::petSkills, &SkillsTab::onSkills);
    onReply(msg::petSkillsChanged, &SkillsTab::onSkills);
}

void SkillsTab::onSlotsOpened(const PetSkillSlotsOpened& opened) {
    openSkillSlots(pet().skills, opened.count);
    drawRows();
}

void SkillsTab::onSkills(const PetSkillBlock& block) {
    block.applyTo(pet().skills);
    drawRows();
}

void SkillsTab::request() {
    Node& panel = content();
    panel_ = &panel;
    list_ = panel.add(make<ScrollList>(ScrollListOptions{.size = viewSize,
                                                         .priority = priority::dialog,
                                                         .indicator = false,
                                                         .onTap = [this](int slot) { touchSlot(slot); }}),
                      {.tag = 9});
    placeCorner(list_, {panel.width() / 2 - viewSize.width / 2, panel.height() / 2 - viewSize.height / 2});
    drawRows();
}

void SkillsTab::forget() {
    panel_ = nullptr;
    list_ = nullptr;
    description_ = nullptr;
}

void SkillsTab::drawRows() {
    if (!shown() || !list_) return;
    std::vector<Node*> rows;
    for (const PetSkillInfo& slot : pet().skills) rows.push_back(makeSkillTableViewItem(slot));
    list_->setRows(rows);
}

void SkillsTab::touchSlot(int slot) {
    if (!shown() || slot < 0 || slot >= petSkillSlots) return;
    const PetSkillInfo& skill = pet().skills[slot];
    if (!skill.isOpen) {
        askAndWait(msg::petSkillSlotOpen, 0, pet().petId);
    } else if (skill.filled() && panel_) {
        discard(description_);
        description_ = makeSynopsisForm(skill.description);
        panel_->add(description_,
                    {.at = {panel_->width() + 10, panel_->height() - description_->height()}, .z = 10, .tag = 1});
    }
}

}  // namespace nimbo
