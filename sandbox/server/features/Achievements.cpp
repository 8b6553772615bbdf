#include <map>

#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

constexpr int view = 1570, take = 1571;
constexpr int8_t ready = 0, taken = 1;

/// Which of the pack's achievements a player has finished or taken, and the counters that they are measured by.
struct AchievementStates {
    std::map<uint16_t, int8_t> states{{1, taken}, {5, ready}, {10, ready}, {12, ready}};
    int32_t kills = 57;
    uint16_t enhancements = 8;
};

Fields viewOf(const AchievementStates& player) {
    Fields fields;
    fields.i8(static_cast<int8_t>(player.states.size()));
    for (const auto& [id, state] : player.states) fields.i16(id).i8(state);
    fields.i32(200);
    fields.i32(0).i32(0).i32(player.kills).i16(player.enhancements);
    for (int count = 1; count < 11; ++count) fields.i16(0);
    fields.i8(0).i8(0).i32(0);
    fields.i8(1).i8(5).i8(0).i8(5).i16(0).i8(0).i8(0).i8(0).i8(0);
    fields.i32(1).i16(0).i16(0).i16(0).i16(0);
    fields.i32(3).i16(0).i16(0);
    fields.i16(2).i16(0).i16(0).i8(0).i8(0);
    return fields.i8(2).i8(2).i8(3);
}

const Feature achievements([](Handlers& on) {
    on.message(view, [](Session& session, FieldReader&) { session.reply(viewOf(session.state<AchievementStates>())); });
    on.message(take, [](Session& session, FieldReader& in) {
        const uint16_t id = in.u16();
        auto& states = session.state<AchievementStates>().states;
        const auto found = states.find(id);
        if (found == states.end() || found->second != ready) return;
        found->second = taken;
        session.reply(Fields().i16(id));
    });
});

}  // namespace
}  // namespace sandbox
