/*
 * Lets the player choose a fund plan in two steps, first an amount and then one of the terms
 * offered for it. Throughout, a plan is known by its index in the list of its kind, which is also
 * the tag of its option. A pick rebuilds the option tables it affects, since the tick is part of
 * the option's nodes, and ends in choosePlan, which renews the description and the deposit button.
 * Only that button reports outside, with the plan's id.
 */
#include "shops/bank/DepositPage.h"

#include <algorithm>

#include "core/texts/CommonTexts.h"
#include "core/texts/ShopTexts.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

constexpr Size pageSize{332, 245};
constexpr Size blockSize{333, 131}, optionRowSize{333, 34}, boxSize{334, 100};
constexpr int optionsInView = 4;

constexpr RichTextStyle headingStyle{.size = 12, .priority = priority::scene};
constexpr RichTextStyle optionStyle{.size = 14, .priority = priority::scene};

/// A tick, ticked or not, with the words beside it.
Node* makeTickedOption(const std::string& words, bool ticked) {
    auto* choice = make<Node>();
    Sprite* tick = getSprite(npic(ticked ? 1041 : 1040));
    // Without the picture the tick counts as zero wide, and the words start at 2.
    const Size tickSize = tick ? tick->size() : Size{};
    auto* label = make<SkLabelExtHTML>(words, optionStyle);
    const float height = std::max(tickSize.height, label->height());
    // The taller of tick and words sets the height, and both are centred on it.
    choice->setSize({tickSize.width + 2 + label->width(), height});
    if (tick) choice->add(tick, {.at = {0, height / 2}, .anchor = anchor::left, .tag = 0});
    choice->add(label, {.tag = 1});
    placeCorner(label, {tickSize.width + 2, (height - label->height()) / 2});
    return choice;
}

/// An amount of gold to deposit, and a term in days, each with its tick.
Node* makeClearingForm(int32_t amount, bool selected) {
    return makeTickedOption(text::fill(text::depositAmount, amount, text::gold), selected);
}

Node* makeSaveDateForm(int days, bool selected) {
    return makeTickedOption(text::fill(text::depositDays, days), selected);
}

}  // namespace

// For a kind without plans the page stays blank: the tables, the description and the button remain
// null and the chosen plan -1. The builders below rely on this return, as they take the front of
// the choices.
DepositPage::DepositPage(const FundPlans& plans, int kind, std::function<void(int16_t)> deposit)
    : plans_(plans), kind_(kind), deposit_(std::move(deposit)) {
    setSize(pageSize);
    if (plans_.ofKind(kind_).empty()) return;
    Node* block = add(makeSaveTemplateForm(), {.tag = 0});
    placeCorner(block, {0, pageSize.height - blockSize.height - 2});
    descriptionBox_ = add(makeSaveInfomationForm(), {.tag = 1});
    placeCorner(descriptionBox_, {-1, pageSize.height - blockSize.height - 2 - 8 - boxSize.height});
    // Comes last because it needs the terms table and the description box, both made just above.
    choosePlan(terms_->currentIndex);
}

Node* DepositPage::makeSaveTemplateForm() {
    auto* block = make<Node>();
    block->setSize(blockSize);
    // Adds a heading bar whose upper edge lies at the given height; the parts of the block are
    // stacked downwards, each from the bottom of the one before.
    const auto addBar = [&](std::string_view heading, float top, int tag) {
        Node* bar = block->add(getSkScale9Tile(npic(5238), {blockSize.width - 6, 20}), {.tag = tag});
        placeCorner(bar, {3, top - bar->height()});
        auto* words = bar->add(make<SkLabelExtHTML>(heading, headingStyle));
        placeCorner(words, bar->size().center() - words->size().center());
        return bar;
    };
    const Node* first = addBar(text::chooseDepositAmount, blockSize.height, 1);
    const std::vector<int> amounts = plans_.amountChoices(kind_);
    amounts_ = block->add(makeOptionTable(amounts, true, amounts.front()), {.tag = 2});
    placeCorner(amounts_, {0, first->bounds().bottom() - 10 - optionRowSize.height});
    const Node* second = addBar(text::chooseDepositTerm, amounts_->bounds().bottom() - 5, 3);
    // The first amount is the one ticked, so the terms start as those of its plans.
    const std::vector<int> terms = plans_.termChoices(kind_, amounts.front());
    terms_ = block->add(makeOptionTable(terms, false, terms.front()), {.tag = 4});
    placeCorner(terms_, {0, second->bounds().bottom() - optionRowSize.height});
    return block;
}

