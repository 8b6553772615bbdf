#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/EventDungeons.h"
#include "sandbox/server/features/Table.h"
#include "sandbox/server/features/World.h"

// The tower defence: seven levels, each three waves of monsters that walk left to the map's exit; the player strikes
// them down before ten get through.

namespace sandbox {
namespace {

constexpr int openWindow = 1100, mapData = 1221, wave = 1247, monsterX = 1248, levels = 1770, enter = 1771,
              reset = 1772, point = 1773, leave = 1705;
constexpr int16_t levelsScreen = 19;
constexpr int levelCount = 7, wavesAStage = 3, monstersAWave = 4;
constexpr int startCol = 21, exitCol = 1, monsterRow = 7;
constexpr double firstWave = 2, betweenWaves = 12;
constexpr int mostInvaders = 9;
/// What a stage pays beside its experience and silver: a clean one both, a task's end the potion, the next its scale.
constexpr std::array<Goods, 2> stageGoods{ware::potion.goods(501), ware::dragonScale.goods(610)};

/// How far the player has come, and the stage under way.
struct TowerDesk {
    int8_t current = 0;  ///< The last level cleared.
    std::array<int8_t, levelCount> best{-1, -1, -1, -1, -1, -1, -1};
    int8_t playing = 1;
    bool running = false;
    int wavesSent = 0;
    double nextWaveAt = 0;
    double nextStep = 0;
    std::vector<double> spawnAt;  ///< By monster id, when the client brings it on.
};

Fields levelList(const TowerDesk& desk) {
    Fields fields = Fields().i8(desk.current > 0 ? 1 : 0).i8(desk.current).i8(levelCount);
    for (int level = 1; level <= levelCount; ++level) {
        const int place = (level - 1) % 5;
        const int16_t type = level < 4 ? 1 : 4;
        const MonsterKind* kind = monsterKind(type);
        fields.i8(level).i16(60 + 150 * place).i16(place % 2 ? 220 : 60).str(fmt::format("第{}关", level));
        fields.i16(kind->model).str(kind->name).i8(kind->level + level).i32(400 * level).i32(200 * level);
        fields.i8(wavesAStage).i16(wavesAStage * monstersAWave).i8(desk.best[static_cast<size_t>(level - 1)]);
        fields.i8(std::ssize(stageGoods));
        for (const Goods& each : stageGoods) resultGoods(fields, each);
    }
    return fields.i8(desk.current == 0 ? 1 : 0);
}

bool onTowerMap(Session& session) {
    return session.state<Whereabouts>().mapId == towerDefenceMap &&
           session.state<Population>().mapId == towerDefenceMap;
}

/// The wave's kind first, then its monsters, which the client brings on one a second from the right.
void sendWave(Session& session, TowerDesk& desk) {
    const int16_t type = desk.wavesSent == wavesAStage - 1 ? 4 : 1;
    const MonsterKind* kind = monsterKind(type);
    const int16_t weight = type == 4 ? 2 : 1;
    Fields fields = Fields().i8(1).i16(kind->type).i8(kind->model).str(kind->name).i16(kind->level).i32(kind->maxHp);
    fields.i8(0).i8(kind->rank).i8(0).i16(kind->height).i8(0).i16(kind->reach).i8(0).i16(weight);
    fields.i8(monstersAWave);
    Population& population = session.state<Population>();
    for (int index = 0; index < monstersAWave; ++index) {
        const auto id = static_cast<int16_t>(1 + desk.wavesSent * monstersAWave + index);
        fields.i16(type).i16(id).i32(positionWord(startCol, monsterRow, 0));
        population.monsters.push_back({.id = id,
                                       .type = type,
                                       .col = startCol,
                                       .row = monsterRow,
                                       .hp = kind->maxHp,
                                       .maxHp = kind->maxHp,
                                       .towerX = pixelOf(startCol)});
        desk.spawnAt.resize(std::max<size_t>(desk.spawnAt.size(), static_cast<size_t>(id) + 1));
        desk.spawnAt[static_cast<size_t>(id)] = session.now() + 1 + index;
    }
    session.push(wave, fields.i8(wavesAStage));
    ++desk.wavesSent;
}

/// Each second the monsters that are on walk a cell left; those at the exit are through, and the fallen are gone.
void stepMonsters(Session& session, TowerDesk& desk) {
    auto& monsters = session.state<Population>().monsters;
    std::erase_if(monsters, [](const Monster& each) { return each.dead || each.towerX < pixelOf(exitCol); });
    for (Monster& each : monsters) {
        const auto id = static_cast<size_t>(each.id);
        if (id >= desk.spawnAt.size() || session.now() < desk.spawnAt[id]) continue;
        each.towerX -= 64;
        each.col = each.towerX / 64;
        session.push(monsterX, Fields().i8(each.id).i16(each.towerX));
    }
}

void playOn(Session& session, float) {
    TowerDesk& desk = session.state<TowerDesk>();
    if (!desk.running || !onTowerMap(session)) return;
    if (desk.wavesSent < wavesAStage && session.now() >= desk.nextWaveAt) {
        sendWave(session, desk);
        desk.nextWaveAt = session.now() + betweenWaves;
    }
    if (session.now() < desk.nextStep) return;
    desk.nextStep = session.now() + 1;
    stepMonsters(session, desk);
}

/// Too many through fails the stage; a clean one ends the game with its rating, any other finishes its task.
Fields stageEnd(Session& session, int count) {
    TowerDesk& desk = session.state<TowerDesk>();
    desk.running = false;
    if (count > mostInvaders) return Fields().i8(0);
    const int8_t level = desk.playing;
    desk.current = std::max(desk.current, level);
    if (count <= 2) {
        int8_t& best = desk.best[static_cast<size_t>(std::clamp<int>(level, 1, levelCount) - 1)];
        best = best < 0 ? static_cast<int8_t>(count) : std::min(best, static_cast<int8_t>(count));
        payWinnings(session, 400 * level, 200 * level, stageGoods);
        Fields fields = Fields().i8(1).i8(1).i8(0).i8(level).i8(count).i32(200 * level).i32(400 * level);
        fields.i8(std::ssize(stageGoods));
        for (const Goods& each : stageGoods) resultGoods(fields, each);
        return fields;
    }
    // The task's own rewards are paid now; the next stage's are told, and paid when it ends.
    payWinnings(session, 200 * level, 100 * level, std::span(stageGoods).first(1));
    return Fields()
        .i8(1)
        .i8(2)
        .i8(level)
        .i8(0)
        .i32(100 * level)
        .i32(200 * level)
        .str(fmt::format("{}x1", stageGoods[0].name))
        .i32(200 * (level + 1))
        .i32(400 * (level + 1))
        .str(fmt::format("{}x1", stageGoods[1].name));
}

const bool stageGoodsDescribed = [] {
    describe(stageGoods, "守卫边疆的奖励");
    return true;
}();

const Feature towerDefence([](Handlers& on) {
    on.command(levels, [](Session& session, const Command&) {
        session.push(openWindow, Fields().i16(levelsScreen));
        session.reply(levelList(session.state<TowerDesk>()));
    });
    on.message(reset, [](Session& session, FieldReader&) {
        session.state<TowerDesk>().current = 0;
        session.reply(Fields().i8(0));
    });
    on.message(enter, [](Session& session, FieldReader& in) {
        TowerDesk& desk = session.state<TowerDesk>();
        desk.playing = static_cast<int8_t>(std::clamp<int64_t>(in.i8(), 1, levelCount));
        session.reply(Fields().i8(1));
        travelTo(session, towerDefenceMap, startCol - 2);
    });
    on.after(mapData, [](Session& session, FieldReader& in) {
        if (in.i8() != 0 || in.i32() != towerDefenceMap) return;
        TowerDesk& desk = session.state<TowerDesk>();
        desk.running = true;
        desk.wavesSent = 0;
        desk.spawnAt.clear();
        desk.nextWaveAt = session.now() + firstWave;
    });
    on.message(point, [](Session& session, FieldReader& in) { session.reply(stageEnd(session, in.i8())); });
    on.after(leave, [](Session& session) {
        if (session.state<Whereabouts>().mapId != towerDefenceMap) return;
        session.state<TowerDesk>().running = false;
        travelTo(session, townMap, 8);
    });
    on.tick(playOn);
});

}  // namespace
}  // namespace sandbox
