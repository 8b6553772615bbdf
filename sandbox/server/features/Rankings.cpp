#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/People.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int rankList = 1450;
constexpr int rowCount = 10;
constexpr int defaultOwnPlace = 7;
enum Kind : int8_t { level = 0, power = 1, pet = 2, wing = 4, charm = 5, arena = 10, lastKind = 10 };

struct Ranked {
    int32_t id = 0;
    std::string name;
    int level = 0;
    int32_t value = 0;  ///< What the list ranks by, where it is a figure that other windows show too.
};

/// The figure that the list ranks by, where the sandbox keeps it elsewhere: the same one that the sheet, the friends
/// and the flowers show.
std::optional<int32_t> keptFigure(Session& session, int8_t kind, int32_t id) {
    if (kind == power) return powerOf(session, id);
    if (kind == charm) return charmOf(session, id);
    return std::nullopt;
}

struct Ranking {
    std::vector<Ranked> rows;
    int8_t ownPlace = 0;  ///< 0 for a player who is not among the rows.
};

/// The town's walkers lead every list, the realm's leaders follow, and the player stands at his own place. By level,
/// each stands where his level puts him, so that the player is listed at his own level or not at all.
Ranking ranked(Session& session, int8_t kind) {
    const Role& role = session.state<Role>();
    Ranking ranking;
    std::vector<Ranked>& all = ranking.rows;
    for (const Walker& walker : session.state<Population>().walkers) {
        const Person* person = findPerson(walker.id);
        all.push_back({walker.id, walker.name, person ? person->level : 1});
    }
    for (const Person& leader : leaders()) all.push_back({leader.id, leader.name, leader.level});
    const Ranked own{role.playerId, role.name, session.state<Character>().level};
    if (keptFigure(session, kind, own.id)) {
        // Everyone stands by that figure, the whole town with the leaders and the player among them.
        all.clear();
        for (const auto* people : {&leaders(), &nearby()}) {
            for (const Person& person : *people) all.push_back({person.id, person.name, person.level});
        }
        all.push_back(own);
        for (Ranked& each : all) each.value = *keptFigure(session, kind, each.id);
        std::ranges::stable_sort(all, std::greater{}, &Ranked::value);
        if (std::ssize(all) > rowCount) all.resize(rowCount);
        const auto found = std::ranges::find(all, own.id, &Ranked::id);
        if (found != all.end()) ranking.ownPlace = static_cast<int8_t>(found - all.begin() + 1);
        return ranking;
    }
    if (kind == level) {
        // Everyone stands by level here, the whole town with the leaders, wherever the player is.
        all.clear();
        for (const auto* people : {&leaders(), &nearby()}) {
            for (const Person& person : *people) all.push_back({person.id, person.name, person.level});
        }
        all.push_back(own);
        std::ranges::stable_sort(all, std::greater{}, &Ranked::level);
        if (std::ssize(all) > rowCount) all.resize(rowCount);
        const auto found = std::ranges::find(all, own.id, &Ranked::id);
        if (found != all.end()) ranking.ownPlace = static_cast<int8_t>(found - all.begin() + 1);
        return ranking;
    }
    for (size_t index = 2; std::ssize(all) < rowCount && index < nearby().size(); ++index)
        all.push_back({nearby()[index].id, nearby()[index].name, nearby()[index].level});
    all.resize(rowCount);
    all[defaultOwnPlace - 1] = own;
    ranking.ownPlace = defaultOwnPlace;
    return ranking;
}

Fields list(Session& session, int8_t kind) {
    const Ranking ranking = ranked(session, kind);
    Fields fields = Fields().i8(kind).i8(std::ssize(ranking.rows));
    for (int place = 0; place < std::ssize(ranking.rows); ++place) {
        const Ranked& player = ranking.rows[static_cast<size_t>(place)];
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
        } else if (keptFigure(session, kind, player.id)) {
            fields.i32(player.value);
        } else {
            fields.i32(kind == level ? player.level : value * (kind + 1));
        }
    }
    return fields.i8(ranking.ownPlace);
}

const Feature rankings([](Handlers& on) {
    on.message(rankList, [](Session& session, FieldReader& in) {
        const int8_t kind = in.i8();
        if (kind >= 0 && kind <= lastKind) session.reply(list(session, kind));
    });
});

}  // namespace
}  // namespace sandbox
