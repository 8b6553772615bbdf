#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/data/Achievements.h"
#include "engine/scene/Node.h"

namespace nimbo {

class AchievementRow;
class Gauge;
class ScrollList;
class SkButton;

/// Which sub-category the panels show.
struct AchievementFocus {
    static constexpr int32_t none = -1;

    int type = 0;
    int32_t functiontype = 0;
};

/// What the character sheet's panels show beside what the achievements window's do.
struct AchievementsPanelOptions {
    /// How many are ready to take in each type and sub-category, and a mark on those taken in full.
    bool counts = true;
    /// The button that takes every finished one, beside the bonus.
    bool takeAll = true;
    /// Folding the type of the chosen sub-category lets the choice go: unfolded again, none is marked.
    bool foldForgetsChoice = false;
};

/// Achievements in three panels: on the left the six types, each folding its sub-categories; at the top right the
/// bonus gained so far; at the bottom right the achievements of the chosen sub-category. It draws from the model it is
/// given and keeps no data of its own. The panels fill its height, less 10 points above and below.
class AchievementsPanel : public Node {
public:
    struct Actions {
        std::function<void(int32_t id)> take;
        std::function<void()> takeAll;
    };

    AchievementsPanel(const Achievements& model, Size size, Actions actions, AchievementsPanelOptions options = {});

    /// Every type unfolded, and the first sub-category of the first type chosen.
    void showAll();
    void locateFocusWithTypeAndSelect(AchievementFocus focus);
    /// After a take: the marks, the counts, the bar and the one row.
    void updateRecieveNum(int32_t id, Achievements::Place place);

    /// The sub-category marked on the left; its functiontype is `none` once the choice has gone.
    AchievementFocus focus() const { return focus_; }
    /// The sub-category listed on the right.
    AchievementFocus shown() const { return shown_; }
    ScrollList& types() const { return *types_; }
    /// Of the sub-category shown; null before one is.
    ScrollList* details() const { return details_; }
    AchievementRow* row(int32_t id) const;
    Gauge& bar() const { return *bar_; }
    /// Null without the option.
    SkButton* takeAllButton() const { return takeAll_; }
    /// The fold button of a type.
    SkButton* foldButton(int type) const;
    /// The row of a sub-category in the list on the left; null while its type is folded.
    Node* subCategory(int type, int32_t functiontype) const;
    bool unfolded(int type) const { return unfolded_[static_cast<size_t>(type)]; }

private:
    void makeAchieveLeftPanel();
    Node* getAchieveTableCellNode(int type);
    void fold(int type);
    void makeRightUpPanel();
    void updateRightUpPanel();
    void makeAchieveRightDownPanel();

    const Achievements& model_;
    Actions actions_;
    AchievementsPanelOptions options_;
    Size left_, topRight_, bottomRight_;
    Point topRightAt_;
    AchievementFocus focus_;
    AchievementFocus shown_;
    std::array<bool, achieveTypeCount> unfolded_{};
    ScrollList* types_ = nullptr;
    ScrollList* details_ = nullptr;
    std::vector<int32_t> detailIds_;  ///< Of the rows of the details, top down.
    Node* detailNode_ = nullptr;
    Gauge* bar_ = nullptr;
    SkButton* takeAll_ = nullptr;
};

}  // namespace nimbo
