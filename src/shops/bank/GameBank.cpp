/*
 * Runs the fund window: it keeps the plans from the server's view, grouped by kind, and shows them
 * on one page at a time. The tab and sub-tab decide which page that is, and each change of tab,
 * sub-tab or plans goes through makeCommonForm, which drops the old page and builds another from
 * the current state. Deposits and withdrawals are only requested here; a withdrawal's reply marks
 * the deposit as a plan again, and a deposit shows once a new view arrives.
 */
#include "shops/bank/GameBank.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/texts/CommonTexts.h"
#include "core/texts/ShopTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/text/TextLabel.h"
#include "shops/bank/DepositList.h"
#include "shops/bank/DepositPage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{480, 290};
constexpr Size columnSize{128, 245}, pageSize{332, 245};
constexpr TabLook subTabLook{.normal = 5229, .selected = 5230};

/// The sub-tabs of each top tab: the deposit kinds, then the two lists of deposits.
const std::array<std::vector<Tab>, 2> subTabCaptions{{
    {{5236, 5237}, {5240, 5241}},
    {{5244, 5243}, {5232, 5231}},
}};

}  // namespace

// Takes the plans by value so that each can be moved, strings and all, into the list of its kind.
FundPlans::FundPlans(std::vector<WithdrawingInfo> plans) {
    for (WithdrawingInfo& plan : plans) byKind_[plan.Kind].push_back(std::move(plan));
    // The server's own order: each place takes the least of those after it, so plans of one amount may swap.
    for (auto& [kind, list] : byKind_) {
        for (size_t i = 0; i < list.size(); ++i) {
            for (size_t j = i; j < list.size(); ++j) {
                // Equal amounts are not swapped with each other, yet may change places around a
                // smaller one: A 200, B 200, C 100 becomes C, B, A, where a stable sort would give
                // C, A, B. Option order and the first ticked plan follow from this.
                if (list[i].Amount > list[j].Amount) std::swap(list[i], list[j]);
            }
        }
    }
}

// The empty list is static so that the reference returned for an unknown kind stays valid.
const std::vector<WithdrawingInfo>& FundPlans::ofKind(int kind) const {
    static const std::vector<WithdrawingInfo> none;
    const auto found = byKind_.find(kind);
    return found != byKind_.end() ? found->second : none;
}

std::vector<int> FundPlans::amountChoices(int kind) const {
    const auto& list = ofKind(kind);
    std::vector<int> choices;
    for (size_t index = 0; index < list.size(); ++index) {
        // Comparing with the neighbour is enough because the list is sorted by amount. Amounts
        // 100, 100 and 500 give the indexes 0 and 2.
        if (index == 0 || list[index].Amount != list[index - 1].Amount) choices.push_back(static_cast<int>(index));
    }
    return choices;
}

std::vector<int> FundPlans::termChoices(int kind, int plan) const {
    const auto& list = ofKind(kind);
    std::vector<int> choices;
    // An index outside the list gives no choices; within it, the result holds at least the plan
    // itself.
    if (plan < 0 || plan >= static_cast<int>(list.size())) return choices;
    for (size_t index = 0; index < list.size(); ++index) {
        if (list[index].Amount == list[static_cast<size_t>(plan)].Amount) choices.push_back(static_cast<int>(index));
    }
    return choices;
}

// Returns copies, grouped by the order of the kinds given and by amount within each.
std::vector<WithdrawingInfo> FundPlans::running(std::initializer_list<int> kinds) const {
    std::vector<WithdrawingInfo> deposits;
    for (const int kind : kinds) {
        for (const WithdrawingInfo& plan : ofKind(kind)) {
            if (plan.running()) deposits.push_back(plan);
        }
    }
    return deposits;
}

// Only the withdrawable kind is searched, so an id found under another kind changes nothing. The
// plan keeps its place in the list, since the amounts, and with them the order, are untouched.
bool FundPlans::withdrawn(int16_t id) {
    const auto found = byKind_.find(GameBank::withdrawableKind);
    if (found == byKind_.end()) return false;
    const auto deposit = std::ranges::find(found->second, id, &WithdrawingInfo::ID);
    if (deposit == found->second.end()) return false;
    deposit->Saved = 0;
    return true;
}

// The replies are hooked up here, while the nodes are built in gameInit.
GameBank::GameBank() : TabHost(Tab::deposit) {
    claimTouches(priority::window);
    onReply(msg::fundView, &GameBank::onGetFundViewCallBack);
    onReply(msg::fundPurchase, &GameBank::onGetFundBuyCallBack);
    onReply(msg::fundSale, &GameBank::onGetFundSaleCallBack);
}

