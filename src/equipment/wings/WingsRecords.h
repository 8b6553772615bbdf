#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// Whether the player has a wings, and whether he wears it.
enum class WingsStatus : int8_t { owned = 0, inUse = 1, inactive = 2 };

/// One wings of the two lists. Its id is also the figure's wings part.
struct WingsInfo {
    int32_t id = 0;
    std::string name;
    int16_t icon = 0;
    WingsStatus status = WingsStatus::owned;
    int16_t price = 0;  ///< Gold to activate it; only the metamorphosis list carries it.

    /// As the strengthening list writes one.
    static WingsInfo read(BuffPacket& packet);
    /// As the metamorphosis list writes one, with its price.
    static WingsInfo readPriced(BuffPacket& packet);
};

/// How far the wings have grown, and what the next strengthening asks.
struct WingsData {
    int32_t hpNow = 0;   ///< The life that the current stage gives.
    int32_t hpNext = 0;  ///< And the next one.
    int8_t stage = 0;
    int8_t perfect = 0;  ///< Stars lit, of ten.
    int16_t exp = 0;     ///< Tenths of a per cent of the stage.
    int32_t cost = 0;    ///< Silver for one strengthening.
    std::string costText;
    uint8_t levelLimit = 0;  ///< The character level that the next stage asks.
};

/// The owned wings and the state of their growth.
struct WingsStrengthening {
    std::vector<WingsInfo> wings;
    WingsData data;

    static WingsStrengthening read(BuffPacket& packet);
};

/// A strengthening done: the wings to show, unless it failed.
struct WingsStrengthenResult {
    int8_t result = 0;
    std::optional<int32_t> wingsId;

    static WingsStrengthenResult read(BuffPacket& packet);
};

/// Every wings that the player may wear, with what activating one costs.
struct WingsMetamorphosis {
    std::vector<WingsInfo> wings;

    static WingsMetamorphosis read(BuffPacket& packet);
};

/// The wings now worn.
struct WingsPutOn {
    int32_t wingsId = 0;

    static WingsPutOn read(BuffPacket& packet);
};

/// Marks the wings in use: the one of that id, and the one at `index` (the row whose button was pressed), if any;
/// whichever was in use before becomes only owned. Gives the rows now in use, first to last.
std::vector<int> putOn(std::vector<WingsInfo>& wings, int32_t wingsId, int index = -1);

}  // namespace nimbo
