#pragma once

#include <array>
#include <vector>

#include "pets/PetRecords.h"
#include "pets/layer/PetFrame.h"
#include "pets/layer/PetTab.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class Gauge;
class GamePetLayerExt;
class SkButton;
struct PetDeployed;
struct PetFed;
struct PetTrained;

/// The pet window, over the handbook: one of the player's pets on the right, with its model, name, level, quality,
/// experience and happiness and the buttons that train, feed and recall it; on the left the tab chosen. It works on a
/// copy of its pet, into which its replies write; closing it asks for the pet list again, which the handbook redraws.
class GamePetLayer : public Window, public TabHost<PetTabId, PetTab> {
public:
    using FrameButton = PetFrameButton;
    static constexpr int frameButtonCount = petFrameButtonCount;
    static constexpr int foodPickerTag = 10;
    static constexpr Size leftPanelSize{135, 300};
    static constexpr Size rightPanelSize{284, 300};

    explicit GamePetLayer(const MemberOfPet& pet);
    ~GamePetLayer() override;

    void gameInit() override;

    const MemberOfPet& getCurPet() const { return pet_; }
    MemberOfPet& pet() { return pet_; }
    /// Shows that tab, as its button does.
    void switchNode(PetTabId tab);

    /// A cultivation's result is shown and neither kept nor dropped: the window stays, and asks.
    bool getCultivate() const { return cultivate_; }
    void setCultivate(bool pending) { cultivate_ = pending; }
    /// The auto-buy tick that the evolution and quality-up tabs share; every tab switch clears it.
    bool getAutoBuy() const { return autoBuy_; }
    /// As a tap on a tab's auto-buy box does: turns the tick over and shows it on that box.
    void toggleAutoBuy(Node* tick);

    /// Closes as the close button does: asks first when a cultivation waits, else asks for the pet list and goes.
    void onCloseLeftBackCallback();
    /// The handbook has a new pet list: the window takes its pet's new record, or goes when the pet has.
    void petListChanged(const std::vector<MemberOfPet>& pets);
    /// The pets of the handbook's list.
    std::vector<MemberOfPet> handbookPets() const;
    /// The food picker, as its button opens it.
    GamePetLayerExt* openFoodPicker();
    GamePetLayerExt* foodPicker() const;

    Node& rightPanel() const { return *rightPanel_; }
    /// The lower area of the right panel that the fusion tab shows; hidden otherwise.
    Node& fusionNode() const { return frame()->fusionNode(); }
    /// The pet's frame on the right panel; null once the quality-up tab has taken the panel.
    PetFrame* frame() const;
    SkButton* frameButton(FrameButton which) const;
    /// The close button of what stands on the right panel, the frame or the quality-up tab's panel.
    SkButton* closeButton() const;
    Gauge* expBar() const { return frame() ? frame()->expBar() : nullptr; }
    Gauge* happinessBar() const { return frame() ? frame()->happinessBar() : nullptr; }
    Node* modelBox() const { return frame() ? frame()->modelBox() : nullptr; }
    /// A close button for the panel on the right, placed as the frame's.
    SkButton* addCloseButton(Node& panel);
    /// Puts the model in the model box in place of the one there.
    void showModel(int model);
    /// The fusion and quality-up tabs take the frame's buttons away: this one, under their list, brings them back.
    SkButton* addReturnButton(Node& content);
    /// Null while the tab shown has none.
    SkButton* returnButton() const;

private:
    void buildRightPanel();
    /// Gives the frame back its nodes after a tab that took them.
    void restoreFrame();
    void refreshFrame();
    void reportToGuide();

    void onButtonCallback(FrameButton which);
    void getCultivatePopUp();
    void onTrained(const PetTrained& trained);
    void onFed(const PetFed& fed);
    void onDeployed(const PetDeployed& deployed);

    MemberOfPet pet_;
    bool cultivate_ = false;
    bool autoBuy_ = false;

    /// Holds the frame, or the panel that the quality-up tab puts in its place; each goes whole with its buttons.
    Node* rightPanel_ = nullptr;
};

}  // namespace nimbo
