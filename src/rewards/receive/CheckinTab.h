#pragma once

#include <optional>

#include "rewards/receive/RewardRecords.h"
#include "rewards/receive/RewardTab.h"

namespace nimbo {

class CellGrid;

/// The month's check-in: a cell for each day, the signed ones stamped. The day after them signs while today's
/// sign-in waits; any other day that gives an item shows its details.
class CheckinTab : public RewardTab {
public:
    explicit CheckinTab(GameRewardRecieve& window);

    void request() override;

    const std::optional<RewardCheckinInfo>& info() const { return checkin_; }
    /// Null while the tab is not shown.
    CellGrid* grid() const { return shown() ? grid_ : nullptr; }
    SkLabelExtHTML* title() const { return shown() ? title_ : nullptr; }

private:
    void onGetSignViewCallBack(const RewardCheckinInfo& info);
    void onGetSignGetCallBack(const SignedDays& signedDays);
    void makeCheckinPanel();
    void updateCheckinNode();
    void updateCheckinTable();
    void onTapDay(int cell);

    std::optional<RewardCheckinInfo> checkin_;
    SkLabelExtHTML* title_ = nullptr;
    CellGrid* grid_ = nullptr;
};

}  // namespace nimbo
