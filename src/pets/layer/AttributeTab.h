#pragma once

#include "pets/PetRecords.h"
#include "pets/layer/PetTab.h"

namespace nimbo {

class SkButton;

/// The pet's attributes in two sections, each with one of the two ways of sending it out at its head.
class AttributeTab : public PetTab {
public:
    explicit AttributeTab(GamePetLayer& layer) : PetTab(layer, PetTabId::attributes) {}

    void request() override;

    /// After the pet's state has changed: the way it is out cannot be chosen again.
    void showState();
    SkButton* guardButton() const { return guard_; }
    SkButton* fightButton() const { return fight_; }

private:
    SkButton* addDeployButton(Node& panel, int caption, int disabledCaption, float y, PetState state);

    Weak<SkButton> guard_;
    Weak<SkButton> fight_;
};

}  // namespace nimbo
