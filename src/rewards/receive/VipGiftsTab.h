#pragma once

#include <optional>
#include <vector>

#include "rewards/receive/RewardRecords.h"
#include "rewards/receive/RewardTab.h"

namespace nimbo {

class CellGrid;
class SkButton;

/// A VIP's daily draw: what it may give, what it gave, and the button that draws, or that shows a player without a
/// VIP level the VIP window. One goods is chosen over both grids.
class VipGiftsTab : public RewardTab {
public:
    explicit VipGiftsTab(GameRewardRecieve& window);

    void request() override;

    const std::vector<CommonGoodsInfo>& VipGiftViewVtr() const { return VipGiftViewVtr_; }
    const std::vector<CommonGoodsInfo>& VipGiftRewardVtr() const { return VipGiftRewardVtr_; }
    /// Each is null while the tab is not shown.
    CellGrid* giftGrid() const { return shown() ? gifts_ : nullptr; }
    CellGrid* rewardGrid() const { return shown() ? rewards_ : nullptr; }
    SkButton* drawButton() const { return shown() ? drawButton_ : nullptr; }

private:
    /// Whether today's draw is made, as the last view or draw said; unknown before the first view.
    enum class DrawState { unknown, open, made };

    void onGetVipGiftViewCallBack(const VipGiftView& view);
    void onGetVipGiftCallBack(const VipGiftDraw& draw);
    void makeVipGiftPanel();
    void upDateVipGiftTablePanel();
    void upDateVipRewardTablePanel();
    void upDateVipRewardBtn();
    void onSelectReChargeBtnCallBack();
    void onTapGoods(bool rewards, int index);

    std::vector<CommonGoodsInfo> VipGiftViewVtr_;
    std::vector<CommonGoodsInfo> VipGiftRewardVtr_;
    DrawState drawState_ = DrawState::unknown;
    CellGrid* gifts_ = nullptr;
    CellGrid* rewards_ = nullptr;
    SkButton* drawButton_ = nullptr;
};

}  // namespace nimbo
