#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"

namespace nimbo {

class GameAction;
class SkButton;
class SkLabelExtHTML;
class Sprite;

/// What the evolve tab draws in the pet window's content: the form that the pet would take, its stage and stars, the
/// chance, what the aptitudes gain, the evolve button and the auto-buy tick. It is built anew each time the tab is
/// shown, and its nodes go with it.
class EvolvePanel : public Node {
public:
    struct Actions {
        std::function<void()> evolve;
        /// Given the tick, which shows whether auto-buy is on.
        std::function<void(Node* tick)> flipAutoBuy;
    };

    EvolvePanel(Size size, const std::array<int16_t, 4>& aptitudes, bool autoBuy, Actions actions);

    /// Null until a model is shown.
    GameAction* preview() const;
    void showPreview(int model);
    /// Hidden for a stage without a picture.
    void showStage(int stage);
    void showStars(int halfStars);
    /// The aptitudes, with what each gains when `gains` is given.
    void showGains(const std::array<int16_t, 4>& aptitudes, const std::array<int16_t, 4>* gains);
    void showRate(int rate);

    Node* stars() const { return stars_; }
    Node* aptitudeForm() const { return form_; }
    SkLabelExtHTML* rateLabel() const { return rate_; }
    Sprite* stage() const { return stage_; }
    SkButton* evolveButton() const { return evolveButton_; }
    SkButton* autoBuyButton() const { return autoBuy_; }

private:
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
