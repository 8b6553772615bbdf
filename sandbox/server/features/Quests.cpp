// The town's quests, the guild's task, the routes and transfers between the maps, their lines, and the
// dungeon's story.

#include "sandbox/server/features/Quests.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <ranges>
#include <set>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/World.h"

namespace sandbox {
namespace {

constexpr int checkIn = 1202, mapSwitch = 1220, mapExitList = 1225, openScreen = 1100, npcOption = 1310;
constexpr int questList = 1550, detail = 1551, accept = 1552, report = 1553, handIn = 1554, levelUp = 1556;
constexpr int questLines = 1560, questGo = 1582, flight = 1583, route = 1584, mapPath = 1585, villageInfo = 1587;
constexpr int lineList = 1800, lineSwitch = 1801, story = 1730, storyRead = 1731, guildMissions = 1847;
constexpr int errorNotice = 1102;
constexpr int8_t expKind = 4, levelUpKind = 20, maxLevel = 100;
constexpr int16_t questScreen = 10, storyScreen = 18;
constexpr int16_t chief = 1, smith = 2, guard = 4, noNpc = 0;
constexpr int16_t slime = 1, mushroom = 2, wolf = 4, ghost = 6;
constexpr int32_t chiefsQuest = 101, smithsQuest = 102, guildTask = 103, wolvesQuest = 104, guardsQuest = 105,
                  mushroomsQuest = 106, ghostsQuest = 107, homeQuest = 108;
constexpr int8_t mainKind = 3, sideKind = 4, guildKind = 9;
constexpr int8_t toMonster = 2, toNpc = 4, toPlace = -1;
constexpr int8_t normalLine = 3, busyLine = 1;

/// Where a quest stands for the player.
enum class Stage { open, taken, ready, done };

/// Where the quests' NPCs stand.
struct NpcSpot {
    int16_t id;
    int32_t mapId;
    int col;
};
constexpr NpcSpot npcSpots[] = {{chief, townMap, 8}, {smith, townMap, 14}, {guard, fieldMap, 2}};

struct Reward {
    int32_t id;
    const char* name;
    int16_t icon;
    int8_t quality;
    int8_t category;  ///< 2 equipment, 1 what is used.
    int16_t kind;     ///< The slot equipment is worn in.
    const char* description;
};

/// The chief's quest pays one of two, of the player's choosing; the others give theirs.
constexpr Reward sword{9201, "铁剑", 101, 2, 2, 11, "村长所赠的铁剑"};
constexpr Reward armour{9202, "皮甲", 201, 2, 2, 12, "村长所赠的皮甲"};
constexpr Reward potion{9203, "回春丹", 380, 1, 1, 0, "恢复少量生命"};

struct Quest {
    int32_t id;
    const char* name;
    int8_t type;
    int16_t giver;  ///< Who offers it; none for the guild's task, which the guild window offers.
    int16_t taker;  ///< Who takes it in; none for the guild's task.
    int32_t after;  ///< The quest that must be done before it is offered.
    const char* talk;
    const char* target;
    int16_t prey;  ///< The monster to hunt; 0: done once taken, by going to the one who takes it in.
    int neededKills;
    int32_t huntMap;  ///< Where the prey is found,
    int huntCol;
    int16_t preyId;  ///< and the first of it, by its place in that map's list, as the client numbers monsters.
    bool chooseReward;
    int32_t exp;
    int32_t silver;  ///< Raising the reward doubles both.
};

/// One road, each quest offered once the one before it is done, from the town's slimes to the cave's ghosts and home
/// again: together with what falls on the way, it takes a new role past level 20, where the features that the lessons
/// teach have all opened.
constexpr Quest quests[] = {
    {chiefsQuest, "清剿史莱姆", mainKind, chief, chief, 0, "野外的史莱姆越来越多了，去落霞原击败它们吧。", "击败史莱姆",
     slime, 3, fieldMap, 12, 0, true, 500, 100},
    {smithsQuest, "拜访铁匠", sideKind, chief, smith, chiefsQuest, "铁匠有话要对你说，去镇上的铁匠铺找他吧。",
     "与铁匠交谈", 0, 0, 0, 0, 0, false, 200, 50},
    {guildTask, "公会任务", guildKind, noNpc, noNpc, 0, "为公会出一份力，公会的繁荣离不开每一位成员。",
     "向公会捐献物资", 0, 0, 0, 0, 0, false, 800, 0},
    {wolvesQuest, "灰狼之患", mainKind, smith, smith, smithsQuest, "落霞原深处的灰狼伤了送矿的伙计，替我赶走它们吧。",
     "击败灰狼", wolf, 2, fieldMap, 44, 5, false, 800, 150},
    {guardsQuest, "守卫的消息", mainKind, smith, guard, wolvesQuest,
     "落霞原入口的守卫托人捎信，说有要事相告，去见见他吧。", "与守卫交谈", 0, 0, 0, 0, 0, false, 2000, 200},
    {mushroomsQuest, "蘑菇怪作乱", mainKind, guard, guard, guardsQuest, "高台上的蘑菇怪挡住了商队的路，去击败它们吧。",
     "击败蘑菇怪", mushroom, 2, fieldMap, 28, 3, false, 4000, 300},
    {ghostsQuest, "幽影洞的幽灵", mainKind, guard, guard, mushroomsQuest,
     "幽影洞里飘出了幽灵，从落霞原的洞口进去，击败它们吧。", "击败幽灵", ghost, 2, dungeonMap, 8, 0, false, 6000, 400},
    {homeQuest, "回报村长", mainKind, guard, chief, ghostsQuest, "幽灵已经退去，回云砂镇把好消息告诉村长吧。",
     "与村长交谈", 0, 0, 0, 0, 0, false, 6000, 500},
};

/// The player's quests, and the monsters already seen dead on the map he is on.
struct QuestBook {
    std::map<int32_t, Stage> stages = [] {
        std::map<int32_t, Stage> open;
        for (const Quest& quest : quests) open.emplace(quest.id, Stage::open);
        return open;
    }();
    std::map<int32_t, int> kills;
    std::set<int32_t> raised;
    int32_t deadSeenOn = 0;
    std::set<int16_t> deadSeen;
    int8_t line = 0;
    bool storyTold = false;
};

const Quest* questOf(int32_t id) {
    for (const Quest& quest : quests) {
        if (quest.id == id) return &quest;
    }
    return nullptr;
}

/// A quest is offered once the one before it is done.
bool offered(const Quest& quest, const QuestBook& book) {
    return quest.after == 0 || book.stages.at(quest.after) == Stage::done;
}

/// The guild's task is offered by the guild window, not by the quest lists.
bool listed(const Quest& quest, const QuestBook& book) {
    const Stage stage = book.stages.at(quest.id);
    return stage != Stage::done && offered(quest, book) && (quest.type != guildKind || stage != Stage::open);
}

std::string objective(const Quest& quest, const QuestBook& book) {
    if (quest.prey == 0) return quest.target;
    const auto kills = book.kills.find(quest.id);
    const int count = kills == book.kills.end() ? 0 : kills->second;
    return fmt::format("{} {}/{}", quest.target, std::min(count, quest.neededKills), quest.neededKills);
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
        if (!listed(quest, book)) continue;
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

Fields reward(const Reward& item) {
    return Fields()
        .i32(item.id)
        .str(item.name)
        .i16(0)
        .i8(1)
        .i16(item.icon)
        .i8(item.quality)
        .i8(0)
        .i16(0)
        .str(item.description);
}

/// What the rewards' tips show, and what the bag gains.
Item itemOf(const Reward& reward) {
    return {.id = reward.id,
            .name = reward.name,
            .count = static_cast<int16_t>(reward.category == 2 ? 0 : 1),
            .icon = reward.icon,
            .kind = reward.kind,
            .quality = reward.quality,
            .price = 50,
            .category = reward.category,
            // The chief's first reward is for the role that has just set out.
            .level = 1,
            .description = reward.description};
}

const bool rewardsDescribed = [] {
    for (const Reward& each : {sword, armour, potion}) catalogue().insert_or_assign(each.id, itemOf(each));
    return true;
}();

std::string awardText(const Quest& quest, bool raised) {
    const int times = raised ? 2 : 1;
    return fmt::format("经验 {}，银两 {}", quest.exp * times, quest.silver * times);
}

/// What a quest pays once it is handed in: its experience and silver, and the item given or chosen.
void pay(Session& session, const Quest& quest, bool raised, const Reward& item) {
    const int times = raised ? 2 : 1;
    Character& character = session.state<Character>();
    const int32_t own = session.state<Role>().playerId;
    character.money += quest.silver * times;
    character.exp += quest.exp * times;
    int8_t level = character.level;
    while (character.exp >= character.maxExp && level < maxLevel) {
        character.exp -= character.maxExp;
        ++level;
        session.push(1228, Fields().i8(levelUpKind).i32(own).i16(0));
    }
    session.push(1228, Fields().i8(expKind).i32(own).i32(character.exp));
    // The features that open on the way open now, as they do for a level reached by the sword.
    if (level != character.level) raiseLevel(session, level);
    session.push(1228, ownStats(session));
    pushAssets(session);
    giveItem(session, itemOf(item));
}

Fields questDetail(const Quest& quest, const QuestBook& book) {
    const Stage stage = book.stages.at(quest.id);
    const uint8_t state = stage == Stage::open ? 0 : stage == Stage::taken ? 1 : stage == Stage::ready ? 3 : 4;
    const bool raised = book.raised.contains(quest.id);
    Fields fields;
    fields.i32(quest.id)
        .i8(quest.chooseReward && !raised && stage != Stage::done ? 1 : 0)
        .i8(0)
        .str("")
        .i8(state)
        .str(quest.talk)
        .str("")
        .str(objective(quest, book))
        .str(awardText(quest, raised));
    if (quest.chooseReward) {
        // Nothing is simply given: the player chooses one of two.
        fields.i8(0).i8(2).add(reward(sword)).add(reward(armour)).i8(0);
    } else {
        fields.i8(1).add(reward(potion)).i8(0).i8(0);
    }
    return fields;
}

Fields questGroups(const QuestBook& book) {
    Fields fields;
    for (const Stage group : {Stage::ready, Stage::taken, Stage::open}) {
        std::vector<const Quest*> rows;
        for (const Quest& quest : quests) {
            if (book.stages.at(quest.id) == group && listed(quest, book)) rows.push_back(&quest);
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
        .add(reward(potion))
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

/// A tile named by the client (a treasure map's) is where the player's feet are, in the floor's row: he is put or led
/// to the cell above it, in which he stands.
int16_t standingOver(const Session& session, int32_t mapId, int32_t tile) {
    const MapLayout* map = session.server().state<Atlas>().find(mapId);
    return static_cast<int16_t>(map && tile >= map->cols ? tile - map->cols : tile);
}

const NpcSpot* spotOf(int16_t npc) {
    for (const NpcSpot& spot : npcSpots) {
        if (spot.id == npc) return &spot;
    }
    return nullptr;
}

/// Beside an NPC, where the walk to him ends.
void routeToNpc(Session& session, int16_t npc) {
    const NpcSpot* spot = spotOf(npc);
    if (!spot) return;
    sendRoute(session, spot->mapId, standing(session, spot->mapId, spot->col + 1), toNpc, npc);
}

/// To the one who offers a quest, to its prey, or to the one who takes it in, as it stands.
void goToQuest(Session& session, int32_t questId) {
    const QuestBook& book = session.state<QuestBook>();
    const Quest* quest = questOf(questId);
    if (!quest || !listed(*quest, book)) {
        // Nowhere to go: the answer still comes, so that nothing waits for it.
        return session.push(flight, Fields().i8(toPlace).i16(0));
    }
    const Stage stage = book.stages.at(questId);
    if (quest->type == guildKind) return session.push(flight, Fields().i8(toPlace).i16(0));
    if (stage == Stage::open) return routeToNpc(session, quest->giver);
    if (stage == Stage::taken && quest->prey != 0) {
        return sendRoute(session, quest->huntMap, standing(session, quest->huntMap, quest->huntCol), toMonster,
                         quest->preyId);
    }
    routeToNpc(session, quest->taker);
}

/// Moves the player to a map, or to a cell of the one he is on, as the server's map switch does.
void transfer(Session& session, int32_t mapId, int16_t block) {
    const MapLayout* map = session.server().state<Atlas>().find(mapId);
    if (!map) return;
    // A named tile may be where someone's feet are, in the ground: the player lands on the floor above it.
    const int col = std::clamp<int>(block % map->cols, 0, map->cols - 1);
    if (block < 0 || block / map->cols >= map->groundRow - 1) block = map->standingBlock(col);
    Whereabouts& place = session.state<Whereabouts>();
    place.mapId = map->id;
    place.x = block % map->cols * mapCell + mapCell / 2;
    place.y = (block / map->cols + 1) * mapCell;
    session.push(mapSwitch, mapRecord(*map, block));
    session.push(mapExitList, mapExits(*map));
}

/// A monster seen dead on the field counts toward the quests taken that hunt its kind.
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
        if (!book.deadSeen.insert(monster.id).second) continue;
        for (const Quest& quest : quests) {
            if (quest.prey != monster.type || book.stages[quest.id] != Stage::taken) continue;
            if (++book.kills[quest.id] >= quest.neededKills) book.stages[quest.id] = Stage::ready;
            changed = true;
        }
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

/// An NPC's quests head his answers, whichever other features offer theirs beside them: those he offers, and those he
/// takes in once they are taken.
const bool npcsOfferTheirQuests = [] {
    npcOptionMakers().insert(npcOptionMakers().begin(), [](Session& session, int16_t npcId) -> std::vector<NpcOption> {
        const QuestBook& book = session.state<QuestBook>();
        std::vector<NpcOption> options;
        for (const Quest& quest : quests) {
            if (!listed(quest, book)) continue;
            const Stage stage = book.stages.at(quest.id);
            const bool offers = stage == Stage::open && quest.giver == npcId;
            const bool takes = stage != Stage::open && quest.taker == npcId;
            if (!offers && !takes) continue;
            const char* mark = quest.type == mainKind ? "主" : "支";
            options.push_back({.text = fmt::format("<html><t>【{}】{}<t/><c>255,255,0<c/><html/>", mark, quest.name),
                               .command = fmt::format("S:1{}&{}&{}", npcOption, npcId, quest.id),
                               .waitId = detail,
                               .guide = static_cast<int8_t>(stage == Stage::taken ? 0 : 1)});
        }
        return options;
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
        const Quest* quest = questOf(command.number(1));
        if (!quest || !offered(*quest, book) || book.stages.at(quest->id) != Stage::open) return;
        // A quest without prey is done by going to the one who takes it in.
        book.stages[quest->id] = quest->prey == 0 ? Stage::ready : Stage::taken;
        session.reply(Fields().i16(0).i16(quest->id));
        session.push(questLines, trackerLines(book));
        keepRoles(session.server());
    });
    on.command(report, [](Session&, const Command&) {});
    on.message(guildMissions,
               [](Session& session, FieldReader&) { session.reply(guildMissionList(session.state<QuestBook>())); });
    on.command(handIn, [](Session& session, const Command& command) {
        QuestBook& book = session.state<QuestBook>();
        const Quest* quest = questOf(command.number(0));
        const bool atOnce = command.number(3) == 1;
        const Stage stage = quest ? book.stages.at(quest->id) : Stage::open;
        const bool ready = stage == Stage::ready || (atOnce && stage == Stage::taken);
        if (!quest || !ready) return session.reply(Fields().i8(0));
        // The chief's quest pays one of two rewards, and only one that the player chose.
        const int32_t choice = command.number(2);
        if (quest->chooseReward && choice != sword.id && choice != armour.id) {
            session.push(errorNotice, requestError(handIn, "请先选择一件奖励"));
            return session.reply(Fields().i8(0));
        }
        book.stages[quest->id] = Stage::done;
        session.reply(Fields().i8(1));
        pay(session, *quest, book.raised.contains(quest->id),
            choice == armour.id  ? armour
            : choice == sword.id ? sword
                                 : potion);
        session.push(questLines, trackerLines(book));
        keepRoles(session.server());
        session.server().log(fmt::format("{} hands in quest {} for reward {}", session.id(), quest->id, choice));
    });
    on.command(levelUp, [](Session& session, const Command& command) {
        QuestBook& book = session.state<QuestBook>();
        const Quest* quest = questOf(command.number(1));
        const bool raises = quest && quest->chooseReward && book.stages.at(quest->id) != Stage::done &&
                            book.raised.insert(quest->id).second;
        session.reply(Fields().i8(raises ? 1 : 0));
        // The reward that the window shows is the raised one from now on.
        if (raises) session.push(detail, questDetail(*quest, book));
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
        const auto block = toVillage && tile == 0 ? standing(session, mapId, 6) : standingOver(session, mapId, tile);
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

namespace {

/// The field's guard speaks of the quest that he has a part in, the latest one first.
std::string guardsGreeting(const QuestBook& book) {
    const auto stage = [&book](int32_t quest) { return book.stages.at(quest); };
    if (stage(homeQuest) == Stage::done) return "多亏了你，落霞原太平多了。";
    if (stage(homeQuest) == Stage::taken || stage(homeQuest) == Stage::ready) return "快回云砂镇把好消息告诉村长吧。";
    switch (stage(ghostsQuest)) {
        case Stage::taken: return "幽灵就在幽影洞里，洞口在落霞原，千万小心。";
        case Stage::ready: return "幽灵退去了！快来领取你的报酬吧。";
        case Stage::done: return "幽影洞安静下来了，村长一定很想知道这个消息。";
        case Stage::open: break;
    }
    switch (stage(mushroomsQuest)) {
        case Stage::taken: return "蘑菇怪还在高台上作乱，就拜托你了。";
        case Stage::ready: return "商队的路通了！快来领取你的报酬吧。";
        case Stage::done: return "幽影洞里近来不太平，我正要找人帮忙。";
        case Stage::open: break;
    }
    if (stage(guardsQuest) == Stage::done) return "高台上的蘑菇怪挡住了商队的路，我正要找人帮忙。";
    if (stage(guardsQuest) != Stage::open) return "你来了！铁匠的信我收到了，正有要事相告。";
    return stage(wolvesQuest) == Stage::done ? "灰狼已经被赶走了，多谢你。" : std::string{};
}

}  // namespace

std::string questGreeting(Session& session, int16_t npc) {
    const QuestBook& book = session.state<QuestBook>();
    if (npc == guard) return guardsGreeting(book);
    if (npc != chief) return {};
    switch (book.stages.at(chiefsQuest)) {
        case Stage::open: return {};
        case Stage::taken: return "史莱姆还在落霞原作乱，就拜托你了。";
        case Stage::ready: return "史莱姆少多了！快来领取你的报酬吧。";
        case Stage::done: break;
    }
    return book.stages.at(homeQuest) == Stage::done ? "你赶走了幽影洞的幽灵，云砂镇以你为荣！"
                                                    : "多亏了你，野外的史莱姆已经不再泛滥了。";
}

std::string questsKept(Session& session) {
    const QuestBook& book = session.state<QuestBook>();
    std::string kept;
    for (const auto& [id, stage] : book.stages) {
        if (stage == Stage::open) continue;
        const auto kills = book.kills.find(id);
        kept += fmt::format("{}{}:{}:{}", kept.empty() ? "" : ",", id, static_cast<int>(stage),
                            kills == book.kills.end() ? 0 : kills->second);
    }
    return kept;
}

void keepQuests(Session& session, std::string_view kept) {
    QuestBook& book = session.state<QuestBook>();
    for (const auto entry : std::views::split(kept, ',')) {
        int32_t id = 0;
        int stage = 0, kills = 0;
        if (std::sscanf(std::string(entry.begin(), entry.end()).c_str(), "%d:%d:%d", &id, &stage, &kills) != 3)
            continue;
        if (!book.stages.contains(id) || stage < 0 || stage > static_cast<int>(Stage::done)) continue;
        book.stages[id] = static_cast<Stage>(stage);
        if (kills > 0) book.kills[id] = kills;
    }
}

void walkTo(Session& session, int8_t kind, int32_t target, int32_t tile) {
    constexpr int8_t toMap = 3;
    if (kind == 1) {
        if (spotOf(static_cast<int16_t>(target))) return routeToNpc(session, static_cast<int16_t>(target));
        return sendRoute(session, session.state<Whereabouts>().mapId, 0, toNpc, static_cast<int16_t>(target));
    }
    if (kind == toMap && tile > 0) return sendRoute(session, target, standingOver(session, target, tile), toPlace, 0);
    if (const MapLayout* map = session.server().state<Atlas>().find(target); map && !map->exits.empty()) {
        sendRoute(session, target, map->exits.front().block, toPlace, 0);
    }
}

}  // namespace sandbox
