#pragma once

#include "core/data/Achievements.h"
#include "windows/Window.h"

namespace nimbo {

class AchievementsPanel;
class WindowFrame;

/// The achievements in a window of their own: the six types folding their sub-categories, the bonus to the most life
/// gained of what all of them give, and the achievements of the sub-category chosen, each taken by a tap once
/// finished. It asks for nothing itself: whoever opens it asks for the view.
class GameAchievement : public Window {
public:
    GameAchievement();

    void gameInit() override;

    const Achievements& model() const { return model_; }
    AchievementsPanel* panel() const { return panel_; }

private:
    void onGetAchieveViewCallBack(const AchieveView& view);
    void onGetAchieveGetCallBack(const AchievementTaken& taken);
    void onAchieveRecieveCallBack(int32_t id) const;
    void drawPanels();

    Achievements model_;
    WindowFrame* frame_ = nullptr;
    AchievementsPanel* panel_ = nullptr;
};

}  // namespace nimbo
