#pragma once

#include "world/WorldConcern.h"

namespace nimbo {

/// Two cloud pictures that drift over one map, world child 4, taking turns as each leaves the screen.
class CloudLayer : public WorldConcern {
public:
    enum Direction : int8_t { up = 1, down = 2, left = 3, right = 4 };
    static constexpr int32_t cloudyMapFile = 40015;

    using WorldConcern::WorldConcern;

    int8_t scrollBgDir = 0;
    int8_t scrollBgSpeed = 10;

    void forSrollCloudLayerInit(int32_t mapFileId);
    void forSrollCloudLayerClear();
    void moveCloudBg();
    void stopMoveCloudBg();

    void mapLeaving() override { forSrollCloudLayerClear(); }
    void mapEntering(const MapInfoStruct* previous, const MapInfoStruct& next) override;
};

}  // namespace nimbo
