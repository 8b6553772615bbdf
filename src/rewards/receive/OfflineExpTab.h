#pragma once

#include <array>
#include <optional>

#include "core/wire/Outcome.h"
#include "rewards/receive/RewardRecords.h"
#include "rewards/receive/RewardTab.h"

namespace nimbo {

class SkButton;

/// The experience earned offline, offered once at one, two or four times its amount.
class OfflineExpTab : public RewardTab {
public:
    static constexpr int options = 3;

    explicit OfflineExpTab(GameRewardRecieve& window);

    void request() override;

    const std::optional<OfflineExpInfo>& info() const { return offline_; }
    /// Each is null while the tab is not shown.
    Node* panel() const { return shown() ? &content() : nullptr; }
    SkButton* offlineButton(int option) const;

private:
    struct OptionRow {
        SkLabelExtHTML* amount = nullptr;
        SkButton* take = nullptr;
    };

    void onGetOfflineExpCallBack(const OfflineExpInfo& offline);
    /// Whether the offline experience has been handed out.
    void onGetOfflineExpGetCallBack(const Outcome& claim);
    void makeOfflineExpPanel();
    Node* getOfflineExpCellNode(int option);
    void updateOfflineExpPanel();

    std::optional<OfflineExpInfo> offline_;
    SkLabelExtHTML* minutes_ = nullptr;
    std::array<OptionRow, options> rows_{};
};

}  // namespace nimbo
