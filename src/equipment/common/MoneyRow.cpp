/*
 * Builds a row of captions and amounts, one pair per currency, and keeps the amount labels in
 * `entries_`. The constructor lays the row out once; `refresh` then only rewrites the numbers, at
 * the end of construction and on each `assetsChanged`.
 */
#include "equipment/common/MoneyRow.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/WorldEvents.h"
#include "core/texts/CommonTexts.h"
#include "engine/text/TextLabel.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"

namespace nimbo {
namespace {

constexpr int textSize = 10;
constexpr float captionGap = 4;
/// From the start of one amount to the next caption.
constexpr float amountStride = 60;

std::string_view captionOf(Currency currency) {
    switch (currency) {
        case Currency::gold: return text::gold;
        case Currency::silver: return text::silver;
        case Currency::points: return text::points;
    }
    // Reached only by a value outside the three cases, which gets an empty caption.
    return {};
}

}  // namespace

MoneyRow::MoneyRow(std::vector<Currency> currencies) {
    float x = 0, height = 0;
    for (const Currency currency : currencies) {
        auto* caption = add(make<SkLabelExtHTML>(
            fmt::format("<html><t>{}<t/><c>246,226,198<c/><m>76,33,13<m/><html/>", captionOf(currency)),
            RichTextStyle{.size = textSize}));
        caption->setPosition({x, 0});
        x += caption->width() + captionGap;
        TextLabel* amount = getLabel("0", textSize);
        // Anchored at the left, so that a growing number extends to the right and its start stays
        // put.
        amount->setAnchor(anchor::bottomLeft);
        add(amount, {.at = {x, 0}});
        entries_.push_back({currency, amount});
        height = std::max({height, caption->height(), amount->height()});
        // A fixed step, not the label's width: with a caption 20 wide the amount starts at 24 and
        // the next caption at 84, however long the number is.
        x += amountStride;
    }
    setSize({x, height});
    listen(worldEvents().assetsChanged, [this] { refresh(); });
    // Replaces the "0" placeholders.
    refresh();
}

void MoneyRow::refresh() {
    for (const Entry& entry : entries_) entry.amount->setText(fmt::format("{}", ownAmount(entry.currency)));
}

TextLabel* MoneyRow::amount(Currency currency) const {
    // If a currency was listed twice, this finds the first label, while `refresh` updates both.
    const auto found = std::ranges::find(entries_, currency, &Entry::currency);
    return found != entries_.end() ? found->amount : nullptr;
}

}  // namespace nimbo
