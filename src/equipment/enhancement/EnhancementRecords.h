#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "equipment/common/CharmGoods.h"

namespace nimbo {

class BuffPacket;

// The replies of the enhancement window. The data replies of its tabs begin with a kind: 0 is the equipment list,
// which the window makes from the store's goods, any other the detail of the piece chosen.

/// The kinds of equipment that a list reply marks.
std::vector<int8_t> readMarkedKinds(BuffPacket& packet);

/// 1400: the silver that raising the chosen piece costs, and the chance.
struct LevelUpData {
    uint8_t kind = 0;
    std::vector<int8_t> markedKinds;
    uint32_t silverCost = 0;
    uint8_t successRate = 0;

    bool isList() const { return kind == 0; }
    static LevelUpData read(BuffPacket& packet);
};

/// 1401.
struct LevelUpResult {
    uint16_t effectId = 0;  ///< The piece's effect from now on.
    uint32_t silverCost = 0;
    uint8_t successRate = 0;
    bool success = false;

    static LevelUpResult read(BuffPacket& packet);
};

/// 1403: the piece's refine level and the stone that refining it takes.
struct RefineData {
    uint8_t kind = 0;
    std::vector<int8_t> markedKinds;
    int8_t successRate = 0;
    std::string description;
    int8_t refineLevel = 0;
    /// Its count is what one refining needs, `gemKind` the level up to which it serves, `inlayValue` its price in
    /// gold; it is veiled when too few are held.
    CharmGoods stone;

    bool isList() const { return kind == 0; }
    static RefineData read(BuffPacket& packet);
};

/// 1404. A run of refines goes on while the server answers with the run's own mode.
struct RefineResult {
    bool success = false;
    int8_t mode = 0;

    static RefineResult read(BuffPacket& packet);
};

/// One material of a compound or of a quality rise.
struct SynthesisMaterial {
    CharmGoods goods;  ///< Its count is what is needed.
    uint8_t held = 0;
    int32_t unitPrice = 0;  ///< Gold.

    int missing() const { return goods.count > held ? goods.count - held : 0; }
};

/// 1413: what the chosen piece becomes, and what it takes.
struct SynthesisData {
    uint8_t kind = 0;
    std::vector<int8_t> markedKinds;
    CharmGoods product;
    std::vector<SynthesisMaterial> materials;

    bool isList() const { return kind == 0; }
    static SynthesisData read(BuffPacket& packet);
};

/// One of a piece's five attribute lines.
struct WashLine {
    enum State : int8_t { inactive = 0, unlocked = 1, locked = 2 };

    int8_t state = inactive;
    int8_t colour = 0;  ///< Into the name colours.
    std::string text;

    static WashLine read(BuffPacket& packet);
};
inline constexpr int washLineCount = 5;
using WashLines = std::array<WashLine, washLineCount>;

/// 1406: what a wash costs, and the lines as they stand.
struct BaptizeData {
    uint8_t kind = 0;
    int8_t stoneCount = 0;
    int32_t silverCost = 0;
    WashLines lines;

    bool isList() const { return kind == 0; }
    static BaptizeData read(BuffPacket& packet);
};

/// 1407.
struct ActivatedLine {
    int8_t line = 0;
    WashLine value;

    static ActivatedLine read(BuffPacket& packet);
};

/// 1408: the washed values beside the lines.
struct WashResult {
    WashLines lines;

    static WashResult read(BuffPacket& packet);
};

/// 1410: what the new piece would take over from the old.
struct InheritData {
    static constexpr int8_t preview = 1;

    int8_t kind = 0;
    uint8_t enhanceLevel = 0;
    int8_t refineLevel = 0;
    std::array<std::string, washLineCount> washed;

    bool isList() const { return kind == 0; }
    static InheritData read(BuffPacket& packet);
};

}  // namespace nimbo
