/*
 * Keeps sheet numbers by map, filing the old map's first so that re-entering the same map finds
 * them.
 */
#include "world/actors/MapSheets.h"

namespace nimbo {

std::vector<int> MapSheets::entering(uint32_t mapId, std::vector<int> held) {
    if (shown_) sheets_[*shown_] = std::move(held);
    shown_ = mapId;
    const auto known = sheets_.find(mapId);
    return known == sheets_.end() ? std::vector<int>{} : known->second;
}

}  // namespace nimbo
