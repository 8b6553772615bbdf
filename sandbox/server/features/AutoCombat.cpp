#include <vector>

#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

constexpr int options = 1721;
/// The monster that the sandbox's auto-combat goes for first.
constexpr int16_t firstTarget = 1;

struct AutoCombat {
    std::vector<int16_t> skills;
    bool acceptsTeams = false;
};

const Feature autoCombat([](Handlers& on) {
    // Six skills with no count before them, then the team flag.
    on.message(options, [](Session& session, FieldReader& in) {
        AutoCombat& combat = session.state<AutoCombat>();
        combat.skills.clear();
        for (int i = 0; i < 6; ++i) combat.skills.push_back(in.i16());
        combat.acceptsTeams = in.i8() != 0;
        session.reply(Fields().i16(firstTarget));
    });
});

}  // namespace
}  // namespace sandbox
