#pragma once

#include <array>

#include "equipment/enhancement/EnhancementRecords.h"
#include "equipment/enhancement/ReinforcementTab.h"

namespace nimbo {

class SkLabelExtHTML;
class TextLabel;

/// Raises a piece's refine level with refining stones, once or in a run up to a chosen target.
class RefineTab : public ReinforcementTab {
public:
    static constexpr int buyStoneTag = 2, autoRefineTag = 3, refineTag = 4;
    static constexpr int starCount = 10;
    /// The refine levels that the target chooser offers.
    static constexpr std::array<int, 3> targets{4, 7, 10};

    explicit RefineTab(Reinforcement& window);

    void build(Node& work, Node& actions) override;
    void request() override;
    void requestDetail(const CharmGoods& piece) override;

    int target() const;
    /// The stars lit, in the order in which they light.
    int litStars() const;
    const std::string& targetText() const;

private:
    void onEquipRefineDataCallBack(const RefineData& data);
    void onEquipRefineCallBack(const RefineResult& result);
    void stopRefining();
    void showDetail(const RefineData& detail);
    void changeTarget(int step);
    void refine(int mode);
    void sendRefine(int mode);
    void buyStone();
    void loadRefineDescriptionData(const RefineData& detail);

    Node* makeRefineLevelForm();
    void resetRefineLevelForm(int level);

    /// The chosen target, an index into `targets`, kept from one showing of the tab to the next.
    int refineLv_ = 0;
    Node* stars_ = nullptr;
    TextLabel* targetLabel_ = nullptr;
    SkLabelExtHTML* stoneName_ = nullptr;
    SkLabelExtHTML* rate_ = nullptr;
};

}  // namespace nimbo
