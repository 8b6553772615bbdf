#include "sandbox/server/features/EventDungeons.h"

#include "sandbox/server/Server.h"

// Entering the event dungeons, each of which its feature offers.

namespace sandbox {
namespace {

constexpr int enter = 1700;

const Feature eventDungeons([](Handlers& on) {
    on.command(enter, [](Session& session, const Command& command) {
        const auto found = eventEntrances().find(command.number(0));
        if (found == eventEntrances().end() || !found->second(session)) return;
        // The map switch follows; the answer only takes the wait down.
        session.reply(Fields().i8(1));
    });
});

}  // namespace

std::map<int32_t, EventEntrance>& eventEntrances() {
    static std::map<int32_t, EventEntrance> entrances;
    return entrances;
}

}  // namespace sandbox
