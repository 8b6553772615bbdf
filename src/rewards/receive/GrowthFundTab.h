#pragma once

#include <optional>
#include <vector>

#include "rewards/receive/RewardRecords.h"
#include "rewards/receive/RewardTab.h"

namespace nimbo {

class ScrollList;
class SkButton;

/// The growth fund: bought once for its price, it pays an amount at each level that the player reaches.
class GrowthFundTab : public RewardTab {
public:
    explicit GrowthFundTab(GameRewardRecieve& window);

    void request() override;

    const std::optional<GrowupFundInfo>& info() const { return fund_; }
    /// Each is null while the tab is not shown, or past the rows.
    SkButton* buyButton() const { return shown() ? buy_ : nullptr; }
    ScrollList* list() const { return shown() ? list_ : nullptr; }
    SkButton* fundButton(int row) const;

private:
    void onGetFundLevelCallBack(const GrowupFundInfo& fund);
    void onGetFundLevelGetCallBack(const PaidFundLevel& paid);
    void makeGrowupFundsPanel();
    Node* getGrowupTableNode(const FundLevelInfo* level, int row);
    void updateGrowupTitleIcon();
    void updateGrowupTablePanel();
    void updateGrowupTableNodeWith(int row);

    std::optional<GrowupFundInfo> fund_;
    Node* title_ = nullptr;
    Node* priceCell_ = nullptr;
    SkButton* buy_ = nullptr;
    ScrollList* list_ = nullptr;
    std::vector<SkButton*> receive_;
};

}  // namespace nimbo
