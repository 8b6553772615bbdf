#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace nimbo {

class TextLabel;

enum class Currency { gold, silver, points };

/// How much of it the own player has; 0 before the world knows the player.
int32_t ownAmount(Currency currency);
/// The picture of its coin, by name.
std::string coinPicture(Currency currency);

/// How a currency is told apart: by its emblem beside a field with the amount, or, as the equipment-growth windows show
/// it, by its name in words before the bare amount.
enum class CurrencyLabel { emblem, caption };

struct CurrencyStripOptions {
    std::vector<Currency> currencies{Currency::gold, Currency::silver};
    CurrencyLabel label = CurrencyLabel::emblem;
    /// Above 0 the strip is this wide and each currency stands in the middle of an equal share of it; otherwise they
    /// stand side by side.
    float width = 0;
};

/// The own player's money, each currency as its label shows it. It follows every change of the amounts by itself
/// while it is on stage. Anchored at its lower left corner, as high as its forms.
class CurrencyStrip : public Node {
public:
    explicit CurrencyStrip(CurrencyStripOptions options = {});

    /// Null for a currency that the strip does not show.
    TextLabel* amount(Currency currency) const;
    /// Reads the amounts again, for a window that knows they have changed.
    void refresh();

protected:
    /// Whatever changed while it was off stage shows as it comes back.
    void entered() override { refresh(); }

private:
    CurrencyStripOptions options_;
    std::vector<TextLabel*> amounts_;
};

}  // namespace nimbo
