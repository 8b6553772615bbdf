#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Creatures.h"

namespace sandbox {
namespace {

constexpr int options = 1721, end = 1722, findMonster = 1723, ownStateMessage = 1222;
constexpr int16_t none = -1;

struct AutoCombat {
    std::vector<int16_t> skills;
    bool acceptsTeams = false;
};

/// The first monster of the map that is alive, or none.
int16_t nextTarget(const Population& population) {
    for (const Monster& monster : population.monsters) {
        if (!monster.dead) return monster.id;
    }
    return none;
}

const Feature autoCombat([](Handlers& on) {
    // Six skills with no count before them, then the team flag. The answer names the first monster to fight, and the
    // player's state bits say from then on that the server fights for him.
    on.message(options, [](Session& session, FieldReader& in) {
        AutoCombat& combat = session.state<AutoCombat>();
        combat.skills.clear();
        for (int i = 0; i < 6; ++i) combat.skills.push_back(in.i16());
        combat.acceptsTeams = in.i8() != 0;
        Population& population = session.state<Population>();
        population.autoCombat = true;
        session.push(ownStateMessage, ownState(session));
        session.reply(Fields().i16(nextTarget(population)));
    });
    on.message(findMonster, [](Session& session, FieldReader&) {
        session.reply(Fields().i16(nextTarget(session.state<Population>())));
    });
    on.message(end, [](Session& session, FieldReader&) {
        Population& population = session.state<Population>();
        population.autoCombat = false;
        session.push(ownStateMessage, ownState(session));
    });
});

}  // namespace
}  // namespace sandbox
