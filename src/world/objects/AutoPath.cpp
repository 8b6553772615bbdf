#include "world/objects/AutoPath.h"

#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/wire/MessageIds.h"
#include "widgets/popup/GameGc.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {}  // namespace

AutoPath::AutoPath(GameWorld& world) : ObjectConcern(world) {
    onReply(msg::mapRoute, &AutoPath::onGetMapFindDataCallBack);
    onReply(msg::transfer, &AutoPath::onGetMapFlyCallBack);
}

void AutoPath::onGetMapFindDataCallBack(BuffPacket& packet) {
    world().stop_FindPoint();
    const int count = packet.ReadInt8();
    for (int entry = 0; entry < count && !packet.overran(); ++entry) {
        const int32_t map = packet.ReadInt32();
        const int32_t block = packet.ReadInt32();
        findPointMap_.try_emplace(map, block);
    }
    const int8_t kind = packet.ReadInt8();
    const int16_t id = packet.ReadInt16();
    aimAt(kind, id);
    GameGc::disappear(msg::mapRoute);
    autoFindToCutMapDes();
}

void AutoPath::onGetMapFlyCallBack(BuffPacket& packet) {
    world().stop_FindPoint();
    const int8_t kind = packet.ReadInt8();
    const int16_t id = packet.ReadInt16();
    aimAt(kind, id);
    GameGc::disappear(msg::transfer);
}

void AutoPath::aimAt(int8_t kind, int16_t id) {
    if (GameRole* own = role()) own->isAuto = true;
    if (GameSpriteManage* manage = sprites()) manage->touchActionSelect(-1);
    if (windowContainer()) {
        otherGuiClear();
        setOtherGuiStatus();
    }
    GameData& data = GameData::getInstance();
    if (kind != static_cast<int8_t>(SelectKind::monster)) data.curAttackMonsterID = GameData::noTarget;
    data.select = static_cast<SelectKind>(kind);
    data.selectID = id;
    data.selectStatus = true;
    data.touchCollect = false;
}

void AutoPath::autoFindToCutMapDes() {
    GameSpriteManage* manage = sprites();
    if (!manage || findPointMap_.empty()) return;
    const auto found = findPointMap_.find(world().mapId());
    if (found == findPointMap_.end()) return world().stop_FindPoint();
    if (findPointMap_.size() > 1) world().setCrossMap(true);
    const GameMap* map = manage->map();
    if (!map) return;
    const int32_t block = found->second;
    manage->findingRoutePoint({block % map->cols(), block / map->cols()}, false);
    findPointMap_.erase(found);
    world().setCrossMap(!findPointMap_.empty());
}

void AutoPath::stop_FindPoint() {
    clearMemory_FindPoint();
    if (GameSpriteManage* manage = sprites()) {
        manage->touchActionSelect(-1);
        if (GameRole* role = manage->role()) {
            manage->route.clear();
            if (role->isAuto) {
                role->isAuto = false;
                role->switchAction(ActionType::stand);
            }
        }
    }
    GameData& data = GameData::getInstance();
    data.select = SelectKind::none;
    data.selectID = GameData::noTarget;
    data.selectStatus = false;
}

void AutoPath::clearMemory_FindPoint() {
    world().setCrossMap(false);
    findPointMap_.clear();
}

}  // namespace nimbo
