/*
 * Builds the fund's list of running deposits once, in the constructor: a title row, then a scroll
 * list with one row per deposit. Titles and cells take their places from the same column shares,
 * which keeps them aligned. A tap on a row's button hands the deposit's id to the callback; the
 * list changes nothing itself, and its owner replaces it when the plans change.
 */
#include "shops/bank/DepositList.h"

#include "core/texts/ShopTexts.h"
#include "engine/text/TextLabel.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size pageSize{332, 245};
constexpr Size optionRowSize{333, 34};
constexpr Size depositRowSize{332, 34}, listView{332, 180};

/// Titles of the list's columns, and where each centres, as shares of the row's width.
std::vector<float> columnCentres(bool withGain) {
    // The row is cut into six equal slots, of which the last is left for the button. On a width of
    // 332 the columns centre near 28, 83, 138, 194 and 249. Without the gain there are four slots,
    // centred at 41.5, 124.5, 207.5 and 290.5.
    if (withGain) return {1.f / 12, 3.f / 12, 5.f / 12, 7.f / 12, 9.f / 12};
    return {1.f / 8, 3.f / 8, 5.f / 8, 7.f / 8};
}

}  // namespace

// The plans are read only during construction and no reference is kept, so a later change in them
// does not reach the rows.
DepositList::DepositList(const FundPlans& plans, bool withButtons, std::function<void(int16_t)> withdraw)
    : withdraw_(std::move(withdraw)) {
    setSize(pageSize);
    Node* titles = add(makeWithdrawingLabelForm(withButtons), {.tag = 1});
    placeCorner(titles, {0, pageSize.height - 8 - 24});

    deposits_ = add(make<ScrollList>(ScrollListOptions{.size = listView}), {.at = {0, 20}, .tag = 2});
    // The list with buttons holds the withdrawable kind alone; the other holds kind 0 and then
    // kind 2, without buttons.
    const std::vector<WithdrawingInfo> shown =
        withButtons ? plans.running({GameBank::withdrawableKind}) : plans.running({0, 2});
    std::vector<Node*> rows;
    // The last row gets no divider, since no row follows it.
    for (size_t index = 0; index < shown.size(); ++index)
        rows.push_back(makeWithdrawingOptionForm(shown[index], withButtons, index + 1 < shown.size()));
    deposits_->setRows(rows);
}

Node* DepositList::makeWithdrawingLabelForm(bool withGain) {
    auto* titles = make<Node>();
    titles->setSize({optionRowSize.width, 24});
    const std::vector<float> centres = columnCentres(withGain);
    for (size_t column = 0; column < centres.size(); ++column) {
        // Without the gain column only the first four headings are used, so the gain's heading has
        // to stay fifth.
        auto* title = titles->add(make<SkLabelExtHTML>(text::depositHeadings[column],
                                                       RichTextStyle{.size = 10, .priority = priority::scene}));
        // The corner is what gets placed, so half the title's size is taken off to centre it on
        // its column.
        placeCorner(title, Point{titles->width() * centres[column], 12} - title->size().center());
    }
    if (Node* line = makeDivider(optionRowSize.width)) titles->add(line, {.at = {optionRowSize.width / 2, 0}});
    return titles;
}

Node* DepositList::makeWithdrawingOptionForm(const WithdrawingInfo& deposit, bool withButton, bool withLine) {
    auto* row = make<Node>();
    row->setSize(depositRowSize);
    const std::vector<float> centres = columnCentres(withButton);
    // The cells must follow the order of the headings and match the number of column centres:
    // four, or five with the gain.
    std::vector<std::string> cells{deposit.Name, std::to_string(deposit.Amount), std::to_string(deposit.Term),
                                   std::to_string(deposit.DaysIn)};
    if (withButton) cells.push_back(std::to_string(deposit.Gain));
    for (size_t column = 0; column < cells.size(); ++column) {
        row->add(make<TextLabel>(cells[column], TextStyle{.size = 10, .color = color::black}),
                 {.at = {depositRowSize.width * centres[column], depositRowSize.height / 2},
                  .tag = static_cast<int>(column)});
    }
    if (withButton) {
        // The id is copied because the deposit belongs to a vector local to the constructor, which
        // is gone by the time of a tap.
        const int16_t id = deposit.ID;
        auto* button =
            makeCaptionedButton(ButtonLook::refuse, ButtonCaptions::pair(5248), [this, id] { withdraw_(id); });
        // The cells take tags 0 to 4, so 5 is free for the button, and withdrawButton finds it by
        // that tag.
        row->add(button,
                 {.at = {depositRowSize.width - button->width() / 2 - 8, depositRowSize.height / 2}, .z = 5, .tag = 5});
    }
    if (withLine) {
        if (Node* line = makeDivider(depositRowSize.width)) row->add(line, {.at = {depositRowSize.width / 2, 0}});
    }
    return row;
}

// A row built without a button has no child tagged 5.
SkButton* DepositList::withdrawButton(int row) const {
    Node* node = deposits_->row(row);
    return node ? node->childAs<SkButton>(5) : nullptr;
}

}  // namespace nimbo
