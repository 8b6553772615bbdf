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

/// What the player has done that the achievements count.
struct AchievementStates {
    std::set<uint16_t> taken{1};
    int32_t kills = 57;
    uint16_t enhancements = 8;
    /// Pieces worn at quality 5 or above.
    int8_t finePieces = 1;
};

/// The pack's achievements, as the server knows them: the life that each gives, and whether the player has reached
/// it.
struct Achievement {
    uint16_t id;
    int32_t hp;
    bool (*reached)(Session& session);
};

template <int target>
bool levelAtLeast(Session& session) {
    return session.state<Character>().level >= target;
}
template <int target>
bool killsAtLeast(Session& session) {
    return session.state<AchievementStates>().kills >= target;
}
template <int target>
bool enhancementsAtLeast(Session& session) {
    return session.state<AchievementStates>().enhancements >= target;
}
template <int target>
bool vipAtLeast(Session& session) {
    return session.state<Character>().vipLevel >= target;
}
template <int target>
bool finePiecesAtLeast(Session& session) {
    return session.state<AchievementStates>().finePieces >= target;
}
bool never(Session&) {
    return false;
}

const std::vector<Achievement>& achievementTable() {
    static const std::vector<Achievement> table{
        {1, 10, levelAtLeast<10>},
        {2, 15, levelAtLeast<20>},
        {3, 20, levelAtLeast<30>},
        {4, 25, levelAtLeast<40>},
        {5, 10, killsAtLeast<10>},
        {6, 15, killsAtLeast<100>},
        {7, 20, killsAtLeast<1000>},
        {8, 10, enhancementsAtLeast<5>},
        {9, 15, enhancementsAtLeast<20>},
        {10, 20, vipAtLeast<1>},
        {11, 25, vipAtLeast<5>},
        {12, 10, finePiecesAtLeast<1>},
        {13, 15, finePiecesAtLeast<3>},
        {14, 15, never},
        {15, 20, never},
        {16, 10, never},
        {17, 15, never},
        {18, 10, never},
        {19, 15, never},
        {20, 10, never},
        {21, 15, never},
        {22, 10, never},
        {23, 15, never},
    };
    return table;
}

/// Taken, or reached and waiting to be taken; the rest have no state.
std::map<uint16_t, int8_t> statesOf(Session& session) {
    const AchievementStates& player = session.state<AchievementStates>();
    std::map<uint16_t, int8_t> states;
    for (const Achievement& each : achievementTable()) {
        if (player.taken.contains(each.id)) {
            states[each.id] = taken;
        } else if (each.reached(session)) {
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
                               [](int32_t sum, const Achievement& each) { return sum + each.hp; }));
    fields.i32(0).i32(0).i32(player.kills).i16(player.enhancements);
    for (int count = 1; count < 11; ++count) fields.i16(0);
    fields.i8(0).i8(0).i32(0);
    fields.i8(1).i8(5).i8(0).i8(5).i16(0).i8(0).i8(0).i8(0).i8(0);
    fields.i32(1).i16(0).i16(0).i16(0).i16(0);
    fields.i32(3).i16(0).i16(0);
    fields.i16(2).i16(0).i16(0).i8(0).i8(0);
    return fields.i8(2).i8(2).i8(3);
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
    const auto each = std::ranges::find(achievementTable(), id, &Achievement::id);
    Character& character = session.state<Character>();
    character.maxHp += each->hp;
    character.hp += each->hp;
    session.reply(Fields().i16(id));
    pushFigures(session);
}

const Feature achievements([](Handlers& on) {
    on.message(view, [](Session& session, FieldReader&) { session.reply(viewOf(session)); });
    on.message(take, takeOne);
});

}  // namespace
}  // namespace sandbox
