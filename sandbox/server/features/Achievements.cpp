#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"

namespace sandbox {
namespace {

constexpr int view = 1570, take = 1571, requestFailed = 1102;
constexpr int8_t ready = 0, taken = 1;

/// What the player has done that the achievements count, as the view reports it.
struct AchievementStates {
    std::set<uint16_t> taken{1};
    int32_t kills = 57;
    uint16_t enhancements = 8;
    /// The one worn piece that the view describes: its enhancement and refining levels and its quality.
    int8_t pieceEnhancement = 5, pieceRefine = 0, pieceQuality = 5;
    int32_t pets = 1;
    int32_t friends = 3;
    uint16_t dungeons = 2;
    /// The qualities of what the player has collected.
    std::vector<int8_t> collected{2, 3};
};

/// The pack's achievements, as the server knows them: the life that each gives, and whether the player has reached
/// it. Those that the sandbox's player cannot reach are left out of `reached`.
struct Achievement {
    uint16_t id;
    bool (*reached)(Session& session) = nullptr;
};

const AchievementStates& doneBy(Session& session) {
    return session.state<AchievementStates>();
}

const std::vector<Achievement>& achievementTable() {
    static const std::vector<Achievement> table{
        {1, [](Session& s) { return s.state<Character>().level >= 10; }},
        {2, [](Session& s) { return s.state<Character>().level >= 20; }},
        {3, [](Session& s) { return s.state<Character>().level >= 30; }},
        {4, [](Session& s) { return s.state<Character>().level >= 40; }},
        {5, [](Session& s) { return doneBy(s).kills >= 10; }},
        {6, [](Session& s) { return doneBy(s).kills >= 100; }},
        {7, [](Session& s) { return doneBy(s).kills >= 1000; }},
        {8, [](Session& s) { return doneBy(s).enhancements >= 5; }},
        {9, [](Session& s) { return doneBy(s).enhancements >= 20; }},
        {10, [](Session& s) { return s.state<Character>().vipLevel >= 1; }},
        {11, [](Session& s) { return s.state<Character>().vipLevel >= 5; }},
        {12, [](Session& s) { return doneBy(s).pieceQuality >= 5; }},
        {13},
        {14, [](Session& s) { return doneBy(s).pieceEnhancement >= 5; }},
        {15, [](Session& s) { return doneBy(s).pieceEnhancement >= 10; }},
        {16, [](Session& s) { return doneBy(s).pets >= 1; }},
        {17, [](Session& s) { return doneBy(s).pets >= 5; }},
        {18, [](Session& s) { return doneBy(s).friends >= 5; }},
        {19, [](Session& s) { return doneBy(s).friends >= 20; }},
        {20, [](Session& s) { return doneBy(s).dungeons >= 5; }},
        {21, [](Session& s) { return doneBy(s).dungeons >= 50; }},
        {22, [](Session& s) { return doneBy(s).collected.size() >= 5; }},
        {23, [](Session& s) { return doneBy(s).collected.size() >= 20; }},
        {26},
        {27},
        {28},
        {29},
        {30},
        {31},
        {32},
        {33},
        {34},
        {35},
        {36},
        {37},
        {38},
        {39},
        {40},
        {41},
        {42},
        {43},
        {44},
        {45},
        {46},
        {47},
        {48},
        {59},
        {60},
        {61},
        {62},
        {63},
        {64},
        {118, [](Session& s) { return std::ranges::count(doneBy(s).collected, 2) > 1; }},
        {119, [](Session& s) { return std::ranges::count(doneBy(s).collected, 3) > 0; }},
        {120, [](Session& s) { return std::ranges::count(doneBy(s).collected, 4) > 0; }},
        {121, [](Session& s) { return std::ranges::count(doneBy(s).collected, 5) > 0; }},
    };
    return table;
}

/// The life that each achievement gives once it is taken: the first twenty-three as the pack's table says, the others
/// ten.
int32_t lifeOf(uint16_t id) {
    static const std::map<uint16_t, int32_t> lives{{1, 10},  {2, 15},  {3, 20},  {4, 25},  {5, 10},  {6, 15},
                                                   {7, 20},  {8, 10},  {9, 15},  {10, 20}, {11, 25}, {12, 10},
                                                   {13, 15}, {14, 15}, {15, 20}, {16, 10}, {17, 15}, {18, 10},
                                                   {19, 15}, {20, 10}, {21, 15}, {22, 10}, {23, 15}};
    const auto found = lives.find(id);
    return found != lives.end() ? found->second : 10;
}

/// Taken, or reached and waiting to be taken; the rest have no state.
std::map<uint16_t, int8_t> statesOf(Session& session) {
    const AchievementStates& player = session.state<AchievementStates>();
    std::map<uint16_t, int8_t> states;
    for (const Achievement& each : achievementTable()) {
        if (player.taken.contains(each.id)) {
            states[each.id] = taken;
        } else if (each.reached && each.reached(session)) {
            states[each.id] = ready;
        }
    }
    return states;
}

Fields viewOf(Session& session) {
    const AchievementStates& player = session.state<AchievementStates>();
    const auto states = statesOf(session);
    Fields fields;
    fields.i8(static_cast<int8_t>(states.size()));
    for (const auto& [id, state] : states) fields.i16(id).i8(state);
    // The life that all of them together give.
    fields.i32(std::accumulate(achievementTable().begin(), achievementTable().end(), 0,
                               [](int32_t sum, const Achievement& each) { return sum + lifeOf(each.id); }));
    fields.i32(0).i32(0).i32(player.kills).i16(player.enhancements);
    for (int count = 1; count < 11; ++count) fields.i16(0);
    fields.i8(0).i8(0).i32(0);
    fields.i8(1).i8(player.pieceEnhancement).i8(player.pieceRefine).i8(player.pieceQuality);
    fields.i16(0).i8(0).i8(0).i8(0).i8(0);
    fields.i32(player.pets).i16(0).i16(0).i16(0).i16(0);
    fields.i32(player.friends).i16(0).i16(0);
    fields.i16(player.dungeons).i16(0).i16(0).i8(0).i8(0);
    fields.i8(static_cast<int8_t>(player.collected.size()));
    for (const int8_t quality : player.collected) fields.i8(quality);
    return fields;
}

/// An achievement reached and not yet taken gives its life, which the player's figures show at once.
void takeOne(Session& session, FieldReader& in) {
    const uint16_t id = in.u16();
    const auto states = statesOf(session);
    const auto found = states.find(id);
    if (found == states.end() || found->second != ready) {
        return session.push(requestFailed, Fields().i16(take).str("该成就尚未达成"));
    }
    session.state<AchievementStates>().taken.insert(id);
    Character& character = session.state<Character>();
    character.maxHp += lifeOf(id);
    character.hp += lifeOf(id);
    session.reply(Fields().i16(id));
    pushFigures(session);
}

const Feature achievements([](Handlers& on) {
    on.message(view, [](Session& session, FieldReader&) { session.reply(viewOf(session)); });
    on.message(take, takeOne);
});

}  // namespace
}  // namespace sandbox
