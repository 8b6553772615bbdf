#pragma once

#include "core/data/GameData.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Roles.h"
#include "support/game/GameTest.h"
#include "world/GameWorld.h"

namespace nimbo {

/// The world scene with the test as its server, and the replies that take it onto a map.
class WorldTest : public GameTest {
protected:
    static constexpr int32_t playerId = 42;
    static constexpr int32_t town = 40001, field = 40002;

    /// Shows a new world, which sends its check-in.
    GameWorld& enterWorld() {
        GameData& data = GameData::getInstance();
        data.setSessionID("s1");
        data.playerID = playerId;
        data.pipeID = 1;
        return *showScreen(make<GameWorld>());
    }

    /// The own role's check-in on `mapId`, standing at `at` in the server's half points.
    static Fields checkIn(int32_t mapId = town, Point at = {400, 600}) {
        return Fields()
            .str("s2")
            .i32(playerId)
            .str("阿福")
            .i8(1)
            .i8(0)
            .i8(7)
            .i32(mapId)
            .i16(static_cast<int16_t>(at.x))
            .i16(static_cast<int16_t>(at.y))
            .raw(std::string(8, '\0'))
            .i16(0);
    }

    /// A map record: type 5 is the town.
    static Fields mapSwitch(int32_t mapId, int8_t mapType = 5, int16_t entryBlock = -1) {
        return Fields()
            .i32(mapId)
            .str("小镇")
            .i8(0)
            .i64(0)
            .i16(0)
            .i8(0)
            .i16(entryBlock)
            .i8(mapType)
            .str("")
            .i32(mapId)
            .i8(0);
    }

    /// The first page: no monster kinds, monsters, NPCs or effects.
    static Fields emptyPage() { return Fields().i8(0).i8(0).i8(0).i8(0).i8(0); }

    static Fields exits(int32_t mapId, std::initializer_list<int16_t> blocks) {
        Fields fields;
        fields.i32(mapId).i8(static_cast<int64_t>(blocks.size()));
        for (const int16_t block : blocks) fields.i16(block).i16(0).i8(0).str("出口").i8(0);
        return fields;
    }

    /// From the switch reply to the end of loading, with exits in those cells.
    void loadMap(int32_t mapId, int8_t mapType = 5, std::initializer_list<int16_t> exitBlocks = {}) {
        push(1220, mapSwitch(mapId, mapType));
        if (exitBlocks.size() > 0) push(1225, exits(mapId, exitBlocks));
        push(1221, emptyPage());
        wait(1.5);
    }

    /// The check-in, and with it what the sandbox tells a player of his level and gauges as he enters (in one frame,
    /// so that the world's timers run as they would without it).
    void checkInWithStats() {
        session().state<sandbox::Role>().playerId = playerId;
        pushAll({{.id = 1202, .payload = checkIn().bytes()},
                 {.id = 1228, .payload = sandbox::ownStats(session()).bytes()}});
    }

    /// A new world, checked in and loaded on the town, with the own role's level and gauges.
    GameWorld& enterTown() {
        GameWorld& world = enterWorld();
        checkInWithStats();
        loadMap(town);
        return world;
    }
};

/// The town entered as `enterTown` does, then the sandbox answering in the test's place, with nothing left of what the
/// entry sent.
class SandboxWorldTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enterTown();
        takeSent();
        useSandbox();
    }
};

}  // namespace nimbo
