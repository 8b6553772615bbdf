#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "equipment/common/CharmGoods.h"

namespace nimbo {

class BuffPacket;

// The replies of the gem window. A data reply begins with a mode: 0 is the tab's lists, any other the detail of the
// gem or the piece chosen.

/// An item of the gem window's lists: the piece of equipment, the gem with its kind, and the product of a synthesis.
CharmGoods readEquipmentEntry(BuffPacket& packet);
CharmGoods readGemEntry(BuffPacket& packet);
CharmGoods readProductEntry(BuffPacket& packet);
// A material of a synthesis or a purification carries its count as the detail gives it, and is veiled (`isEnough`
// false) when there is not enough of it.

/// 1417: the equipment and the gems, or the holes of the piece chosen.
struct InlayData {
    uint8_t mode = 0;
    std::vector<CharmGoods> worn;
    std::vector<CharmGoods> inBag;
    std::vector<CharmGoods> gems;
    /// Each hole the piece has, in order: the gem set into it, or none.
    std::vector<std::optional<CharmGoods>> holes;

    bool isList() const { return mode == 0; }
    static InlayData read(BuffPacket& packet);
};

/// 1418: whether the gem went in.
struct InlayResult {
    bool success = false;

    static InlayResult read(BuffPacket& packet);
};

/// 1419: whether the gem came out, and then the gems held.
struct RemovalResult {
    bool success = false;
    std::vector<CharmGoods> gems;

    static RemovalResult read(BuffPacket& packet);
};

/// 1421: the gem stacks, or what five of the chosen gem make and cost.
struct GemSynthesisData {
    uint8_t mode = 0;
    std::vector<CharmGoods> gems;
    CharmGoods product;
    std::vector<CharmGoods> materials;
    int32_t silverCost = 0;

    bool isList() const { return mode == 0; }
    static GemSynthesisData read(BuffPacket& packet);
};

/// 1422 and 1429: the gems held after a synthesis.
struct GemList {
    std::vector<CharmGoods> gems;

    static GemList read(BuffPacket& packet);
};

/// 1425: the gems that can be purified and the two groups of the others, or what purifying the chosen one gives and
/// takes.
struct PurifyData {
    uint8_t mode = 0;
    std::vector<CharmGoods> offered;
    std::vector<CharmGoods> others;
    /// Where the second group of `others` starts.
    int luckyIndex = 0;
    CharmGoods product;
    std::vector<CharmGoods> materials;

    bool isList() const { return mode == 0; }
    static PurifyData read(BuffPacket& packet);
};

/// 1426: done; the reply says nothing more.
struct PurifyResult {
    static PurifyResult read(BuffPacket& packet);
};

/// 1428: the purified gems, or what five of the chosen one make.
struct PureSynthesisData {
    int8_t mode = 0;
    std::vector<CharmGoods> gems;
    CharmGoods product;
    std::vector<CharmGoods> materials;

    bool isList() const { return mode == 0; }
    static PureSynthesisData read(BuffPacket& packet);
};

}  // namespace nimbo
