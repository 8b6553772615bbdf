#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/update/GameResManager.h"
#include "world/WorldConcern.h"

namespace nimbo {

/// Fetches resource files while the world runs, and follows them on the main thread. A failed file ends the game.
class WorldUpdater : public WorldConcern, public GameResFollower {
public:
    using WorldConcern::WorldConcern;

    void request_Res(std::string_view httpPath, const std::vector<std::string>& files, int8_t version);

    /// Files done, and files in all.
    int32_t renewNo = 0, renewMax = 0;

private:
    void recv_ResourceUpdate_One() override;
    void recv_ResourceUpdate_Failed() override;
};

}  // namespace nimbo
