#include "shops/bank/GameBank.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/texts/CommonTexts.h"
#include "core/texts/ShopTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/text/TextLabel.h"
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
constexpr Size blockSize{333, 131}, optionRowSize{333, 34}, boxSize{334, 100};
constexpr Size depositRowSize{332, 34}, listView{332, 180};
constexpr int optionsInView = 4;
constexpr TabLook subTabLook{.normal = 5229, .selected = 5230};

/// The sub-tabs of each top tab: the deposit kinds, then the two lists of deposits.
const std::array<std::vector<Tab>, 2> subTabCaptions{{
    {{5236, 5237}, {5240, 5241}},
    {{5244, 5243}, {5232, 5231}},
}};

constexpr RichTextStyle headingStyle{.size = 12, .priority = priority::scene};
constexpr RichTextStyle optionStyle{.size = 14, .priority = priority::scene};

/// Titles of the list's columns, and where each centres, as shares of the row's width.
std::vector<float> columnCentres(bool withGain) {
    if (withGain) return {1.f / 12, 3.f / 12, 5.f / 12, 7.f / 12, 9.f / 12};
    return {1.f / 8, 3.f / 8, 5.f / 8, 7.f / 8};
}

/// A tick, ticked or not, with the words beside it.
Node* makeTickedOption(const std::string& words, bool ticked) {
    auto* choice = make<Node>();
    Sprite* tick = getSprite(npic(ticked ? 1041 : 1040));
    const Size tickSize = tick ? tick->size() : Size{};
    auto* label = make<SkLabelExtHTML>(words, optionStyle);
    const float height = std::max(tickSize.height, label->height());
    choice->setSize({tickSize.width + 2 + label->width(), height});
    if (tick) choice->add(tick, {.at = {0, height / 2}, .anchor = anchor::left, .tag = 0});
    choice->add(label, {.tag = 1});
    placeCorner(label, {tickSize.width + 2, (height - label->height()) / 2});
    return choice;
}

}  // namespace

FundPlans::FundPlans(std::vector<WithdrawingInfo> plans) {
    for (WithdrawingInfo& plan : plans) byKind_[plan.Kind].push_back(std::move(plan));
    // The server's own order: each place takes the least of those after it, so plans of one amount may swap.
    for (auto& [kind, list] : byKind_) {
        for (size_t i = 0; i < list.size(); ++i) {
            for (size_t j = i; j < list.size(); ++j) {
                if (list[i].Amount > list[j].Amount) std::swap(list[i], list[j]);
            }
        }
    }
}

const std::vector<WithdrawingInfo>& FundPlans::ofKind(int kind) const {
    static const std::vector<WithdrawingInfo> none;
    const auto found = byKind_.find(kind);
    return found != byKind_.end() ? found->second : none;
}

std::vector<int> FundPlans::amountChoices(int kind) const {
    const auto& list = ofKind(kind);
    std::vector<int> choices;
    for (size_t index = 0; index < list.size(); ++index) {
        if (index == 0 || list[index].Amount != list[index - 1].Amount) choices.push_back(static_cast<int>(index));
    }
    return choices;
}

std::vector<int> FundPlans::termChoices(int kind, int plan) const {
    const auto& list = ofKind(kind);
    std::vector<int> choices;
    if (plan < 0 || plan >= static_cast<int>(list.size())) return choices;
    for (size_t index = 0; index < list.size(); ++index) {
        if (list[index].Amount == list[static_cast<size_t>(plan)].Amount) choices.push_back(static_cast<int>(index));
    }
    return choices;
}

std::vector<WithdrawingInfo> FundPlans::running(std::initializer_list<int> kinds) const {
    std::vector<WithdrawingInfo> deposits;
    for (const int kind : kinds) {
        for (const WithdrawingInfo& plan : ofKind(kind)) {
            if (plan.running()) deposits.push_back(plan);
        }
    }
    return deposits;
}

