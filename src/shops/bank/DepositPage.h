#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "shops/bank/GameBank.h"

namespace nimbo {

class GameTableView;
class SkButton;
class SkLabelExtHTML;

/// The fund's deposit page for one kind of plan: the amounts and the terms to choose from, the chosen plan's
/// description and its deposit button. The window builds it anew for each kind and each view, and its nodes go with
/// it.
class DepositPage : public Node {
public:
    /// `plans` outlives the page.
    DepositPage(const FundPlans& plans, int kind, std::function<void(int16_t plan)> deposit);

    /// The options, each tagged with its plan's index; null for a kind without plans.
    GameTableView* amounts() const { return amounts_; }
    GameTableView* terms() const { return terms_; }
    /// The plan that a deposit would take, or -1.
    int chosenPlan() const { return chosenPlan_; }
    SkLabelExtHTML* description() const { return description_; }
    /// Null where the chosen plan is deposited already, or there is none.
    SkButton* depositButton() const { return depositButton_; }

private:
    Node* makeSaveTemplateForm();
    Node* makeSaveInfomationForm();
    GameTableView* makeOptionTable(const std::vector<int>& plans, bool amounts, int ticked);
    GameTableView* replaceOptions(GameTableView* old, const std::vector<int>& plans, bool amounts, int ticked);
    void pickAmount(int plan);
    void pickTerm(int plan);
    void choosePlan(int plan);

    const FundPlans& plans_;
    int kind_ = 0;
    std::function<void(int16_t)> deposit_;
    int chosenPlan_ = -1;
    GameTableView* amounts_ = nullptr;
    GameTableView* terms_ = nullptr;
    Node* descriptionBox_ = nullptr;
    SkLabelExtHTML* description_ = nullptr;
    SkButton* depositButton_ = nullptr;
};

}  // namespace nimbo
