#pragma once

#include <functional>

#include "core/data/Achievements.h"
#include "windows/AchievementsPanel.h"

namespace nimbo {

class Node;

/// The achievements as the character sheet keeps them: the model that the server's view and takes fill, and the
/// panels that show it while the tab is shown. A reply that comes while another tab is shown is stored, not drawn.
class AchievementsBook {
public:
    /// `canvas` gives the node to draw into while the tab is shown, and null while it is not.
    explicit AchievementsBook(std::function<Node*()> canvas);

    /// Asks for the view.
    void request();
    void onGetAchieveViewCallBack(const AchieveView& view);
    void onGetAchieveGetCallBack(const AchievementTaken& taken);
    /// Draws what is held into the canvas.
    void draw();
    void clear() { model_.clear(); }

    const Achievements& model() const { return model_; }
    /// Null while nothing is drawn.
    AchievementsPanel* panel() const;

private:
    void onAchieveRecieveCallBack(int32_t id);
    void onOneKeyToRecieveAllCallBack();

    std::function<Node*()> canvas_;
    Achievements model_;
    Weak<AchievementsPanel> panel_;
};

}  // namespace nimbo
