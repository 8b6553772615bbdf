#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int checkIn = 1202, playerChange = 1228, shortcutKeys = 1250, keySet = 1251, learn = 1270, raise = 1271;
constexpr int requestFailed = 1102;
constexpr int8_t learntChange = 16;
/// A skill's id counts its level in the last two digits.
constexpr int topLevel = 10;
constexpr int8_t skillKey = 1;
/// A role that comes into the world above the first level knows the first skills of its career, each on its key; a new
/// one learns its first skill in the first lesson, and the rest it learns as it grows.
constexpr int skillsKnownAtFirst = 3;

int32_t firstLevelOf(int8_t career, int number) {
    return (career + 1) * 1000 + 100 * number + 1;
}

/// What the next level of a skill asks, as the pack's skill table has it: the role's level and the silver.
struct Requirement {
    int level;
    int32_t silver;
};

/// The level at which each of a career's skills may first be learnt, by its number from 1: six active, two passive.
constexpr std::array<int, 8> learntAt{1, 3, 6, 10, 15, 20, 5, 12};
constexpr int32_t learningSilver = 100, silverPerLevel = 100;

/// For learning the skill (its first level's id), or for raising it from the level that the id names.
Requirement requirementOf(int32_t id, bool learning) {
    const int number = std::clamp<int>(id % 1000 / 100, 1, static_cast<int>(learntAt.size()));
    const int first = learntAt[static_cast<size_t>(number - 1)];
    if (learning) return {first, learningSilver};
    const int level = id % 100;
    return {first + level, silverPerLevel * (level + 1)};
}

/// Takes the silver when the role meets what the skill asks; else the refusal in words, and false.
bool pay(Session& session, int replyId, const Requirement& asked) {
    Character& character = session.state<Character>();
    const char* refusal = character.level < asked.level    ? "角色等级不足"
                          : character.money < asked.silver ? "银币不足"
                                                           : nullptr;
    if (refusal) {
        session.push(requestFailed, requestError(replyId, refusal));
        return false;
    }
    character.money -= asked.silver;
    pushAssets(session);
    return true;
}

/// The skills that a player knows and those that he has put on his keys.
struct Skills {
    bool given = false;
    std::vector<int32_t> learnt;
    std::array<int32_t, 7> slots{};
};

void enter(Session& session) {
    Skills& skills = session.state<Skills>();
    const Role& role = session.state<Role>();
    const Character& character = session.state<Character>();
    const int level = character.checkedIn ? character.level : session.server().state<FirstLevel>().level;
    if (!std::exchange(skills.given, true) && level > 1) {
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
        auto& learnt = session.state<Skills>().learnt;
        if (std::ranges::find(learnt, id) != learnt.end()) {
            return session.push(requestFailed, requestError(learn, "已学会该技能"));
        }
        if (!pay(session, learn, requirementOf(id, true))) return;
        learnt.push_back(id);
        session.reply(Fields().i32(id));
    });
    on.command(raise, [](Session& session, const Command& command) {
        const int32_t id = command.number(3);
        if (id % 100 >= topLevel) return session.push(requestFailed, requestError(raise, "技能已到达最高等级"));
        Skills& skills = session.state<Skills>();
        if (std::ranges::find(skills.learnt, id) == skills.learnt.end()) {
            return session.push(requestFailed, requestError(raise, "尚未学会该技能"));
        }
        if (!pay(session, raise, requirementOf(id, false))) return;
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