bool FundPlans::withdrawn(int16_t id) {
    const auto found = byKind_.find(GameBank::withdrawableKind);
    if (found == byKind_.end()) return false;
    const auto deposit = std::ranges::find(found->second, id, &WithdrawingInfo::ID);
    if (deposit == found->second.end()) return false;
    deposit->Saved = 0;
    return true;
}

GameBank::GameBank() {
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
    const float middle = frameSize.height / 2 - 14;
    subTabPanel_ = frame_->add(makePanel(Panel::content, columnSize),
                               {.at = {9 + columnSize.width / 2, middle}, .z = 3, .tag = 3});
    pageFrame_ = frame_->add(makePanel(Panel::content, pageSize),
                             {.at = {frameSize.width - 9 - pageSize.width / 2, middle}, .z = 1});
    makeSignKidForm();
    makeCommonForm();
}

void GameBank::makeSignKidForm() {
    if (subTabs_) subTabPanel_->remove(subTabs_);
    subTabs_ = addTabBar(*subTabPanel_, {.captions = subTabCaptions[static_cast<size_t>(tab_)],
                                         .look = subTabLook,
                                         .layout = MenuLayout::column,
                                         .length = columnSize.height,
                                         .at = Point{(columnSize.width - 116) / 2, columnSize.height - 2},
                                         .onSelect = [this](int subTab) { showSubTab(subTab); }});
}

void GameBank::showTab(int tab) {
    tab_ = static_cast<Tab>(tab);
    subTab_ = 0;
    makeSignKidForm();
    makeCommonForm();
}

void GameBank::showSubTab(int subTab) {
    subTab_ = subTab;
    makeCommonForm();
}

void GameBank::onGetFundViewCallBack(const FundView& view) {
    plans_ = FundPlans(view.plans);
    makeCommonForm();
}

void GameBank::onGetFundBuyCallBack(BuffPacket&) {
    // A deposit changes the page only through the view that follows it.
}

void GameBank::onGetFundSaleCallBack(const FundSale& sale) {
    if (plans_.withdrawn(sale.id)) makeCommonForm();
}

void GameBank::makeCommonForm() {
    if (page_) pageFrame_->remove(page_);
    amounts_ = terms_ = nullptr;
    description_ = nullptr;
    descriptionBox_ = nullptr;
    depositButton_ = nullptr;
    deposits_ = nullptr;
    chosenPlan_ = -1;
    page_ = pageFrame_->add(tab_ == Tab::deposit ? makeDepositPage() : makeDepositsList(), {.tag = 4});
}

Node* GameBank::makeDepositPage() {
    auto* page = make<Node>();
    page->setSize(pageSize);
    if (plans_.ofKind(subTab_).empty()) return page;
    Node* block = page->add(makeSaveTemplateForm(), {.tag = 0});
    placeCorner(block, {0, pageSize.height - blockSize.height - 2});
    descriptionBox_ = page->add(makeSaveInfomationForm(), {.tag = 1});
    placeCorner(descriptionBox_, {-1, pageSize.height - blockSize.height - 2 - 8 - boxSize.height});
    choosePlan(terms_->currentIndex);
    return page;
}

Node* GameBank::makeSaveTemplateForm() {
    auto* block = make<Node>();
    block->setSize(blockSize);
    const auto addBar = [&](std::string_view heading, float top, int tag) {
        Node* bar = block->add(getSkScale9Tile(npic(5238), {blockSize.width - 6, 20}), {.tag = tag});
        placeCorner(bar, {3, top - bar->height()});
        auto* words = bar->add(make<SkLabelExtHTML>(heading, headingStyle));
        placeCorner(words, bar->size().center() - words->size().center());
        return bar;
    };
    const Node* first = addBar(text::chooseDepositAmount, blockSize.height, 1);
    const std::vector<int> amounts = plans_.amountChoices(subTab_);
    amounts_ = block->add(makeOptionTable(amounts, true, amounts.front()), {.tag = 2});
    placeCorner(amounts_, {0, first->bounds().bottom() - 10 - optionRowSize.height});
    const Node* second = addBar(text::chooseDepositTerm, amounts_->bounds().bottom() - 5, 3);
    const std::vector<int> terms = plans_.termChoices(subTab_, amounts.front());
    terms_ = block->add(makeOptionTable(terms, false, terms.front()), {.tag = 4});
    placeCorner(terms_, {0, second->bounds().bottom() - optionRowSize.height});
    return block;
}

