#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"
#include "shops/bank/GameBank.h"

namespace nimbo {

class ScrollList;
class SkButton;

/// The fund's list of running deposits under their column titles, with a withdraw button on each row of the
/// deposits that can be withdrawn. The window builds it anew for each view, and its nodes go with it.
class DepositList : public Node {
public:
    DepositList(const FundPlans& plans, bool withButtons, std::function<void(int16_t deposit)> withdraw);

    ScrollList& rows() const { return *deposits_; }
    /// The withdraw button of that row, or null.
    SkButton* withdrawButton(int row) const;

private:
    Node* makeWithdrawingLabelForm(bool withGain);
    Node* makeWithdrawingOptionForm(const WithdrawingInfo& deposit, bool withButton, bool withLine);

    std::function<void(int16_t)> withdraw_;
    ScrollList* deposits_ = nullptr;
};

}  // namespace nimbo
