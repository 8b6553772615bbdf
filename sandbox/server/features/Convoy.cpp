// The village head's escort: a pack boar of a rolled quality, walked from the town to the field for silver.

#include <array>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/DragonTower.h"
#include "sandbox/server/features/Quests.h"
#include "sandbox/server/features/Table.h"
#include "sandbox/server/features/World.h"

namespace sandbox {
namespace {

constexpr int openScreen = 1100, ownStateMessage = 1222, mapSwitch = 1220, notice = 1601;
constexpr int accept = 1552, terms = 1557, setOut = 1582;
constexpr int16_t escortScreen = 12;
constexpr int16_t villageHead = 1;
constexpr int32_t escortQuest = 2001001;
constexpr const auto& silverOf = reward::convoySilver;
constexpr const auto& reputeOf = reward::convoyRepute;

struct Escort {
    int8_t left = 3;
    int8_t quality = 1;
    int rolls = 0;
    bool accepted = false;
};

Fields termsOf(const Escort& escort) {
    const auto grade = static_cast<size_t>(escort.quality - 1);
    return Fields().i8(escort.left).i8(escort.quality).i32(silverOf[grade]).i16(reputeOf[grade]).i16(0);
}

/// Each roll lands elsewhere, and now and then on the best.
void roll(Escort& escort) {
    constexpr std::array<int8_t, 7> rolls{3, 5, 2, 4, 1, 5, 2};
    escort.quality = rolls[static_cast<size_t>(escort.rolls++) % rolls.size()];
}

bool forTheEscort(FieldReader& in) {
    const auto command = Command::parse(in.str());
    return command && command->number(1) == escortQuest;
}

void setOff(Session& session) {
    Escort& escort = session.state<Escort>();
    Population& population = session.state<Population>();
    // Whether or not it goes, the word ends the player's wait.
    session.reply();
    if (!escort.accepted || escort.left <= 0 || population.escorting) return;
    escort.accepted = false;
    --escort.left;
    population.escorting = true;
    session.push(ownStateMessage, ownState(session));
    // The boar is led out of the town by its exit, to the field beyond it, where the escort ends.
    constexpr int8_t toTile = 3;
    constexpr int fieldCol = 8;
    if (const MapLayout* field = session.server().state<Atlas>().find(fieldMap)) {
        walkTo(session, toTile, fieldMap, field->footBlock(fieldCol));
    }
}

/// The field reached with the boar: the escort is paid, and the boar goes home.
void arrive(Session& session) {
    Population& population = session.state<Population>();
    if (!population.escorting || session.state<Whereabouts>().mapId == townMap) return;
    population.escorting = false;
    const Escort& escort = session.state<Escort>();
    const int32_t silver = silverOf[static_cast<size_t>(escort.quality - 1)];
    payFor(session, 0, silver);
    session.push(ownStateMessage, ownState(session));
    // Told once the new map stands: a word sent while it loads would go with the loading screen.
    session.after(
        2, [silver](Session& later) { later.push(notice, Fields().str(fmt::format("护送完成，获得{}银币", silver))); });
}

const bool theVillageHeadHasAnEscort = [] {
    npcOptionMakers().push_back([](Session&, int16_t npcId) -> std::vector<NpcOption> {
        if (npcId != villageHead) return {};
        return {{.text = "<html><t>护送商队<t/><html/>", .command = "S:11557", .waitId = terms}};
    });
    return true;
}();

const Feature convoy([](Handlers& on) {
    on.command(terms, [](Session& session, const Command& command) {
        Escort& escort = session.state<Escort>();
        if (command.number(0) == escortQuest) {
            roll(escort);
            return session.reply(termsOf(escort));
        }
        session.push(openScreen, Fields().i16(escortScreen));
        session.push(terms, termsOf(escort));
    });
    on.after(accept, [](Session& session, FieldReader& in) {
        if (forTheEscort(in)) session.state<Escort>().accepted = session.state<Escort>().left > 0;
    });
    on.after(setOut, [](Session& session, FieldReader& in) {
        if (forTheEscort(in)) setOff(session);
    });
    on.after(mapSwitch, arrive);
});

}  // namespace
}  // namespace sandbox
