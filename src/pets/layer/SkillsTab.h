#pragma once

#include "pets/layer/PetLayerRecords.h"
#include "pets/layer/PetTab.h"
#include "pets/layer/SkillsPanel.h"

namespace nimbo {

class ScrollList;

/// The pet's five skill slots: a closed one is asked to open, a skill tells what it does.
class SkillsTab : public PetTab {
public:
    explicit SkillsTab(GamePetLayer& layer);

    void request() override;

    /// As a tap on that slot's row does.
    void touchSlot(int slot);
    ScrollList* list() const { return panel_ ? &panel_->list() : nullptr; }
    /// The description of the skill touched last, or null.
    Node* description() const { return panel_ ? panel_->description() : nullptr; }

private:
    void onSlotsOpened(const PetSkillSlotsOpened& opened);
    void onSkills(const PetSkillBlock& block);
    void drawRows();

    Weak<SkillsPanel> panel_;
};

}  // namespace nimbo
