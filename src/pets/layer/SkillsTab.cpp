/*
 * Writes the server's skill replies into the pet's record and redraws the rows from it. Each reply
 * changes the record first, so one that comes while the tab is hidden still counts at the next
 * request. A tap on a closed slot changes nothing by itself: the row opens when the reply arrives.
 */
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
    Node& content = this->content();
    panel_ = content.add(make<SkillsPanel>(content.size(), [this](int slot) { touchSlot(slot); }));
    drawRows();
}

void SkillsTab::drawRows() {
    // Replies can come while the tab is hidden or its panel is gone; the drawing is skipped then,
    // not the update.
    if (!shown() || !panel_) return;
    panel_->showSkills(pet().skills);
}

void SkillsTab::touchSlot(int slot) {
    if (!shown() || slot < 0 || slot >= petSkillSlots) return;
    const PetSkillInfo& skill = pet().skills[slot];
    if (!skill.isOpen) {
        // The slot's index is not sent: the reply brings a count, and openSkillSlots applies that.
        askAndWait(msg::petSkillSlotOpen, 0, pet().petId);
    } else if (skill.filled() && panel_) {
        panel_->describe(skill.description);
    }
}

}  // namespace nimbo
