#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/People.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/World.h"

// The arena desk: thirty duel rooms, two of them held by people of the player's levels, and the brawl.

namespace sandbox {
namespace {

constexpr int openWindow = 1100, arenaList = 1780, join = 1781, roomView = 1782, enter = 1783, countdown = 1784,
              quit = 1785, invite = 1786, duelResult = 1787, warView = 1789, brawlRank = 1790, leave = 1705;
constexpr int pkStatus = 1330, notice = 1601;
constexpr int8_t arenaPkMode = -1;
constexpr int16_t hallScreen = 53, roomScreen = 54;
constexpr int roomCount = 30;
constexpr int8_t brawlType = 12, duelType = 23;
/// The brawl takes every level, up to the highest that a role reaches; a duel room those of the player's ten levels.
constexpr int8_t firstLevel = 1, topLevel = 120;
constexpr int duelBracket = 10;
/// Of a fighter on an arena's map, low enough that a young role's sword and skills fell him in half a minute.
constexpr int32_t fighterLife = 150;
constexpr double fighterReturns = 5;

/// What a won duel gives, each with the details that its cell shows.
const std::vector<Item>& duelPrizes() {
    static const std::vector<Item> prizes = [] {
        const std::vector<Item> each{
            {.id = 501, .name = "回春丹", .icon = 380, .quality = 2, .batch = true, .description = "恢复200点生命"},
            {.id = 600,
             .name = "竞技勋章",
             .icon = 505,
             .quality = 3,
             .batch = true,
             .description = "竞技场胜者的勋章"}};
        for (const Item& item : each) catalogue().try_emplace(item.id, item);
        return each;
    }();
    return prizes;
}

/// Who sits in a room, with his figure and record.
struct Seat {
    int32_t id = 0;
    std::string name;
    uint8_t level = 0;
    int32_t power = 0;
    int8_t sex = 0, job = 0;
    std::array<int8_t, 7> look{};  ///< Weapon, body, wings, hair, face, tiara, mask.
    int8_t wins = 0, draws = 0, escapes = 0;
};

struct ArenaDesk {
    std::array<std::vector<Seat>, roomCount> rooms;
    bool opened = false;
    std::optional<int> ownRoom;
    int8_t wins = 2, draws = 1, escapes = 0;
    std::optional<double> resultAt;  ///< Of the duel under way.
    std::optional<Walker> rival;     ///< Of the duel under way, who stands on its map.
    int32_t brawlScore = 0;
};

/// A brawler's tally on the brawl map.
struct Brawl {
    std::vector<std::pair<std::string, int32_t>> rivals{{"流浪剑客", 0}, {"小法师", 0}, {"青衣客", 0}};
    int32_t score = 0;
    int kills = 0;
    double nextKill = 0;
};

/// The life of each fighter who stands on the arena's map the player is on, by id.
struct Fighters {
    std::map<int32_t, int32_t> life;
};

const std::array<Walker, 2>& townWalkers() {
    static const std::array<Walker, 2> walkers{
        Walker{.id = 9001, .name = "流浪剑客", .sex = 0, .job = 0, .col = 6, .row = 7, .fromCol = 3, .toCol = 10},
        Walker{.id = 9002, .name = "小法师", .sex = 1, .job = 2, .col = 16, .row = 7, .fromCol = 12, .toCol = 20}};
    return walkers;
}

/// The levels of the duel rooms that a player of this level may join: those of his ten.
struct Bracket {
    int low = firstLevel, high = topLevel;
};
Bracket bracketOf(int level) {
    const int low = (std::max(level, 1) - 1) / duelBracket * duelBracket + 1;
    return {low, std::min(low + duelBracket - 1, int{topLevel})};
}

Seat seatOf(Session& session, const Person& person) {
    // Of the level and power that his card and the rankings give, and dressed as the town shows him.
    const Look look = careerLook(person.job, person.sex, 1 + person.id % 3);
    return {.id = person.id,
            .name = person.name,
            .level = person.level,
            .power = powerOf(session, person.id),
            .sex = person.sex,
            .job = person.job,
            .look = {look.weapon, look.cloth, static_cast<int8_t>(person.id % 2), look.hair, look.face, 0, 0},
            .wins = 5,
            .draws = 2,
            .escapes = 1};
}

Seat ownSeat(Session& session) {
    const Role& role = session.state<Role>();
    const Character& character = session.state<Character>();
    const ArenaDesk& desk = session.state<ArenaDesk>();
    return {.id = role.playerId,
            .name = role.name,
            .level = static_cast<uint8_t>(character.level),
            .power = character.rating(session),
            .sex = role.sex,
            .job = role.career,
            .look = character.avatar,
            .wins = desk.wins,
            .draws = desk.draws,
            .escapes = desk.escapes};
}

ArenaDesk& desk(Session& session) {
    ArenaDesk& desk = session.state<ArenaDesk>();
    if (!desk.opened) {
        desk.opened = true;
        // The first two of the town and the realm whose levels the player's rooms take wait in two of them.
        const Bracket bracket = bracketOf(session.state<Character>().level);
        std::vector<const Person*> waiting;
        for (const auto* people : {&nearby(), &leaders()}) {
            for (const Person& person : *people) {
                if (person.level >= bracket.low && person.level <= bracket.high) waiting.push_back(&person);
            }
        }
        if (waiting.size() > 0) desk.rooms[0].push_back(seatOf(session, *waiting[0]));
        if (waiting.size() > 1) desk.rooms[5].push_back(seatOf(session, *waiting[1]));
    }
    return desk;
}

Fields roomList(Session& session, ArenaDesk& desk) {
    const auto used = std::ranges::count_if(desk.rooms, [](const auto& room) { return !room.empty(); });
    const Bracket bracket = bracketOf(session.state<Character>().level);
    Fields fields = Fields().i8(used).i8(roomCount).i8(bracket.low).i8(bracket.high).i8(roomCount);
    for (int index = 0; index < roomCount; ++index) {
        const auto& room = desk.rooms[static_cast<size_t>(index)];
        // A full room fights, and takes no one else.
        fields.i16(101 + index).i8(room.size() >= 2 ? 1 : 0).i8(std::ssize(room));
        for (const Seat& seat : room) fields.i32(seat.id).str(seat.name);
    }
    return fields;
}

Fields roomOf(const std::vector<Seat>& room) {
    Fields fields = Fields().i8(std::ssize(room));
    for (const Seat& seat : room) {
        fields.i32(seat.id).str(seat.name).i8(seat.level).i32(seat.power).i8(seat.sex).i8(seat.job);
        for (const int8_t part : seat.look) fields.i8(part);
        fields.i8(seat.wins).i8(seat.draws).i8(seat.escapes);
    }
    return fields;
}

void showHall(Session& session) {
    session.push(openWindow, Fields().i16(hallScreen));
    session.push(arenaList, roomList(session, desk(session)));
}

/// Seats the player; a room that is full then starts its duel.
void sit(Session& session, int row) {
    ArenaDesk& desk = sandbox::desk(session);
    if (desk.ownRoom || row < 0 || row >= roomCount || desk.rooms[static_cast<size_t>(row)].size() >= 2) {
        return session.push(1102, requestError(join, "无法进入该房间"));
    }
    desk.ownRoom = row;
    auto& room = desk.rooms[static_cast<size_t>(row)];
    room.push_back(ownSeat(session));
    session.push(openWindow, Fields().i16(roomScreen));
    session.push(roomView, roomOf(room));
    if (room.size() == 2) session.push(countdown, Fields().i8(5));
}

/// A walker leaves his room for the player's.
void inviteRival(Session& session) {
    ArenaDesk& desk = sandbox::desk(session);
    session.reply(Fields().i8(1));
    if (!desk.ownRoom) return;
    auto& room = desk.rooms[static_cast<size_t>(*desk.ownRoom)];
    if (room.size() != 1) return;
    for (auto& other : desk.rooms) {
        if (&other != &room && other.size() == 1 && other.front().id != room.front().id) {
            room.push_back(other.front());
            other.clear();
            break;
        }
    }
    if (room.size() < 2) return;
    session.push(roomView, roomOf(room));
    session.push(countdown, Fields().i8(5));
}

void stand(Session& session) {
    ArenaDesk& desk = sandbox::desk(session);
    if (!desk.ownRoom) return session.reply(Fields().i8(0));
    auto& room = desk.rooms[static_cast<size_t>(*desk.ownRoom)];
    std::erase_if(room, [&](const Seat& seat) { return seat.id == session.state<Role>().playerId; });
    desk.ownRoom.reset();
    session.reply(Fields().i8(1));
}

/// The rival of the room stands on the duel map; the server tells the outcome a few seconds on.
void startDuel(Session& session) {
    ArenaDesk& desk = sandbox::desk(session);
    if (!desk.ownRoom) return session.push(1102, requestError(enter, "你不在竞技场房间中"));
    auto& room = desk.rooms[static_cast<size_t>(*desk.ownRoom)];
    const int32_t own = session.state<Role>().playerId;
    const auto rival = std::ranges::find_if(room, [own](const Seat& seat) { return seat.id != own; });
    if (rival == room.end()) return session.push(1102, requestError(enter, "对手尚未就位"));
    const Walker rivalWalker{
        .id = rival->id, .name = rival->name, .sex = rival->sex, .job = rival->job, .col = 9, .row = 7};
    room.clear();
    desk.ownRoom.reset();
    desk.rival = rivalWalker;
    travelTo(session, duelMap, 5);
}

void startBrawl(Session& session) {
    session.state<Brawl>() = Brawl{.nextKill = session.now() + 4};
    travelTo(session, brawlMap, 5);
}

/// The others of an arena's map come once the client asks who is about, as they do on every map: sent before, while
/// the map still loads, they would be lost.
void fighterComes(Session& session, Walker walker) {
    walker.life = fighterLife;
    session.state<Fighters>().life[walker.id] = fighterLife;
    session.push(1231, walkerComes(walker, guildOf(session, walker.id)));
}

void showTheOthers(Session& session, int32_t mapId) {
    session.state<Fighters>().life.clear();
    const std::optional<Walker> rival = session.state<ArenaDesk>().rival;
    if (mapId == duelMap && rival) fighterComes(session, *rival);
    if (mapId == brawlMap) {
        for (const Walker& walker : townWalkers()) fighterComes(session, walker);
    }
}

/// The board's top three and the player's own line, once a score has changed.
void postBoard(Session& session) {
    const Brawl& brawl = session.state<Brawl>();
    auto board = brawl.rivals;
    board.emplace_back("", brawl.score);
    std::ranges::stable_sort(board, std::greater{}, &std::pair<std::string, int32_t>::second);
    for (int rank = 1; rank <= std::ssize(board); ++rank) {
        const auto& [name, score] = board[static_cast<size_t>(rank - 1)];
        if (!name.empty() && rank <= 3) session.push(brawlRank, Fields().i8(rank).str(name).i32(score));
        if (name.empty()) session.push(brawlRank, Fields().i8(rank <= 3 ? rank : 0).str("").i32(score));
    }
}

/// The player's blow at a fighter of the arena's map: a fighter who falls leaves it, wins the duel or scores a kill on
/// the brawl, where he comes back a few seconds on.
void strikeFighter(Session& session, int kind, int32_t target, int32_t skill) {
    constexpr int playerKind = 1;
    const int32_t mapId = session.state<Whereabouts>().mapId;
    auto& life = session.state<Fighters>().life;
    const auto found = life.find(target);
    if (kind != playerKind || (mapId != duelMap && mapId != brawlMap) || found == life.end() || found->second <= 0) {
        return;
    }
    const int32_t damage = skill ? 26 : 14;
    found->second = std::max(found->second - damage, 0);
    const int32_t own = session.state<Role>().playerId;
    Fields blow = Fields().i8(playerKind).i32(own).i8(playerKind).i32(target).i8(skill ? 1 : 0).i8(0).i32(-damage);
    blow.i8(1);
    if (skill) blow.i32(skill);
    session.push(1301, blow);
    if (skill) session.push(1302, Fields().i8(playerKind).i32(target).i8(0).i32(-damage).i16(0));
    if (found->second > 0) return;

    session.push(1232, Fields().i32(target));
    if (mapId == duelMap) {
        session.state<ArenaDesk>().resultAt = session.now() + 1;
        return;
    }
    Brawl& brawl = session.state<Brawl>();
    ++brawl.score;
    ++session.state<ArenaDesk>().brawlScore;
    postBoard(session);
    session.after(fighterReturns, [target](Session& later) {
        if (later.state<Whereabouts>().mapId != brawlMap) return;
        for (const Walker& walker : townWalkers()) {
            if (walker.id == target) fighterComes(later, walker);
        }
    });
}

void duelEnds(Session& session) {
    ArenaDesk& desk = session.state<ArenaDesk>();
    if (!desk.resultAt || session.now() < *desk.resultAt) return;
    desk.resultAt.reset();
    desk.rival.reset();
    if (session.state<Whereabouts>().mapId != duelMap) return;
    ++desk.wins;
    // What the result names is what the player then holds.
    Fields result = Fields().i8(1).i8(std::ssize(duelPrizes()));
    for (const Item& prize : duelPrizes()) {
        result.i32(prize.id).str(prize.name).i16(prize.icon).i8(prize.quality).i8(0).i16(0);
        giveItem(session, prize);
    }
    session.push(duelResult, result);
}

/// Every few seconds someone on the brawl map is struck down by a rival: the board hears of the scores that change.
void brawlGoesOn(Session& session) {
    Brawl& brawl = session.state<Brawl>();
    if (session.state<Whereabouts>().mapId != brawlMap || session.now() < brawl.nextKill) return;
    brawl.nextKill = session.now() + 3;
    // Each rival in turn; the player scores by his own blows.
    ++brawl.rivals[static_cast<size_t>(brawl.kills++ % std::ssize(brawl.rivals))].second;
    postBoard(session);
}

const Feature arena([](Handlers& on) {
    on.message(arenaList, [](Session& session, FieldReader&) { showHall(session); });
    on.command(join, [](Session& session, const Command& command) { sit(session, command.number(0)); });
    on.message(invite, [](Session& session, FieldReader&) { inviteRival(session); });
    on.message(quit, [](Session& session, FieldReader&) { stand(session); });
    on.message(enter, [](Session& session, FieldReader& in) {
        const int8_t type = static_cast<int8_t>(in.i8());
        if (type == duelType) startDuel(session);
        if (type == brawlType) startBrawl(session);
    });
    on.message(warView, [](Session& session, FieldReader&) {
        session.reply(Fields().i8(firstLevel).i8(topLevel).i32(session.state<ArenaDesk>().brawlScore));
    });
    on.after(leave, [](Session& session) {
        const int32_t here = session.state<Whereabouts>().mapId;
        if (here == duelMap || here == brawlMap) travelTo(session, townMap, 8);
    });
    on.after(1221, [](Session& session, FieldReader& in) {
        if (in.i8() != 0) return;
        const int32_t mapId = in.i32();
        session.after(2, [mapId](Session& later) {
            if (later.state<Whereabouts>().mapId == mapId) showTheOthers(later, mapId);
        });
    });
    on.after(1300, [](Session& session, FieldReader& in) {
        const int kind = in.i8();
        strikeFighter(session, kind, in.i32(), 0);
    });
    on.after(1303, [](Session& session, FieldReader& in) {
        const int32_t skill = in.i32();
        const int kind = in.i8();
        strikeFighter(session, kind, in.i32(), skill);
    });
    // The arenas are fought by every player against every other: a mode chosen there does not take, and the player
    // is told so, lest he be left unable to strike his rival.
    on.after(pkStatus, [](Session& session) {
        const int32_t here = session.state<Whereabouts>().mapId;
        if (here != duelMap && here != brawlMap) return;
        session.push(pkStatus, Fields().i8(arenaPkMode));
        session.push(notice, Fields().str("竞技场中不能切换攻击模式"));
    });
    on.tick([](Session& session, float) {
        duelEnds(session);
        brawlGoesOn(session);
    });
});

}  // namespace
}  // namespace sandbox
