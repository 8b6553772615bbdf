#pragma once

#include "core/wire/Outcome.h"
#include "equipment/enhancement/EnhancementRecords.h"
#include "equipment/enhancement/ReinforcementTab.h"

namespace nimbo {

class SkButton;
class SkLabelExtHTML;

/// The compound tab, which makes a better piece of the chosen one, and the deity tab, which raises its quality: both
/// from the materials that the server lists, of which the missing ones can be bought for gold in one step.
class CompoundTab : public ReinforcementTab {
public:
    static constexpr int buyTag = 5, compoundTag = 6, qualityUpTag = 11, deityBuyTag = 12;
    static constexpr int materialCells = 3;

    explicit CompoundTab(Reinforcement& window);

    void build(Node& work, Node& actions) override;
    void request() override;
    void requestDetail(const CharmGoods& piece) override;
    void clearDescription() override;
    bool switchOn() const override { return protects_; }

    /// The gold that buying every missing material takes.
    int64_t totalGold() const { return total_; }

private:
    bool deity() const;
    void onEquipSyntheticDataCallBack(const SynthesisData& data);
    void onEquipSyntheticCallBack(const Outcome& result);
    void onEquipQualityUpCallBack(const Outcome& result);
    void showDetail(const SynthesisData& detail);
    void loadCompoundDescriptionData(int64_t total);
    void flipProtection();
    void operate();
    void buyMissing();

    /// The piece keeps its enhancement level through the compound.
    bool protects_ = false;
    SkButton* protection_ = nullptr;
    SkLabelExtHTML* totalLabel_ = nullptr;
    int64_t total_ = 0;
};

}  // namespace nimbo
