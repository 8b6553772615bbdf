#include <array>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int checkIn = 1202, shortcutKeys = 1250, keySet = 1251, learn = 1270, raise = 1271, requestFailed = 1102;
/// A skill's id counts its level in the last two digits.
constexpr int topLevel = 10;
constexpr int8_t skillKey = 1;

/// The skills that a player has put on his keys. Learning costs nothing here: the client checks the price.
struct ShortcutKeys {
    std::array<int32_t, 7> slots{};
};

void pushKeys(Session& session) {
    const auto& slots = session.state<ShortcutKeys>().slots;
    Fields keys;
    int8_t count = 0;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot] == 0) continue;
        keys.i8(static_cast<int8_t>(slot)).i8(skillKey).i32(slots[slot]);
        ++count;
    }
    session.push(shortcutKeys, Fields().i8(count).add(keys));
}

const Feature skills([](Handlers& on) {
    on.after(checkIn, pushKeys);
    on.command(learn, [](Session& session, const Command& command) { session.reply(Fields().i32(command.number(3))); });
    on.command(raise, [](Session& session, const Command& command) {
        const int32_t id = command.number(3);
        if (id % 100 >= topLevel) return session.push(requestFailed, requestError(raise, "技能已到达最高等级"));
        session.reply(Fields().i32(id).i32(id + 1).i8(static_cast<int8_t>((id + 1) % 100)));
    });
    on.message(keySet, [](Session& session, FieldReader& in) {
        const int8_t slot = in.i8();
        const int8_t action = in.i8();
        const int32_t id = in.i32();
        auto& slots = session.state<ShortcutKeys>().slots;
        if (slot >= 0 && slot < static_cast<int8_t>(slots.size()))
            slots[static_cast<size_t>(slot)] = action > 0 ? id : 0;
        session.reply(Fields().i8(0).i8(skillKey).i32(0));
    });
});

}  // namespace
}  // namespace sandbox
