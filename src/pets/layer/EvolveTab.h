#pragma once

#include "pets/layer/EvolvePanel.h"
#include "pets/layer/PetTab.h"

namespace nimbo {

class GameAction;
class SkButton;
class SkLabelExtHTML;
class Sprite;
struct PetEvolutionView;
struct PetEvolved;

/// Evolves the pet into its next form: the form it would take, its stage and stars, the chance and what the aptitudes
/// gain. The server answers the evolve command with the evolved pet.
class EvolveTab : public PetTab {
public:
    explicit EvolveTab(GamePetLayer& layer);

    void request() override;

    /// Sends the evolve command, as the button does.
    void evolve();

    /// Null while the tab is not shown.
    EvolvePanel* panel() const { return panel_; }
    GameAction* preview() const;
    Node* stars() const { return panel_ ? panel_->stars() : nullptr; }
    Node* aptitudeForm() const { return panel_ ? panel_->aptitudeForm() : nullptr; }
    SkLabelExtHTML* rateLabel() const { return panel_ ? panel_->rateLabel() : nullptr; }
    Sprite* stage() const { return panel_ ? panel_->stage() : nullptr; }
    SkButton* evolveButton() const { return panel_ ? panel_->evolveButton() : nullptr; }
    SkButton* autoBuyButton() const { return panel_ ? panel_->autoBuyButton() : nullptr; }

private:
    void onGetPetEvolutionViewCallBack(const PetEvolutionView& view);
    void onGetPetEvolutionActionCallBack(const PetEvolved& evolved);
    /// The evolve command waits under its own id, and this reply, whole or not, is its answer.
    void evolveAnswered();

    Weak<EvolvePanel> panel_;
};

}  // namespace nimbo
