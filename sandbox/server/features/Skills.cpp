#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int checkIn = 1202, playerChange = 1228, shortcutKeys = 1250, keySet = 1251, learn = 1270, raise = 1271;
constexpr int requestFailed = 1102;
constexpr int8_t learntChange = 16;
/// A skill's id counts its level in the last two digits.
constexpr int topLevel = 10;
constexpr int8_t skillKey = 1;
/// The role comes into the world knowing the first skills of its career, each on its key; the rest it learns.
constexpr int skillsKnownAtFirst = 3;

int32_t firstLevelOf(int8_t career, int number) {
    return (career + 1) * 1000 + 100 * number + 1;
}

/// The skills that a player knows and those that he has put on his keys. Learning costs nothing here: the client
/// checks the price.
struct Skills {
    bool given = false;
    std::vector<int32_t> learnt;
    std::array<int32_t, 7> slots{};
};

void enter(Session& session) {
    Skills& skills = session.state<Skills>();
    const Role& role = session.state<Role>();
    if (!std::exchange(skills.given, true)) {
        for (int number = 1; number <= skillsKnownAtFirst; ++number) {
            skills.learnt.push_back(firstLevelOf(role.career, number));
            skills.slots[static_cast<size_t>(number - 1)] = skills.learnt.back();
        }
    }
    Fields learnt = Fields().i8(learntChange).i32(role.playerId).i8(static_cast<int8_t>(skills.learnt.size()));
    for (const int32_t id : skills.learnt) learnt.i16(id);
    session.push(playerChange, learnt);

    Fields keys;
    int8_t count = 0;
    for (size_t slot = 0; slot < skills.slots.size(); ++slot) {
        if (skills.slots[slot] == 0) continue;
        keys.i8(static_cast<int8_t>(slot)).i8(skillKey).i32(skills.slots[slot]);
        ++count;
    }
    session.push(shortcutKeys, Fields().i8(count).add(keys));
}

const Feature skills([](Handlers& on) {
    on.after(checkIn, enter);
    on.command(learn, [](Session& session, const Command& command) {
        const int32_t id = command.number(3);
        session.state<Skills>().learnt.push_back(id);
        session.reply(Fields().i32(id));
    });
    on.command(raise, [](Session& session, const Command& command) {
        const int32_t id = command.number(3);
        if (id % 100 >= topLevel) return session.push(requestFailed, requestError(raise, "技能已到达最高等级"));
        Skills& skills = session.state<Skills>();
        std::ranges::replace(skills.learnt, id, id + 1);
        std::ranges::replace(skills.slots, id, id + 1);
        session.reply(Fields().i32(id).i32(id + 1).i8(static_cast<int8_t>((id + 1) % 100)));
    });
    on.message(keySet, [](Session& session, FieldReader& in) {
        const int8_t slot = in.i8();
        const int8_t action = in.i8();
        const int32_t id = in.i32();
        auto& slots = session.state<Skills>().slots;
        if (slot >= 0 && slot < static_cast<int8_t>(slots.size()))
            slots[static_cast<size_t>(slot)] = action > 0 ? id : 0;
        session.reply(Fields().i8(0).i8(skillKey).i32(0));
    });
});

}  // namespace
}  // namespace sandbox
