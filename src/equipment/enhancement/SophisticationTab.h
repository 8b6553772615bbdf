#pragma once

#include <array>

#include "equipment/enhancement/EnhancementRecords.h"
#include "equipment/enhancement/ReinforcementTab.h"

namespace nimbo {

class SkLabelExtShadow;

/// Washes a piece's five attribute lines: a line is activated once, a wash rolls the unlocked ones anew, and the
/// player keeps the result by saving it. Locked lines keep their values.
class SophisticationTab : public ReinforcementTab {
public:
    static constexpr int washTag = 7, saveTag = 8;
    /// Children of a line's node.
    static constexpr int activateTag = 1, lockTag = 2;

    explicit SophisticationTab(Reinforcement& window);

    void build(Node& work, Node& actions) override;
    void request() override;
    void requestDetail(const CharmGoods& piece) override;
    void setBatchRenderDescription(int64_t value, int line) override;

    /// Null before a detail has drawn it.
    Node* line(int index) const;
    /// Of the five attribute lines: 0 not active, 1 unlocked, 2 locked.
    const std::array<int8_t, washLineCount>& lockStates() const { return lockStates_; }

private:
    enum Column { current, washed };

    void onEquipBaptizeDataCallBack(const BaptizeData& data);
    void onEquipBaptizeActiveCallBack(const ActivatedLine& activated);
    void onEquipBaptizeCallBack(const WashResult& result);
    void makeAttributeSophisticationForm(int line, const WashLine& value, Column column);
    void onActivebuttonCallback(int line, int button);
    void showLock(int line);
    void wash();
    void save();

    std::array<int8_t, washLineCount> lockStates_{};
    Node* lines_ = nullptr;
    std::array<SkLabelExtShadow*, 2> costs_{};
    float costMiddle_ = 0;
};

}  // namespace nimbo
