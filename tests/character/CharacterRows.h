#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "support/game/Messages.h"

namespace nimbo {

/// The item view of a plain potion, as the server sends it; `useExt` is the line under its use.
Fields potionView(std::string_view useExt = "");

/// One way to train the sheet's attributes, and its price.
struct FosterWay {
    bool inGold = false;
    int32_t price = 0;
};
/// The ways to train as a training reply lists them, with no item named.
Fields fosterWays(const std::vector<FosterWay>& ways);

/// The three replies of the sheet's training as the server writes them, from the figures that they bring: the gauges,
/// the primary attributes (which are also the trainable values), the secondary ones and the ways to train.
struct FosterFields {
    std::array<int32_t, 4> gauges{800, 1000, 300, 500};
    /// In the attributes' own order; the replies put them on the wire in theirs.
    std::array<int16_t, 4> primary{11, 12, 13, 14};
    /// The secondary attributes count up from it.
    int32_t secondaryFrom = 100;
    Fields ways = fosterWays({{false, 1000}, {true, 2000}, {true, 3000}, {true, 4000}});
    int32_t counter = 6;

    /// The tab opened, with the result of a training still to be saved where the server keeps one (in the attributes'
    /// order).
    Fields opened(std::optional<std::array<int16_t, 4>> pending = {}) const;
    /// A training's result, whose deltas lead the reply in the wire's order.
    Fields trained(std::array<int16_t, 4> deltas) const;
    /// The result saved or dropped.
    Fields saved() const;
};

}  // namespace nimbo