Node* GameBank::makeClearingForm(int32_t amount, bool selected) {
    return makeTickedOption(text::fill(text::depositAmount, amount, text::gold), selected);
}

Node* GameBank::makeSaveDateForm(int days, bool selected) {
    return makeTickedOption(text::fill(text::depositDays, days), selected);
}

GameTableView* GameBank::makeOptionTable(const std::vector<int>& plans, bool amounts, int ticked) {
    auto* table = make<GameTableView>(TableOptions{.frame = {{}, optionRowSize}});
    table->notifyForIndex = [this, amounts](int previous, int current) {
        if (current >= 0 && current != previous) (amounts ? pickAmount(current) : pickTerm(current));
    };
    const auto& list = plans_.ofKind(subTab_);
    for (size_t option = 0; option < plans.size(); ++option) {
        const int plan = plans[option];
        const WithdrawingInfo& info = list[static_cast<size_t>(plan)];
        Node* choice =
            amounts ? makeClearingForm(info.Amount, plan == ticked) : makeSaveDateForm(info.Term, plan == ticked);
        // Four to a row; a fifth goes on past the edge at the same spacing.
        const float x = optionRowSize.width / (2 * optionsInView) * static_cast<float>(2 * option + 1);
        table->add(choice, {.at = {x, optionRowSize.height / 2}, .anchor = anchor::center, .tag = plan});
    }
    table->currentIndex = ticked;
    table->previousIndex = ticked;
    return table;
}

GameTableView* GameBank::replaceOptions(GameTableView* old, const std::vector<int>& plans, bool amounts, int ticked) {
    Node* parent = old->parent();
    const Point corner = old->bounds().origin;
    const int tag = old->tag();
    parent->remove(old);
    auto* table = parent->add(makeOptionTable(plans, amounts, ticked), {.tag = tag});
    placeCorner(table, corner);
    return table;
}

void GameBank::pickAmount(int plan) {
    amounts_ = replaceOptions(amounts_, plans_.amountChoices(subTab_), true, plan);
    const std::vector<int> terms = plans_.termChoices(subTab_, plan);
    terms_ = replaceOptions(terms_, terms, false, terms.front());
    choosePlan(terms.front());
}

void GameBank::pickTerm(int plan) {
    terms_ = replaceOptions(terms_, plans_.termChoices(subTab_, plan), false, plan);
    choosePlan(plan);
}

Node* GameBank::makeSaveInfomationForm() {
    auto* box = make<Node>();
    box->setSize(boxSize);
    if (Sprite* picture = getSprite(npic(5239))) {
        box->setSize(picture->size());
        box->add(picture, {.at = box->size().center()});
    }
    description_ = box->add(
        make<SkLabelExtHTML>(
            "", RichTextStyle{.size = 14, .wrap = {box->width() - 20, 0}, .maxLines = 2, .priority = priority::scene}),
        {.tag = 0});
    return box;
}

void GameBank::choosePlan(int plan) {
    chosenPlan_ = plan;
    if (!descriptionBox_) return;
    descriptionBox_->removeTagged(1);
    depositButton_ = nullptr;
    const auto& list = plans_.ofKind(subTab_);
    if (plan < 0 || plan >= static_cast<int>(list.size())) {
        description_->setString("");
        return;
    }
    const WithdrawingInfo& chosen = list[static_cast<size_t>(plan)];
    description_->setString(chosen.Description);
    placeCorner(description_, {10, descriptionBox_->height() - 10 - description_->height()});
    if (chosen.running()) return;
    const int16_t id = chosen.ID;
    depositButton_ =
        makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(5250), [this, id] { onDepositCallback(id); });
    descriptionBox_->add(depositButton_,
                         {.at = {descriptionBox_->width() / 2, depositButton_->height() / 2 + 4}, .tag = 1});
}

