#pragma once

#include <string_view>
#include <vector>

#include "engine/services/Value.h"
#include "equipment/common/CharmGoods.h"

namespace nimbo {

/// Which kinds of gem each part of equipment takes: the table "equipStone.plist", an array whose row i holds, as
/// decimal strings, the gem kinds that part 11 + i accepts.
class GemSockets {
public:
    static constexpr int firstPart = 11;

    explicit GemSockets(Value table) : table_(std::move(table)) {}
    /// The pack's table, read anew each time, as it may have been updated.
    static GemSockets load();

    /// A part without a row takes no gem.
    bool fits(int part, int gemKind) const;
    /// Copies, as a second list holds them, of the gems that fit the part: one for each gem.
    std::vector<CharmGoods> usable(const std::vector<CharmGoods>& gems, int part) const;

private:
    Value table_;
};

}  // namespace nimbo
