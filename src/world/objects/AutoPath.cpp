/*
 * Turns the server's replies into an automatic walk. A route reply fills findPointMap_, stores the
 * target in GameData through aimAt and starts the walk on the current map, whose entry is then
 * erased; mapReady takes the next entry once another map stands. A transfer reply only sets the
 * aim. Both replies stop the former walk first, so the new aim has to be stored after that.
 */
#include "world/objects/AutoPath.h"

#include "core/data/GameData.h"
#include "core/net/GameNetEngine.h"
#include "core/wire/MessageIds.h"
#include "widgets/popup/GameGc.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
/// What the walk ends at: a monster, an NPC or a collectable, by its kind and id.
struct AutoPath::Aim {
    int8_t kind = 0;
    int16_t id = 0;

    static Aim read(BuffPacket& packet) {
        // The kind is read in the initialiser and the id after it, which keeps the order of the
        // wire.
        Aim aim{.kind = packet.ReadInt8()};
        aim.id = packet.ReadInt16();
        return aim;
    }
};

struct AutoPath::Route {
    struct Step {
        int32_t map = 0;
        int32_t block = 0;

        static Step read(BuffPacket& packet) {
            Step step{.map = packet.ReadInt32()};
            step.block = packet.ReadInt32();
            return step;
        }
    };

    std::vector<Step> steps;
    Aim aim;

    static Route read(BuffPacket& packet) {
        Route route{.steps = readList(packet, packet.ReadInt8(), &Step::read)};
        route.aim = Aim::read(packet);
        return route;
    }
};

AutoPath::AutoPath(GameWorld& world) : ObjectConcern(world) {
    onReply(msg::mapRoute, &AutoPath::onGetMapFindDataCallBack);
    onReply(msg::transfer, &AutoPath::onGetMapFlyCallBack);
}

void AutoPath::onGetMapFindDataCallBack(const Route& route) {
    world().stop_FindPoint();
    // If a map comes twice in the route, its first cell stays: (5, 40) and then (5, 90) leave 40.
    for (const auto& [map, block] : route.steps) findPointMap_.try_emplace(map, block);
    aimAt(route.aim.kind, route.aim.id);
    // The route answers the go command of a quest as well as the path request.
    GameGc::disappear(msg::mapRoute);
    GameGc::disappear(msg::questGo);
    autoFindToCutMapDes();
}

void AutoPath::onGetMapFlyCallBack(const Aim& aim) {
    world().stop_FindPoint();
    aimAt(aim.kind, aim.id);
    GameGc::disappear(msg::transfer);
    GameGc::disappear(msg::questGo);
}

void AutoPath::aimAt(int8_t kind, int16_t id) {
    if (GameRole* own = role()) own->isAuto = true;
    if (GameSpriteManage* manage = sprites()) manage->touchActionSelect(-1);
    if (windowContainer()) {
        otherGuiClear();
        setOtherGuiStatus();
    }
    GameData& data = GameData::getInstance();
    // The attacked monster is kept only when the new aim is a monster too.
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
    // Standing on a map that the route doesn't name ends the walk.
    if (found == findPointMap_.end()) return world().stop_FindPoint();
    if (findPointMap_.size() > 1) world().setCrossMap(true);
    const GameMap* map = manage->map();
    // The entry is still there on this return, so a later call can start the walk.
    if (!map) return;
    const int32_t block = found->second;
    // Route cells are numbered row by row, unlike the tiles of the map: with 50 columns, cell 120
    // is column 20, row 2.
    manage->findingRoutePoint({block % map->cols(), block / map->cols()}, false);
    findPointMap_.erase(found);
    // Entries that are left after the erase are maps still to cross.
    world().setCrossMap(!findPointMap_.empty());
}

void AutoPath::stop_FindPoint() {
    clearMemory_FindPoint();
    if (GameSpriteManage* manage = sprites()) {
        manage->touchActionSelect(-1);
        if (GameRole* role = manage->role()) {
            manage->route.clear();
            // Only a role that walks by itself is made to stand; in other cases its action is left
            // alone.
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
