#pragma once

#include "core/wire/Outcome.h"
#include "equipment/enhancement/EnhancementRecords.h"
#include "equipment/enhancement/ReinforcementTab.h"

namespace nimbo {

class SkButton;
class SkLabelExtHTML;

/// Moves the growth of an old piece (its levels and washed lines) to a new one, for an inherit scroll. The player
/// chooses the old piece and then the new one through the choice form; the server then shows what would move.
class InheritTab : public ReinforcementTab {
public:
    static constexpr int inheritTag = 10;

    explicit InheritTab(Reinforcement& window);

    void build(Node& work, Node& actions) override;
    void request() override;
    void requestDetail(const CharmGoods&) override {}
    void setBatchRenderDescription(int64_t value, int line) override;
    void clearDescription() override;
    bool switchOn() const override { return withGold_; }

    /// The choice form's choose button.
    void choose(const CharmGoods& record);
    /// The preview, empty before one has come.
    SkLabelExtHTML* preview() const { return preview_; }

private:
    void onEquipInheritDataCallBack(const InheritData& data);
    void onEquipInheritCallBack(const Outcome& result);
    void flipGold();
    void inherit();

    /// Gold pays for the scrolls that are lacking.
    bool withGold_ = false;
    SkButton* gold_ = nullptr;
    SkLabelExtHTML* scrolls_ = nullptr;
    SkLabelExtHTML* preview_ = nullptr;
};

}  // namespace nimbo
