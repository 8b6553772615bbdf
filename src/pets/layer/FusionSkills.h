#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "pets/PetRecords.h"

namespace nimbo {

class ScrollView;
class SkButton;

/// The area under the pet that the fusion tab fills: the skills of the partner chosen, and the fusion button beside
/// them, which waits for a partner. The tab builds it each time it is shown, and its nodes go with it.
class FusionSkills : public Node {
public:
    FusionSkills(Size size, std::function<void()> fuse);

    /// The partner's skills in place of the ones shown, and the button ready.
    void show(const std::vector<PetSkillInfo>& skills);

    Node& skillArea() const;
    SkButton& fusionButton() const { return *fusionButton_; }

private:
    ScrollView* skillView_ = nullptr;
    SkButton* fusionButton_ = nullptr;
};

}  // namespace nimbo
