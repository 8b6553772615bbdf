#pragma once

#include <array>

#include "equipment/enhancement/EnhancementRecords.h"
#include "equipment/enhancement/ReinforcementTab.h"

namespace nimbo {

class SkLabelExtHTML;

/// Raises a piece's enhancement level for silver, with the chance that the server names.
class IntensifyTab : public ReinforcementTab {
public:
    static constexpr int intensifyTag = 0, secondModeTag = 1;
    static constexpr int lineCount = 5;

    explicit IntensifyTab(Reinforcement& window);

    void build(Node& work, Node& actions) override;
    void request() override;
    void requestDetail(const CharmGoods& piece) override;
    void setBatchRenderDescription(int64_t value, int line) override;
    void clearDescription() override;
    bool switchOn() const override { return autoUse_; }

private:
    void onEquipLvupDataCallBack(const LevelUpData& data);
    void onEquipLvupCallBack(const LevelUpResult& result);
    void showDetail(const LevelUpData& detail);
    void flipAutoUse();
    void intensify(bool secondMode);
    void showLevels();

    /// Blessing stones are used as they are needed.
    bool autoUse_ = false;
    SkButton* autoUseSwitch_ = nullptr;
    std::array<SkLabelExtHTML*, lineCount> lines_{};
};

}  // namespace nimbo
