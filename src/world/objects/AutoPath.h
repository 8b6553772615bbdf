#pragma once

#include <map>

#include "core/wire/BuffPacket.h"
#include "world/objects/ObjectConcern.h"

namespace nimbo {

/// Walks the own role toward a target that may lie maps away, along the server's route of (map, cell) pairs: on each
/// map to its cell, usually an exit, and on from the next map once it has loaded.
class AutoPath : public ObjectConcern {
public:
    explicit AutoPath(GameWorld& world);

    /// By map id, the cell to walk to there.
    const std::map<int32_t, int32_t>& findPointMap() const { return findPointMap_; }

    void autoFindToCutMapDes();
    void stop_FindPoint();
    void clearMemory_FindPoint();

    /// On each map of the route, once it stands.
    void mapReady() override { autoFindToCutMapDes(); }
    void stopAutoWalk() override { stop_FindPoint(); }
    void clearMemory() override { clearMemory_FindPoint(); }

private:
    struct Aim;
    struct Route;

    void onGetMapFindDataCallBack(const Route& route);
    void onGetMapFlyCallBack(const Aim& aim);
    void aimAt(int8_t kind, int16_t id);

    std::map<int32_t, int32_t> findPointMap_;
};

}  // namespace nimbo
