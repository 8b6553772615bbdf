#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/Singleton.h"

namespace nimbo {

/// The actors' sheets that each map showed. A map's loading empties the model cache, and the actors of the map come
/// a moment after it stands, each unpacking its sheets in the frame it comes in: the loading screen unpacks them
/// instead, from what the map showed the last time it was entered.
class MapSheets : public Singleton<MapSheets> {
public:
    /// As the cache is emptied for `mapId`: files what it held under the map entered before, and gives what this map
    /// showed when it was last left; nothing for a map not yet left.
    std::vector<int> entering(uint32_t mapId, std::vector<int> held);

private:
    std::optional<uint32_t> shown_;
    std::map<uint32_t, std::vector<int>> sheets_;
};

}  // namespace nimbo