void GameBank::gameInit() {
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .title = npic(5242),
                                    .inner = {frameSize.width - 12, frameSize.height - 40},
                                    .innerBottom = 6,
                                    .onClose = [this] { onCloseBankCallback(); }});
    tabs_ = addTabBar(*frame_, {.captions = {{5233, 5235}, {5245, 5247}},
                                .look = TabLook::small,
                                .length = 320,
                                .at = Point{14, frameSize.height - 14},
                                .onSelect = [this](int tab) { showTab(tab); }});
    // The two panels stand side by side: the column spans 9 to 137 and the page 139 to 471, within
    // a frame 480 wide.
    const float middle = frameSize.height / 2 - 14;
    subTabPanel_ = frame_->add(makePanel(Panel::content, columnSize),
                               {.at = {9 + columnSize.width / 2, middle}, .z = 3, .tag = 3});
    pageFrame_ = frame_->add(makePanel(Panel::content, pageSize),
                             {.at = {frameSize.width - 9 - pageSize.width / 2, middle}, .z = 1});
    // Both need their panels in place. The plans are still empty unless a view has come, so the
    // first page is usually blank until the reply fills it.
    makeSignKidForm();
    makeCommonForm();
}

void GameBank::makeSignKidForm() {
    // Null only on the first call; later the bar of the other top tab has to go before its
    // successor is added.
    if (subTabs_) subTabPanel_->remove(subTabs_);
    // The captions are chosen by the current tab, so the tab must be turned before this runs.
    subTabs_ = addTabBar(*subTabPanel_, {.captions = subTabCaptions[static_cast<size_t>(currentTab())],
                                         .look = subTabLook,
                                         .layout = MenuLayout::column,
                                         .length = columnSize.height,
                                         .at = Point{(columnSize.width - 116) / 2, columnSize.height - 2},
                                         .onSelect = [this](int subTab) { showSubTab(subTab); }});
}

void GameBank::showTab(int tab) {
    // The order matters: the sub-tab bar and the page both read the tab, and the page reads the
    // sub-tab, which starts again at the first.
    turnTo(static_cast<Tab>(tab));
    subTab_ = 0;
    makeSignKidForm();
    makeCommonForm();
}

void GameBank::showSubTab(int subTab) {
    // On the deposit tab this number is also the kind of plan shown. On the deposits tab 0 is the
    // withdrawable list and 1 the list of the other kinds.
    subTab_ = subTab;
    makeCommonForm();
}

// The tab and sub-tab stay as they are, but the page is new, so a deposit page goes back to its
// first amount and term.
void GameBank::onGetFundViewCallBack(const FundView& view) {
    plans_ = FundPlans(view.plans);
    makeCommonForm();
}

void GameBank::onGetFundBuyCallBack() {
    // A deposit changes the page only through the view that follows it.
}

void GameBank::onGetFundSaleCallBack(const FundSale& sale) {
    // The page is rebuilt only if a deposit was found. Its list holds copies of the plans, so
    // without this the withdrawn row would stay in view.
    if (plans_.withdrawn(sale.id)) makeCommonForm();
}

void GameBank::makeCommonForm() {
    // The old page is removed first, and the pointer is set to the new one below, so that the
    // accessors do not reach a removed page.
    if (page_) pageFrame_->remove(page_);
    Node* page = nullptr;
    if (currentTab() == Tab::deposit) {
        // The page keeps a reference to the plans, which works because they are a member of this
        // window and a new view is assigned into that same object.
        page = make<DepositPage>(plans_, subTab_, [this](int16_t plan) { onDepositCallback(plan); });
    } else {
        // Sub-tab 0 is the one list with withdraw buttons.
        page =
            make<DepositList>(plans_, subTab_ == 0, [this](int16_t deposit) { onWithdrawingMoneyCallback(deposit); });
    }
    page_ = pageFrame_->add(page, {.tag = 4});
}

// The cast gives null for the other kind of page and also before any page exists; the accessors
// below turn that into null or -1.
DepositPage* GameBank::depositPage() const {
    return dynamic_cast<DepositPage*>(page_);
}

DepositList* GameBank::depositList() const {
    return dynamic_cast<DepositList*>(page_);
}

GameTableView* GameBank::amounts() const {
    return depositPage() ? depositPage()->amounts() : nullptr;
}

GameTableView* GameBank::terms() const {
    return depositPage() ? depositPage()->terms() : nullptr;
}

int GameBank::chosenPlan() const {
    return depositPage() ? depositPage()->chosenPlan() : -1;
}

SkLabelExtHTML* GameBank::description() const {
    return depositPage() ? depositPage()->description() : nullptr;
}

SkButton* GameBank::depositButton() const {
    return depositPage() ? depositPage()->depositButton() : nullptr;
}

ScrollList* GameBank::deposits() const {
    return depositList() ? &depositList()->rows() : nullptr;
}

SkButton* GameBank::withdrawButton(int row) const {
    return depositList() ? depositList()->withdrawButton(row) : nullptr;
}

// Sends the plan's id, not its index. The page stays as it is until the next view.
void GameBank::onDepositCallback(int16_t plan) {
    askAndWait(msg::fundPurchase, plan, 0);
}

// The reply carries the id of the deposit withdrawn, and the row goes only then, not at the tap.
void GameBank::onWithdrawingMoneyCallback(int16_t deposit) {
    askAndWait(msg::fundSale, deposit, 0);
}

void GameBank::onCloseBankCallback() {
    close();
}

}  // namespace nimbo
