/*
 * Answers which gems a part of equipment accepts by looking up the part's row of gem kinds.
 */
#include "equipment/gems/GemSockets.h"

#include <algorithm>

namespace nimbo {

GemSockets GemSockets::load() {
    return GemSockets(readPropertyList("equipStone.plist"));
}

bool GemSockets::fits(int part, int gemKind) const {
    const int row = part - firstPart;
    // Part 13 reads row 2; a part below 11 would become a huge index once cast to size_t.
    if (row < 0) return false;
    const auto& kinds = table_.at(static_cast<size_t>(row)).items();
    return std::ranges::any_of(kinds, [gemKind](const Value& kind) { return kind.asInt() == gemKind; });
}

std::vector<CharmGoods> GemSockets::usable(const std::vector<CharmGoods>& gems, int part) const {
    std::vector<CharmGoods> fitting;
    for (const CharmGoods& gem : gems) {
        if (fits(part, gem.gemKind)) fitting.push_back(gem.listCopy());
    }
    return fitting;
}

}  // namespace nimbo