Node* GameBank::makeDepositsList() {
    const bool withButtons = subTab_ == 0;
    auto* page = make<Node>();
    page->setSize(pageSize);
    Node* titles = page->add(makeWithdrawingLabelForm(withButtons), {.tag = 1});
    placeCorner(titles, {0, pageSize.height - 8 - 24});

    deposits_ = page->add(make<ScrollList>(ScrollListOptions{.size = listView}), {.at = {0, 20}, .tag = 2});
    const std::vector<WithdrawingInfo> shown =
        withButtons ? plans_.running({withdrawableKind}) : plans_.running({0, 2});
    std::vector<Node*> rows;
    for (size_t index = 0; index < shown.size(); ++index)
        rows.push_back(makeWithdrawingOptionForm(shown[index], withButtons, index + 1 < shown.size()));
    deposits_->setRows(rows);
    return page;
}

Node* GameBank::makeWithdrawingLabelForm(bool withGain) {
    auto* titles = make<Node>();
    titles->setSize({optionRowSize.width, 24});
    const std::vector<float> centres = columnCentres(withGain);
    for (size_t column = 0; column < centres.size(); ++column) {
        auto* title = titles->add(make<SkLabelExtHTML>(text::depositHeadings[column],
                                                       RichTextStyle{.size = 10, .priority = priority::scene}));
        placeCorner(title, Point{titles->width() * centres[column], 12} - title->size().center());
    }
    if (Node* line = makeDivider(optionRowSize.width)) titles->add(line, {.at = {optionRowSize.width / 2, 0}});
    return titles;
}

Node* GameBank::makeWithdrawingOptionForm(const WithdrawingInfo& deposit, bool withButton, bool withLine) {
    auto* row = make<Node>();
    row->setSize(depositRowSize);
    const std::vector<float> centres = columnCentres(withButton);
    std::vector<std::string> cells{deposit.Name, std::to_string(deposit.Amount), std::to_string(deposit.Term),
                                   std::to_string(deposit.DaysIn)};
    if (withButton) cells.push_back(std::to_string(deposit.Gain));
    for (size_t column = 0; column < cells.size(); ++column) {
        row->add(make<TextLabel>(cells[column], TextStyle{.size = 10, .color = color::black}),
                 {.at = {depositRowSize.width * centres[column], depositRowSize.height / 2},
                  .tag = static_cast<int>(column)});
    }
    if (withButton) {
        const int16_t id = deposit.ID;
        auto* button = makeCaptionedButton(ButtonLook::refuse, ButtonCaptions::pair(5248),
                                           [this, id] { onWithdrawingMoneyCallback(id); });
        row->add(button,
                 {.at = {depositRowSize.width - button->width() / 2 - 8, depositRowSize.height / 2}, .z = 5, .tag = 5});
    }
    if (withLine) {
        if (Node* line = makeDivider(depositRowSize.width)) row->add(line, {.at = {depositRowSize.width / 2, 0}});
    }
    return row;
}

void GameBank::onDepositCallback(int16_t plan) {
    askAndWait(msg::fundPurchase, plan, 0);
}

void GameBank::onWithdrawingMoneyCallback(int16_t deposit) {
    askAndWait(msg::fundSale, deposit, 0);
}

void GameBank::onCloseBankCallback() {
    close();
}

SkButton* GameBank::withdrawButton(int row) const {
    Node* node = deposits_ ? deposits_->row(row) : nullptr;
    return node ? node->childAs<SkButton>(5) : nullptr;
}

}  // namespace nimbo
