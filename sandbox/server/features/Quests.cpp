// The village chief's quest, the guild's task, the routes and transfers between the maps, their lines, and the
// dungeon's story.

#include "sandbox/server/features/Quests.h"

#include <deque>
#include <map>
#include <set>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/World.h"

namespace sandbox {
namespace {

constexpr int checkIn = 1202, mapSwitch = 1220, mapExitList = 1225, openScreen = 1100, npcOption = 1310;
constexpr int questList = 1550, detail = 1551, accept = 1552, report = 1553, handIn = 1554, levelUp = 1556;
constexpr int questLines = 1560, questGo = 1582, flight = 1583, route = 1584, mapPath = 1585, villageInfo = 1587;
constexpr int lineList = 1800, lineSwitch = 1801, story = 1730, storyRead = 1731, guildMissions = 1847;
constexpr int16_t questScreen = 10, storyScreen = 18;
constexpr int16_t chief = 1, slime = 1;
constexpr int32_t chiefsQuest = 101, smithsQuest = 102, guildTask = 103;
constexpr int8_t guildKind = 9;
constexpr int neededKills = 3;
constexpr int8_t toMonster = 2, toNpc = 4, toPlace = -1;
constexpr int8_t normalLine = 3, busyLine = 1;

/// Where a quest stands for the player.
enum class Stage { open, taken, ready, done };

struct Quest {
    int32_t id;
    const char* name;
    int8_t type;
    const char* talk;
    const char* target;
};

constexpr Quest quests[] = {
    {chiefsQuest, "清剿史莱姆", 3, "野外的史莱姆越来越多了，去落霞原击败它们吧。", "击败史莱姆"},
    {smithsQuest, "拜访铁匠", 4, "铁匠有话要对你说。", "与铁匠交谈"},
    {guildTask, "公会任务", guildKind, "为公会出一份力，公会的繁荣离不开每一位成员。", "向公会捐献物资"},
};

/// The player's quests, and the monsters already seen dead on the map he is on.
struct QuestBook {
    std::map<int32_t, Stage> stages{{chiefsQuest, Stage::open}, {smithsQuest, Stage::open}, {guildTask, Stage::open}};
    int kills = 0;
    bool rewardRaised = false;
    int32_t deadSeenOn = 0;
    std::set<int16_t> deadSeen;
    int8_t line = 0;
    bool storyTold = false;
};

/// The guild's task is offered by the guild window, not by the quest lists.
bool listed(const Quest& quest, Stage stage) {
    return stage != Stage::done && (quest.type != guildKind || stage != Stage::open);
}

const Quest* questOf(int32_t id) {
    for (const Quest& quest : quests) {
        if (quest.id == id) return &quest;
    }
    return nullptr;
}

std::string objective(const Quest& quest, const QuestBook& book) {
    if (quest.id != chiefsQuest) return quest.target;
    return fmt::format("{} {}/{}", quest.target, std::min(book.kills, neededKills), neededKills);
}

/// The tracker's lines: the quests taken, else those to take.
Fields trackerLines(const QuestBook& book) {
    struct Line {
        int32_t id;
        int8_t type;
        int8_t list;
        std::string text;
    };
    std::vector<Line> lines;
    for (const Quest& quest : quests) {
        const Stage stage = book.stages.at(quest.id);
        if (!listed(quest, stage)) continue;
        const int8_t list = stage == Stage::open ? 0 : 1;
        const std::string state = stage == Stage::ready ? "(可提交)" : stage == Stage::open ? "(可接受)" : "";
        lines.push_back(
            {quest.id, quest.type, list, fmt::format("{} {}{}", quest.name, objective(quest, book), state)});
    }
    Fields fields;
    fields.i8(std::ssize(lines));
    for (const Line& line : lines) fields.i32(line.id).i8(line.type).i8(line.list).str(line.text);
    return fields;
}

Fields reward(int32_t id, std::string_view name, int16_t icon, int8_t quality) {
    return Fields().i32(id).str(name).i16(0).i8(1).i16(icon).i8(quality).i8(0).i16(0).str("任务奖励");
}

Fields questDetail(const Quest& quest, const QuestBook& book) {
    const Stage stage = book.stages.at(quest.id);
    const uint8_t state = stage == Stage::open ? 0 : stage == Stage::taken ? 1 : stage == Stage::ready ? 3 : 4;
    Fields fields;
    fields.i32(quest.id)
        .i8(quest.id == chiefsQuest && !book.rewardRaised && stage != Stage::done ? 1 : 0)
        .i8(0)
        .str("")
        .i8(state)
        .str(quest.talk)
        .str("")
        .str(objective(quest, book))
        .str(book.rewardRaised ? "经验 1000，银两 200" : "经验 500，银两 100");
    if (quest.id == chiefsQuest) {
        // Nothing is simply given: the player chooses one of two.
        fields.i8(0).i8(2).add(reward(9101, "铁剑", 101, 2)).add(reward(9102, "皮甲", 201, 2)).i8(0);
    } else {
        fields.i8(1).add(reward(9103, "回春丹", 380, 1)).i8(0).i8(0);
    }
    return fields;
}

Fields questGroups(const QuestBook& book) {
    Fields fields;
    for (const Stage group : {Stage::ready, Stage::taken, Stage::open}) {
        std::vector<const Quest*> rows;
        for (const Quest& quest : quests) {
            if (book.stages.at(quest.id) == group && listed(quest, group)) rows.push_back(&quest);
        }
        fields.i8(std::ssize(rows));
        for (const Quest* quest : rows) fields.i32(quest->id).str(quest->name).i8(quest->type).i8(0).i8(0);
    }
    return fields;
}

/// The guild's task as the guild window shows it: ready to hand in as soon as it is taken, and done for the day after.
Fields guildMissionList(const QuestBook& book) {
    const Quest& task = *questOf(guildTask);
    const Stage stage = book.stages.at(guildTask);
    const int8_t state = stage == Stage::open ? 0 : stage == Stage::done ? 4 : 3;
    return Fields()
        .i8(1)
        .i8(guildKind)
        .i32(task.id)
        .i8(0)
        .i8(0)
        .str(task.name)
        .i8(state)
        .str(task.talk)
        .str(task.target)
        .str("")
        .str("公会贡献 10，经验 800")
        .i8(1)
        .add(reward(9103, "回春丹", 380, 1))
        .i8(0)
        .i8(0);
}

/// The maps from the player's to `to`, each with the exit that leads on.
std::vector<std::pair<int32_t, int16_t>> wayTo(const Atlas& atlas, int32_t from, int32_t to) {
    std::map<int32_t, std::pair<int32_t, int16_t>> cameFrom;
    std::deque<int32_t> open{from};
    cameFrom[from] = {0, 0};
    while (!open.empty()) {
        const int32_t here = open.front();
        open.pop_front();
        if (here == to) break;
        const MapLayout* map = atlas.find(here);
        if (!map) continue;
        for (const Exit& exit : map->exits) {
            if (cameFrom.contains(exit.to)) continue;
            cameFrom[exit.to] = {here, exit.block};
            open.push_back(exit.to);
        }
    }
    std::vector<std::pair<int32_t, int16_t>> legs;
    if (!cameFrom.contains(to)) return legs;
    for (int32_t at = to; at != from; at = cameFrom[at].first)
        legs.insert(legs.begin(), {cameFrom[at].first, cameFrom[at].second});
    return legs;
}

/// A route to a cell of a map, across the maps between, and what to aim at there.
void sendRoute(Session& session, int32_t mapId, int16_t block, int8_t kind, int16_t id) {
    const Atlas& atlas = session.server().state<Atlas>();
    auto legs = wayTo(atlas, session.state<Whereabouts>().mapId, mapId);
    legs.emplace_back(mapId, block);
    Fields fields;
    fields.i8(std::ssize(legs));
    for (const auto& [map, cell] : legs) fields.i32(map).i32(cell);
    session.push(route, fields.i8(kind).i16(id));
}

int16_t standing(const Session& session, int32_t mapId, int col) {
    const MapLayout* map = session.server().state<Atlas>().find(mapId);
    return map ? map->standingBlock(col) : 0;
}

void goToQuest(Session& session, int32_t questId) {
    const QuestBook& book = session.state<QuestBook>();
    const auto stage = book.stages.find(questId);
    if (stage == book.stages.end()) return;
    if (questId == chiefsQuest && stage->second == Stage::taken) {
        return sendRoute(session, fieldMap, standing(session, fieldMap, 12), toMonster, 0);
    }
    sendRoute(session, townMap, standing(session, townMap, 9), toNpc, chief);
}

/// Moves the player to a map, or to a cell of the one he is on, as the server's map switch does.
void transfer(Session& session, int32_t mapId, int16_t block) {
    const MapLayout* map = session.server().state<Atlas>().find(mapId);
    if (!map) return;
    Whereabouts& place = session.state<Whereabouts>();
    place.mapId = map->id;
    place.x = block % map->cols * mapCell + mapCell / 2;
    place.y = (block / map->cols + 1) * mapCell;
    session.push(mapSwitch, mapRecord(*map, block));
    session.push(mapExitList, mapExits(*map));
}

/// A monster of the first kind seen dead on the field counts toward the chief's quest.
void countKills(Session& session) {
    QuestBook& book = session.state<QuestBook>();
    const Population& population = session.state<Population>();
    if (book.deadSeenOn != population.mapId) {
        book.deadSeenOn = population.mapId;
        book.deadSeen.clear();
    }
    bool changed = false;
    for (const Monster& monster : population.monsters) {
        if (!monster.dead) {
            book.deadSeen.erase(monster.id);
            continue;
        }
        if (!book.deadSeen.insert(monster.id).second || monster.type != slime) continue;
        if (book.stages[chiefsQuest] != Stage::taken) continue;
        if (++book.kills >= neededKills) book.stages[chiefsQuest] = Stage::ready;
        changed = true;
    }
    if (changed) session.push(questLines, trackerLines(book));
}

/// The guard speaks to those whom the chief has sent, once.
void tellStory(Session& session) {
    QuestBook& book = session.state<QuestBook>();
    if (session.state<Whereabouts>().mapId != dungeonMap || book.storyTold) return;
    if (book.stages[chiefsQuest] == Stage::open) return;
    book.storyTold = true;
    session.push(openScreen, Fields().i16(storyScreen));
    session.push(story, Fields()
                            .i8(1)
                            .i8(3)
                            .str("<html><t>洞口守卫<t/><html/>")
                            .i16(3)
                            .str("<html><t>站住！洞里住着石魔像，进去的人都没回来。<t/><html/>")
                            .str("<html><t>你<t/><html/>")
                            .i16(-1)
                            .str("<html><t>村长托我来看看，让开吧。<t/><html/>")
                            .str("<html><t>洞口守卫<t/><html/>")
                            .i16(3)
                            .str("<html><t>既然如此……祝你好运。<t/><html/>"));
}

/// The chief's quest heads his answers, whichever other features offer theirs beside it.
const bool chiefOffersHisQuest = [] {
    npcOptionMakers().insert(npcOptionMakers().begin(), [](Session& session, int16_t npcId) -> std::vector<NpcOption> {
        if (npcId != chief) return {};
        const Stage stage = session.state<QuestBook>().stages.at(chiefsQuest);
        if (stage == Stage::done) return {};
        return {{.text = "<html><t>【主】清剿史莱姆<t/><c>255,255,0<c/><html/>",
                 .command = fmt::format("S:1{}&{}&{}", npcOption, npcId, chiefsQuest),
                 .waitId = detail,
                 .guide = static_cast<int8_t>(stage == Stage::open ? 1 : 0)}};
    });
    return true;
}();

const Feature questsFeature([](Handlers& on) {
    on.after(checkIn, [](Session& session) { session.push(questLines, trackerLines(session.state<QuestBook>())); });
    on.command(npcOption, [](Session& session, const Command& command) {
        const Quest* quest = questOf(command.number(1));
        if (!quest) return;
        session.push(openScreen, Fields().i16(questScreen));
        session.push(detail, questDetail(*quest, session.state<QuestBook>()));
    });
    on.message(questList,
               [](Session& session, FieldReader&) { session.reply(questGroups(session.state<QuestBook>())); });
    on.command(detail, [](Session& session, const Command& command) {
        if (const Quest* quest = questOf(command.number(1)))
            session.reply(questDetail(*quest, session.state<QuestBook>()));
    });
    on.command(accept, [](Session& session, const Command& command) {
        QuestBook& book = session.state<QuestBook>();
        const int32_t id = command.number(1);
        const auto stage = book.stages.find(id);
        if (stage == book.stages.end() || stage->second != Stage::open) return;
        stage->second = id == guildTask ? Stage::ready : Stage::taken;
        session.reply(Fields().i16(0).i16(id));
        session.push(questLines, trackerLines(book));
    });
    on.command(report, [](Session&, const Command&) {});
    on.message(guildMissions,
               [](Session& session, FieldReader&) { session.reply(guildMissionList(session.state<QuestBook>())); });
    on.command(handIn, [](Session& session, const Command& command) {
        QuestBook& book = session.state<QuestBook>();
        const int32_t id = command.number(0);
        const bool atOnce = command.number(3) == 1;
        const auto stage = book.stages.find(id);
        const bool ready = stage != book.stages.end() && (stage->second == Stage::ready || atOnce);
        // The chief's quest pays one of two rewards, and only one that the player chose.
        const bool chosen = id != chiefsQuest || command.number(2) == 9101 || command.number(2) == 9102;
        if (!ready || !chosen) return session.reply(Fields().i8(0));
        stage->second = Stage::done;
        session.reply(Fields().i8(1));
        session.push(questLines, trackerLines(book));
        session.server().log(fmt::format("{} hands in quest {} for reward {}", session.id(), id, command.number(2)));
    });
    on.command(levelUp, [](Session& session, const Command&) {
        QuestBook& book = session.state<QuestBook>();
        const bool raised = !book.rewardRaised;
        book.rewardRaised = true;
        session.reply(Fields().i8(raised ? 1 : 0));
    });
    on.command(questGo, [](Session& session, const Command& command) { goToQuest(session, command.number(1)); });
    on.message(mapPath, [](Session& session, FieldReader& in) {
        const int8_t kind = in.i8();
        const int32_t id = in.i32();
        const int32_t tile = in.i32();
        // The client reads nothing of it; an empty reply would never reach it.
        session.reply(Fields().i8(0));
        walkTo(session, kind, id, tile);
    });
    on.command(flight, [](Session& session, const Command& command) {
        const bool toVillage = command.number(0) == 1;
        const int32_t mapId = command.number(1);
        // A village is landed in at its column 6, unless a tile of it is named, as a treasure map's.
        const int tile = command.number(2);
        const auto block = static_cast<int16_t>(toVillage && tile == 0 ? standing(session, mapId, 6) : tile);
        session.reply(Fields().i8(toVillage ? toPlace : toNpc).i16(static_cast<int16_t>(command.number(7))));
        transfer(session, mapId, block);
    });
    on.message(villageInfo, [](Session& session, FieldReader& in) {
        const MapLayout* map = session.server().state<Atlas>().find(in.i32());
        if (!map) return session.reply(Fields().i8(1).str("未知之地"));
        session.reply(Fields().i8(map->type > 5 ? 1 : 0).str(map->name));
    });
    on.message(lineList, [](Session& session, FieldReader&) {
        session.reply(Fields().i8(3).i8(normalLine).i8(busyLine).i8(normalLine).i8(session.state<QuestBook>().line));
    });
    on.message(lineSwitch, [](Session& session, FieldReader& in) { session.state<QuestBook>().line = in.i8(); });
    on.after(story, tellStory);
    on.ignore(storyRead);
    on.tick([](Session& session, float) { countKills(session); });
});

}  // namespace

void walkTo(Session& session, int8_t kind, int32_t target, int32_t tile) {
    constexpr int8_t toMap = 3;
    if (kind == 1) {
        const int32_t here = session.state<Whereabouts>().mapId;
        const int16_t block = static_cast<int16_t>(target == chief ? standing(session, townMap, 9) : 0);
        return sendRoute(session, here, block, toNpc, static_cast<int16_t>(target));
    }
    if (kind == toMap && tile > 0) return sendRoute(session, target, static_cast<int16_t>(tile), toPlace, 0);
    if (const MapLayout* map = session.server().state<Atlas>().find(target); map && !map->exits.empty()) {
        sendRoute(session, target, map->exits.front().block, toPlace, 0);
    }
}

}  // namespace sandbox
