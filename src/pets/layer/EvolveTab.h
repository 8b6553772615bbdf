#pragma once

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
    void forget() override;

    /// Sends the evolve command, as the button does.
    void evolve();

    GameAction* preview() const;
    Node* stars() const { return stars_; }
    Node* aptitudeForm() const { return form_; }
    SkLabelExtHTML* rateLabel() const { return rate_; }
    Sprite* stage() const { return stage_; }
    SkButton* evolveButton() const { return evolveButton_; }
    SkButton* autoBuyButton() const { return autoBuy_; }

private:
    void onGetPetEvolutionViewCallBack(const PetEvolutionView& view);
    void onGetPetEvolutionActionCallBack(const PetEvolved& evolved);
    /// The evolve command waits under its own id, and this reply, whole or not, is its answer.
    void evolveAnswered();
    void showPreview(int model);
    void showStars(int halfStars);
    void showGains(const std::array<int16_t, 4>* gains);

    Node* panel_ = nullptr;
    SkLabelExtHTML* rate_ = nullptr;
    Sprite* stage_ = nullptr;
    Node* stars_ = nullptr;
    Node* form_ = nullptr;
    SkButton* evolveButton_ = nullptr;
    SkButton* autoBuy_ = nullptr;
    Node* tick_ = nullptr;
};

/// Five stars, filled by half stars: 5 gives two and a half.
Node* makeEvolveStartForm(int halfStars);

}  // namespace nimbo
