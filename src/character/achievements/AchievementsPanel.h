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
    int type = 0;
    int32_t functiontype = 0;
};

/// The achievements tab's content: on the left the six types, each folding its sub-categories; at the top right the
/// bonus gained so far and the button that takes every finished one; at the bottom right the achievements of the
/// chosen sub-category. It draws from the model it is given and keeps no data of its own.
class AchievementsPanel : public Node {
public:
    struct Actions {
        std::function<void(int32_t id)> take;
        std::function<void()> takeAll;
    };

    AchievementsPanel(const Achievements& model, Size size, Actions actions);

    /// Every type unfolded, and the first sub-category of the first type chosen.
    void showAll();
    void locateFocusWithTypeAndSelect(AchievementFocus focus);
    /// After a take: the marks, the counts, the bar and the one row.
    void updateRecieveNum(int32_t id, Achievements::Place place);

    AchievementFocus focus() const { return focus_; }
    ScrollList& types() const { return *types_; }
    /// Of the sub-category shown; null before one is.
    ScrollList* details() const { return details_; }
    AchievementRow* row(int32_t id) const;
    Gauge& bar() const { return *bar_; }
    SkButton& takeAllButton() const { return *takeAll_; }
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
    AchievementFocus focus_;
    std::array<bool, achieveTypeCount> unfolded_{};
    ScrollList* types_ = nullptr;
    ScrollList* details_ = nullptr;
    std::vector<int32_t> detailIds_;  ///< Of the rows of the details, top down.
    Node* detailNode_ = nullptr;
    Gauge* bar_ = nullptr;
    SkButton* takeAll_ = nullptr;
};

}  // namespace nimbo