// Takes plan indexes, not positions, both for the options and for the ticked one. With choices 0
// and 2, the second option is tagged 2 and shows the data of plan 2.
GameTableView* DepositPage::makeOptionTable(const std::vector<int>& plans, bool amounts, int ticked) {
    auto* table = make<GameTableView>(TableOptions{.frame = {{}, optionRowSize}});
    table->notifyForIndex = [this, amounts](int previous, int current) {
        // A negative index and a pick of the option already current are ignored, so neither
        // rebuilds the tables.
        if (current >= 0 && current != previous) (amounts ? pickAmount(current) : pickTerm(current));
    };
    const auto& list = plans_.ofKind(kind_);
    for (size_t option = 0; option < plans.size(); ++option) {
        const int plan = plans[option];
        const WithdrawingInfo& info = list[static_cast<size_t>(plan)];
        Node* choice =
            amounts ? makeClearingForm(info.Amount, plan == ticked) : makeSaveDateForm(info.Term, plan == ticked);
        // Four to a row; a fifth goes on past the edge at the same spacing.
        const float x = optionRowSize.width / (2 * optionsInView) * static_cast<float>(2 * option + 1);
        // The spacing is a quarter of 333: the options centre near 42, 125, 208 and 291, and a
        // fifth near 375, beyond the row's edge.
        table->add(choice, {.at = {x, optionRowSize.height / 2}, .anchor = anchor::center, .tag = plan});
    }
    // The constructor reads the current index of the terms table to choose the first plan, so it
    // must be set before the table is returned.
    table->currentIndex = ticked;
    table->previousIndex = ticked;
    return table;
}

GameTableView* DepositPage::replaceOptions(GameTableView* old, const std::vector<int>& plans, bool amounts,
                                           int ticked) {
    // The parent, corner and tag are taken before the removal, as the old table may not outlive
    // it.
    Node* parent = old->parent();
    const Point corner = old->bounds().origin;
    const int tag = old->tag();
    parent->remove(old);
    auto* table = parent->add(makeOptionTable(plans, amounts, ticked), {.tag = tag});
    placeCorner(table, corner);
    return table;
}

// A new amount brings new terms, so both tables are replaced and the first term is chosen. With
// amounts 100, 100 and 500, picking plan 2 leaves the single term of plan 2. The terms are not
// empty, because the picked plan matches its own amount.
void DepositPage::pickAmount(int plan) {
    amounts_ = replaceOptions(amounts_, plans_.amountChoices(kind_), true, plan);
    const std::vector<int> terms = plans_.termChoices(kind_, plan);
    terms_ = replaceOptions(terms_, terms, false, terms.front());
    choosePlan(terms.front());
}

// The amounts table can stay: each plan of one amount yields the same terms, so the new pick
// serves to look them up as well as the old one.
void DepositPage::pickTerm(int plan) {
    terms_ = replaceOptions(terms_, plans_.termChoices(kind_, plan), false, plan);
    choosePlan(plan);
}

Node* DepositPage::makeSaveInfomationForm() {
    auto* box = make<Node>();
    box->setSize(boxSize);
    if (Sprite* picture = getSprite(npic(5239))) {
        // The box takes the picture's size before the label is made, because the label wraps at
        // the box's width less 20.
        box->setSize(picture->size());
        box->add(picture, {.at = box->size().center()});
    }
    description_ = box->add(
        make<SkLabelExtHTML>(
            "", RichTextStyle{.size = 14, .wrap = {box->width() - 20, 0}, .maxLines = 2, .priority = priority::scene}),
        {.tag = 0});
    return box;
}

// Only the button, tagged 1, is removed and made anew; the label, tagged 0, is kept and given new
// text.
void DepositPage::choosePlan(int plan) {
    chosenPlan_ = plan;
    if (!descriptionBox_) return;
    descriptionBox_->removeTagged(1);
    // Cleared at once, since the paths that return early below make no new button.
    depositButton_ = nullptr;
    const auto& list = plans_.ofKind(kind_);
    if (plan < 0 || plan >= static_cast<int>(list.size())) {
        description_->setString("");
        return;
    }
    const WithdrawingInfo& chosen = list[static_cast<size_t>(plan)];
    description_->setString(chosen.Description);
    // The label's height changes with its text, so it is placed again to keep its top 10 below the
    // box's.
    placeCorner(description_, {10, descriptionBox_->height() - 10 - description_->height()});
    // A plan that is already deposited shows its description but offers no button.
    if (chosen.running()) return;
    // The button keeps the id by value, so a tap does not look into the plan list again.
    const int16_t id = chosen.ID;
    depositButton_ = makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(5250), [this, id] { deposit_(id); });
    descriptionBox_->add(depositButton_,
                         {.at = {descriptionBox_->width() / 2, depositButton_->height() / 2 + 4}, .tag = 1});
}

}  // namespace nimbo
