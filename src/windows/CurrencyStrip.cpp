/*
 * Shows amounts of the own player's currencies in a row and keeps them current. The constructor
 * builds one form per currency, places the forms packed or spread, fills in the amounts and then
 * listens for changes of the player's assets. The list of amount labels runs parallel to the list
 * of currencies in the options, and both amount and refresh rely on that shared order.
 */
#include "windows/CurrencyStrip.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/texts/CommonTexts.h"
#include "engine/text/TextLabel.h"
#include "widgets/Pictures.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"

namespace nimbo {
namespace {

constexpr float amountSize = 10;
/// A caption's gap to its amount, and the room from the start of an amount to the next caption.
constexpr float captionGap = 4, amountStride = 60;

std::string_view captionOf(Currency currency) {
    switch (currency) {
        case Currency::gold: return text::gold;
        case Currency::silver: return text::silver;
        case Currency::points: return text::points;
    }
    return {};
}

/// The emblem with the field right after it, the amount on the field; as high as the higher of the two.
Node* makeEmblemForm(Currency currency, TextLabel*& amount) {
    // Hands the label back through the reference, so that the strip can change its text later
    // without searching the form.
    auto* form = make<Node>();
    Sprite* emblem = getSprite(coinPicture(currency));
    Sprite* field = getSprite(pic(1028));
    const Size emblemSize = sizeOf(emblem), fieldSize = sizeOf(field);
    form->setSize({emblemSize.width + fieldSize.width, std::max(emblemSize.height, fieldSize.height)});
    const float middle = form->height() / 2;
    form->add(emblem, {.at = {emblemSize.width / 2, middle}});
    form->add(field, {.at = {emblemSize.width + fieldSize.width / 2, middle}});
    amount = form->add(getLabel("0", amountSize), {.at = {emblemSize.width + fieldSize.width / 2, middle}});
    return form;
}

/// The name and the amount on one baseline, with room after the amount for its digits.
Node* makeCaptionForm(Currency currency, TextLabel*& amount) {
    auto* form = make<Node>();
    auto* caption = form->add(make<SkLabelExtHTML>(
        fmt::format("<html><t>{}<t/><c>246,226,198<c/><m>76,33,13<m/><html/>", captionOf(currency)),
        RichTextStyle{.size = static_cast<int>(amountSize)}));
    caption->setPosition({0, 0});
    amount = getLabel("0", amountSize);
    // Anchored at its left end, so that a longer number grows away from the caption and not over
    // it.
    amount->setAnchor(anchor::bottomLeft);
    form->add(amount, {.at = {caption->width() + captionGap, 0}});
    // The width counts a fixed 60 for the amount, not the label's own width, so the forms keep
    // their places as digits come and go. A caption 30 wide puts the amount at 34 and makes the
    // form 94 wide.
    form->setSize({caption->width() + captionGap + amountStride, std::max(caption->height(), amount->height())});
    return form;
}

}  // namespace

std::string coinPicture(Currency currency) {
    switch (currency) {
        case Currency::gold: return "pic/goldCoins";
        case Currency::silver: return "pic/gameCurrency";
        case Currency::points: return pic(6389);
    }
    return {};
}

// Reads the player's record afresh at each call, so a caller gets the amount as it is now.
int32_t ownAmount(Currency currency) {
    const auto& own = GameData::getInstance().ownPlayer;
    if (!own) return 0;
    switch (currency) {
        case Currency::gold: return own->gold;
        case Currency::silver: return own->money;
        case Currency::points: return own->point;
    }
    return 0;
}

CurrencyStrip::CurrencyStrip(CurrencyStripOptions options) : options_(std::move(options)) {
    std::vector<Node*> forms;
    float packedWidth = 0, height = 0;
    for (Currency currency : options_.currencies) {
        TextLabel* amount = nullptr;
        Node* form = options_.label == CurrencyLabel::caption ? makeCaptionForm(currency, amount)
                                                              : makeEmblemForm(currency, amount);
        // Pushed once per currency, in order: the index of a label is the index of its currency.
        amounts_.push_back(amount);
        forms.push_back(form);
        packedWidth += form->width();
        height = std::max(height, form->height());
    }

    const bool spread = options_.width > 0;
    setSize({spread ? options_.width : packedWidth, height});
    // Without currencies there is nothing to place, and the check avoids a division by zero.
    const float share = forms.empty() ? 0 : width() / static_cast<float>(forms.size());
    float left = 0;
    for (size_t index = 0; index < forms.size(); ++index) {
        Node* form = forms[index];
        // Spread over 300, two currencies have shares of 150 with middles at 75 and 225, so forms
        // 80 wide start at 35 and 185. Packed, each form starts where the one before it ends.
        const float x = spread ? share * (static_cast<float>(index) + 0.5f) - form->width() / 2 : left;
        // Lower forms are centred in the strip's height. The tag is the currency's enum value, not
        // its place in the row.
        add(form, {.at = {x, (height - form->height()) / 2}, .tag = static_cast<int>(options_.currencies[index])});
        left += form->width();
    }
    // The labels are created with "0", so they are filled once here instead of waiting for the
    // first change.
    refresh();
    listen(worldEvents().assetsChanged, [this] { refresh(); });
}

TextLabel* CurrencyStrip::amount(Currency currency) const {
    const auto found = std::ranges::find(options_.currencies, currency);
    // The place found among the currencies picks the label. A currency listed twice gives the
    // label of its first place.
    return found == options_.currencies.end() ? nullptr : amounts_[found - options_.currencies.begin()];
}

void CurrencyStrip::refresh() {
    for (size_t index = 0; index < amounts_.size(); ++index) {
        if (amounts_[index]) amounts_[index]->setText(fmt::format("{}", ownAmount(options_.currencies[index])));
    }
}

}  // namespace nimbo
