#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "windows/CurrencyStrip.h"

namespace nimbo {

class TextLabel;

/// The purse as the equipment-growth windows show it: a caption and an amount for each currency, left to right. It
/// follows the world's word that the assets have changed, and `refresh` reads them again when a window knows they
/// have. Anchored at its lower left corner.
class MoneyRow : public Node {
public:
    explicit MoneyRow(std::vector<Currency> currencies = {Currency::gold, Currency::silver});

    void refresh();
    /// Null for a currency that the row does not show.
    TextLabel* amount(Currency currency) const;

private:
    struct Entry {
        Currency currency;
        TextLabel* amount;
    };
    std::vector<Entry> entries_;
};

}  // namespace nimbo
