#pragma once

#include <vector>

#include "pets/PetRecords.h"
#include "pets/layer/PetTab.h"

namespace nimbo {

class FusionSkills;
class ScrollList;
class SkButton;

/// Fuses the pet with another of the player's pets, which is given up. The other pets are listed as they were when the
/// tab opened; the one chosen shows its skills under the pet, beside the fusion button.
class FusionTab : public PetTab {
public:
    explicit FusionTab(GamePetLayer& layer);

    void request() override;

    /// As a tap on that row of the list does.
    void choose(int row);
    int32_t getChoicePet() const { return choicePet_; }
    const std::vector<PetSkillInfo>& partnerSkills() const { return partnerSkills_; }
    const std::vector<MemberOfPet>& partners() const { return partners_; }

    ScrollList* list() const { return list_; }
    SkButton* fusionButton() const;
    /// Where the partner's skills are shown.
    Node* skillArea() const;

private:
    void onFusionButtonCallBack();
    /// The partner is gone: the window closes as its close button does, and the list it asks for shows the pet fused.
    void onGetPetFusionCallBack();

    std::vector<MemberOfPet> partners_;
    std::vector<PetSkillInfo> partnerSkills_;
    /// 0 until a partner is chosen.
    int32_t choicePet_ = 0;
    Weak<ScrollList> list_;
    Weak<FusionSkills> skills_;
};

/// A skill's icon on its frame, the lock for a closed slot, and the tick when it is chosen.
Node* getPetSkillOne(const PetSkillInfo* skill, bool selected);

}  // namespace nimbo
