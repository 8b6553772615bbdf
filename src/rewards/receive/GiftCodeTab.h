#pragma once

#include <cstddef>

#include "rewards/receive/RewardTab.h"

namespace nimbo {

class SkButton;
class SkTextFieldExt;

/// A gift code, typed and sent as it stands; the gift comes as the server's word elsewhere.
class GiftCodeTab : public RewardTab {
public:
    explicit GiftCodeTab(GameRewardRecieve& window) : RewardTab(window, RewardsTab::giftCode) {}

    /// Nothing is asked for: the tab only draws its field.
    void request() override;

    /// Each is null while the tab is not shown.
    SkTextFieldExt* field() const { return shown() ? field_ : nullptr; }
    SkButton* button() const { return shown() ? button_ : nullptr; }
    Node* tip() const { return shown() ? tip_ : nullptr; }

private:
    void onSelectReceiveGiftBtnCallBack();

    SkTextFieldExt* field_ = nullptr;
    SkButton* button_ = nullptr;
    Node* tip_ = nullptr;
};

}  // namespace nimbo
