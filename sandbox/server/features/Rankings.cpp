#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int rankList = 1450;
constexpr int rowCount = 10;
constexpr int ownPlace = 7;
enum Kind : int8_t { level = 0, pet = 2, wing = 4, arena = 10, lastKind = 10 };

struct Ranked {
    int32_t id = 0;
    std::string name;
};

/// The town's walkers lead every list, strangers follow, and the player stands at his own place.
std::vector<Ranked> ranked(Session& session) {
    std::vector<Ranked> all;
    for (const Walker& walker : session.state<Population>().walkers) all.push_back({walker.id, walker.name});
    constexpr std::array<std::string_view, 8> strangers{"青锋客",   "月下独酌", "铁拳王", "风无痕",
                                                        "踏雪寻梅", "孤星",     "紫电",   "南山客"};
    for (int index = 0; std::ssize(all) < rowCount; ++index)
        all.push_back({9201 + index, std::string(strangers[index % strangers.size()])});
    const Role& role = session.state<Role>();
    all[ownPlace - 1] = {role.playerId, role.name};
    return all;
}

Fields list(Session& session, int8_t kind) {
    Fields fields = Fields().i8(kind).i8(rowCount);
    const std::vector<Ranked> players = ranked(session);
    for (int place = 0; place < rowCount; ++place) {
        const Ranked& player = players[place];
        const int32_t value = 1000 - 37 * place;
        fields.i32(player.id);
        if (kind == pet) fields.i32(5001 + place);
        fields.str(player.name).i8(place % 3 == 0 ? 1 : 0);
        if (kind == pet) {
            fields.str(fmt::format("灵狐{}号", place + 1)).i32(value);
        } else if (kind == wing) {
            fields.str(place < 3 ? "凤羽" : "青翼").i32(value);
        } else if (kind == arena) {
            // Wins, losses and the last season's change, which falls below zero.
            fields.i8(20 - place).i8(place).i8(3 - place);
        } else {
            fields.i32(kind == level ? 80 - place : value * (kind + 1));
        }
    }
    return fields.i8(ownPlace);
}

const Feature rankings([](Handlers& on) {
    on.message(rankList, [](Session& session, FieldReader& in) {
        const int8_t kind = in.i8();
        if (kind >= 0 && kind <= lastKind) session.reply(list(session, kind));
    });
});

}  // namespace
}  // namespace sandbox
