#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"

namespace nimbo {

class TextLabel;

enum class Currency { gold, silver, points };

/// How much of it the own player has; 0 before the world knows the player.
int32_t ownAmount(Currency currency);

struct CurrencyStripOptions {
    std::vector<Currency> currencies{Currency::gold, Currency::silver};
    /// Above 0 the strip is this wide and each currency stands in the middle of an equal share of it; otherwise they
    /// stand side by side.
    float width = 0;
};

/// The own player's money: each currency its emblem beside a field with the amount. It follows every change of the
/// amounts by itself while it is on stage. Anchored at its lower left corner, as high as its fields.
class CurrencyStrip : public Node {
public:
    explicit CurrencyStrip(CurrencyStripOptions options = {});

    /// Null for a currency that the strip does not show.
    TextLabel* amount(Currency currency) const;

protected:
    /// Whatever changed while it was off stage shows as it comes back.
    void entered() override { showAmounts(); }

private:
    void showAmounts();

    CurrencyStripOptions options_;
    std::vector<TextLabel*> amounts_;
};

}  // namespace nimbo
