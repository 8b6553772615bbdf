#pragma once

#include <vector>

#include "rewards/receive/RewardRecords.h"
#include "rewards/receive/RewardTab.h"

namespace nimbo {

class GameTableView;
class SkButton;
class SoTableView;

/// The gifts for reaching a level, one row each with its goods and a button that takes it once the level is reached.
class LevelGiftsTab : public RewardTab {
public:
    explicit LevelGiftsTab(GameRewardRecieve& window);

    void request() override;

    const std::vector<GiftLevelInfo>& GiftLevelVtr() const { return GiftLevelVtr_; }
    /// Each is null while the tab is not shown, or past the gifts; a gift is known by its place in `GiftLevelVtr`.
    SoTableView* list() const { return shown() ? list_ : nullptr; }
    Node* levelRow(int gift) const;
    SkButton* levelButton(int gift) const;
    GameTableView* levelGoods(int gift) const;

private:
    /// A row's nodes, beside it rather than in its tags.
    struct GiftRow {
        Node* row = nullptr;
        GameTableView* goods = nullptr;
        SkButton* receive = nullptr;
    };

    void onGetGiftLevelCallBack(const LevelGifts& gifts);
    void onGetGiftLevelGetCallBack(const TakenGift& taken);
    void makeLevelUpGiftPanel();
    GiftRow getLevelUpTableCellNode(const GiftLevelInfo* gift, int index);
    void updateLevelUpGiftTablePanel();
    const GiftRow* rowOf(int gift) const;

    std::vector<GiftLevelInfo> GiftLevelVtr_;
    SoTableView* list_ = nullptr;
    std::vector<GiftRow> rows_;
};

}  // namespace nimbo
