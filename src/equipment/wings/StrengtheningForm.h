#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "equipment/wings/WingsRecords.h"

namespace nimbo {

class PagedGrid;
class PerfectionStars;
class SkButton;
class SkLabelExtHTML;
class Sprite;

/// What the strengthening tab draws in the wings window's content: the row of wings, the two stages with the life
/// that each gives, the perfection, what the next strengthening costs, and its buttons. It is built anew each time the
/// tab is shown, and its nodes go with it.
class StrengtheningForm : public Node {
public:
    struct Actions {
        std::function<void(int)> choose;
        std::function<void()> strengthen;
        std::function<void()> flipAutoUse;
    };

    StrengtheningForm(Size size, int cellsPerPage, bool autoUse, Actions actions);

    void showData(const WingsData& data);
    /// The wings in whole pages, the cells past the last empty.
    void showWings(const std::vector<WingsInfo>& wings, int cellsPerPage);
    void showAutoUse(bool on);

    PagedGrid& list() const { return *list_; }
    PerfectionStars& stars() const { return *stars_; }
    SkLabelExtHTML* stageLabel(int side) const { return stageLabels_[side]; }
    SkLabelExtHTML* attributeLine(int side, int line) const { return lines_[side][line]; }
    SkLabelExtHTML& costLabel() const { return *cost_; }
    SkLabelExtHTML& levelLimitLabel() const { return *levelLimit_; }
    SkLabelExtHTML& expLabel() const { return *exp_; }
    SkButton& strengthenButton() const { return *strengthenButton_; }
    SkButton& autoUseOption() const { return *autoUse_; }

private:
    Node* makeCommonIntensifyAttributionForm();

    float labelsTop_ = 0;  ///< Where the stars and the labels under them begin.
    PagedGrid* list_ = nullptr;
    std::array<SkLabelExtHTML*, 2> stageLabels_{};
    std::array<std::array<SkLabelExtHTML*, 4>, 2> lines_{};
    PerfectionStars* stars_ = nullptr;
    SkLabelExtHTML* cost_ = nullptr;
    SkLabelExtHTML* levelLimit_ = nullptr;
    SkLabelExtHTML* exp_ = nullptr;
    SkButton* strengthenButton_ = nullptr;
    SkButton* autoUse_ = nullptr;
    Sprite* autoUseBox_ = nullptr;
};

}  // namespace nimbo
