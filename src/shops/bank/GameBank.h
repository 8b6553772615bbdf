#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "shops/bank/BankRecords.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class DepositList;
class DepositPage;
class GameTableView;
class ScrollList;
class SkButton;
class SkLabelExtHTML;
class TabBar;
class WindowFrame;

/// The plans by kind, each kind by amount, lowest first. Knows no nodes.
class FundPlans {
public:
    FundPlans() = default;
    explicit FundPlans(std::vector<WithdrawingInfo> plans);

    /// Empty for a kind without plans.
    const std::vector<WithdrawingInfo>& ofKind(int kind) const;
    /// The first plan of each amount of the kind, by its index there.
    std::vector<int> amountChoices(int kind) const;
    /// The plans of the kind with the amount of that plan, by their indexes.
    std::vector<int> termChoices(int kind, int plan) const;
    /// The running deposits of those kinds, in that order.
    std::vector<WithdrawingInfo> running(std::initializer_list<int> kinds) const;
    /// A withdrawal: the deposit of kind 1 with that id is a plan again. False for an id of no such deposit.
    bool withdrawn(int16_t id);

private:
    std::map<int, std::vector<WithdrawingInfo>> byKind_;
};

/// The fund's two tabs, in the order of its bar.
enum class BankTab { deposit = 0, deposits = 1 };

/// The fund: deposit gold in a plan of a kind, amount and term, and see and withdraw the running deposits. The server
/// sends every figure and computes nothing the window shows; the opener asks for the view.
class GameBank : public Window, public TabHost<BankTab> {
public:
    using Tab = BankTab;
    /// The deposits kind that can be withdrawn.
    static constexpr int withdrawableKind = 1;

    GameBank();

    void gameInit() override;

    const FundPlans& plans() const { return plans_; }
    Tab tab() const { return currentTab(); }
    int subTab() const { return subTab_; }
    TabBar* tabs() const { return tabs_; }
    TabBar* subTabs() const { return subTabs_; }
    /// The options of the deposit page, each tagged with its plan's index; null elsewhere.
    GameTableView* amounts() const;
    GameTableView* terms() const;
    /// The plan that a deposit would take, or -1.
    int chosenPlan() const;
    SkLabelExtHTML* description() const;
    /// Null where the chosen plan is deposited already, or there is none.
    SkButton* depositButton() const;
    /// The list of the deposits tab; null on the other.
    ScrollList* deposits() const;
    /// The withdraw button of that row of the list, or null.
    SkButton* withdrawButton(int row) const;

private:
    void onGetFundViewCallBack(const FundView& view);
    void onGetFundBuyCallBack();
    void onGetFundSaleCallBack(const FundSale& sale);
    void showTab(int tab);
    void showSubTab(int subTab);
    void makeSignKidForm();
    /// The page of the tab and sub-tab shown, in place of the one before.
    void makeCommonForm();
    /// Each is null while the other page is shown.
    DepositPage* depositPage() const;
    DepositList* depositList() const;
    void onDepositCallback(int16_t plan);
    void onWithdrawingMoneyCallback(int16_t deposit);
    void onCloseBankCallback();

    FundPlans plans_;
    int subTab_ = 0;

    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* subTabPanel_ = nullptr;
    TabBar* subTabs_ = nullptr;
    Node* pageFrame_ = nullptr;
    /// A `DepositPage` or a `DepositList`.
    Node* page_ = nullptr;
};

}  // namespace nimbo
