#include "sandbox/server/features/Tutorial.h"

#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

constexpr int createRole = 1201, hudReady = 1246, guide = 1605, smashEgg = 1631;
constexpr int16_t greeting = 1;
/// The lessons that follow the greeting: learn a skill and put it on a key, then use an item and send a pet to fight.
constexpr int16_t firstLesson = 3, secondLesson = 4;

/// What this session's player has been taught.
struct Lessons {
    bool newRole = false;
    bool greeted = false;
};

Fields startChain(int16_t chain) {
    return Fields().i16(chain).str("").str("").i16(chain);
}

const Feature tutorial([](Handlers& on) {
    on.after(createRole,
             [](Session& session) { session.state<Lessons>().newRole = session.server().state<Teaching>().newRoles; });
    on.after(hudReady, [](Session& session) {
        Lessons& lessons = session.state<Lessons>();
        if (!lessons.newRole || lessons.greeted) return;
        lessons.greeted = true;
        session.push(guide, startChain(greeting));
    });
    // The client reports each chain's end with the value that came with it.
    on.message(guide, [](Session& session, FieldReader& in) {
        const int16_t ended = in.i16();
        if (ended == greeting) session.push(guide, startChain(firstLesson));
        if (ended == firstLesson) session.push(guide, startChain(secondLesson));
    });
    on.ignore(smashEgg);
});

}  // namespace
}  // namespace sandbox
