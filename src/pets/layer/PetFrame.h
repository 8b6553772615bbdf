#pragma once

#include <array>
#include <functional>

#include "engine/scene/Node.h"
#include "pets/PetRecords.h"

namespace nimbo {

class Gauge;
class SkButton;

/// The buttons of the pet window's frame.
enum class PetFrameButton {
    attributes = 0,
    fusion = 1,
    skills = 2,
    cultivation = 3,
    training = 4,
    evolution = 5,
    qualityUp = 6,
    food = 7,
    recall = 8,
};
inline constexpr int petFrameButtonCount = 9;

/// The right panel of the pet window: the pet's model with its name, level and quality, the frames of its skills,
/// its experience and happiness with the buttons under them, and the area that the fusion tab shows in their place.
/// A tab that takes the whole panel removes it, and its nodes go with it.
class PetFrame : public Node {
public:
    PetFrame(const MemberOfPet& pet, std::function<void(PetFrameButton)> onButton);

    /// Everything that the frame shows of the pet.
    void refresh(const MemberOfPet& pet);
    void showLevel(int level);
    void showExperience(int percent);
    void showHappiness(int percent);
    /// The recall button is greyed out while the pet rests.
    void showState(PetState state);
    /// Puts the model in the model box in place of the one there.
    void showModel(int model);
    /// The fusion tab's area in place of the bars and the buttons, or these back.
    void showFusion(bool shown);

    SkButton* button(PetFrameButton which) const { return buttons_[static_cast<int>(which)]; }
    Gauge* expBar() const { return expBar_; }
    Gauge* happinessBar() const { return happinessBar_; }
    Node* modelBox() const { return modelBox_; }
    Node& fusionNode() const { return *fusionNode_; }

private:
    Node* makeModelBox(const MemberOfPet& pet);
    void drawQualityBadge(int quality);

    Node* attributeNode_ = nullptr;
    Node* fusionNode_ = nullptr;
    Node* modelBox_ = nullptr;
    Node* nameStrip_ = nullptr;
    Gauge* expBar_ = nullptr;
    Gauge* happinessBar_ = nullptr;
    std::array<SkButton*, petFrameButtonCount> buttons_{};
};

}  // namespace nimbo
