#include "windows/CurrencyStrip.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "widgets/Pictures.h"
#include "widgets/text/Labels.h"

namespace nimbo {
namespace {

constexpr float amountSize = 10;

std::string emblemOf(Currency currency) {
    switch (currency) {
        case Currency::gold: return "pic/goldCoins";
        case Currency::silver: return "pic/gameCurrency";
        case Currency::points: return pic(6389);
    }
    return {};
}

}  // namespace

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
    // Each currency is its emblem with the field right after it; the forms are as high as the higher of the two.
    std::vector<Node*> forms;
    float packedWidth = 0, height = 0;
    for (Currency currency : options_.currencies) {
        auto* form = make<Node>();
        Sprite* emblem = getSprite(emblemOf(currency));
        Sprite* field = getSprite(pic(1028));
        const Size emblemSize = sizeOf(emblem), fieldSize = sizeOf(field);
        form->setSize({emblemSize.width + fieldSize.width, std::max(emblemSize.height, fieldSize.height)});
        const float middle = form->height() / 2;
        form->add(emblem, {.at = {emblemSize.width / 2, middle}});
        form->add(field, {.at = {emblemSize.width + fieldSize.width / 2, middle}});
        amounts_.push_back(
            form->add(getLabel("0", amountSize), {.at = {emblemSize.width + fieldSize.width / 2, middle}}));
        forms.push_back(form);
        packedWidth += form->width();
        height = std::max(height, form->height());
    }

    const bool spread = options_.width > 0;
    setSize({spread ? options_.width : packedWidth, height});
    const float share = forms.empty() ? 0 : width() / static_cast<float>(forms.size());
    float left = 0;
    for (size_t index = 0; index < forms.size(); ++index) {
        Node* form = forms[index];
        const float x = spread ? share * (static_cast<float>(index) + 0.5f) - form->width() / 2 : left;
        add(form, {.at = {x, (height - form->height()) / 2}, .tag = static_cast<int>(options_.currencies[index])});
        left += form->width();
    }
    showAmounts();
    listen(worldEvents().assetsChanged, [this] { showAmounts(); });
}

TextLabel* CurrencyStrip::amount(Currency currency) const {
    const auto found = std::ranges::find(options_.currencies, currency);
    return found == options_.currencies.end() ? nullptr : amounts_[found - options_.currencies.begin()];
}

void CurrencyStrip::showAmounts() {
    for (size_t index = 0; index < amounts_.size(); ++index) {
        if (amounts_[index]) amounts_[index]->setText(fmt::format("{}", ownAmount(options_.currencies[index])));
    }
}

}  // namespace nimbo
