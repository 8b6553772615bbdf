/*
 * Puts three event options on the headman's menu, passes an entry command to the entrance
 * registered for the number it names, and passes a score message to the payer of the map on which
 * the player stands. The event features fill the two registries, and the handlers look them up
 * when a request arrives.
 */
#include "sandbox/server/features/EventDungeons.h"

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/DragonTower.h"
#include "sandbox/server/features/Table.h"
#include "sandbox/server/features/World.h"

// Entering the event dungeons, and the town's headman who offers them.

namespace sandbox {
namespace {

constexpr int enter = 1700, towerLevels = 1770, score = 1760;
constexpr int16_t headman = 1;

const bool headmanOffersTheEvents = [] {
    npcOptionMakers().push_back([](Session&, int16_t npcId) -> std::vector<NpcOption> {
        if (npcId != headman) return {};
        // After "S:1" comes the command number, then its arguments: here 1700 with 40019 first,
        // which the handler below reads as number(0).
        return {{.text = "<html><t>欢乐泡泡<t/><html/>", .command = "S:11700&40019&0", .waitId = enter},
                {.text = "<html><t>守卫边疆<t/><html/>", .command = "S:11770", .waitId = towerLevels},
                {.text = "<html><t>世界BOSS<t/><html/>", .command = "S:11700&40022&0", .waitId = enter}};
    });
    return true;
}();

const Feature eventDungeons([](Handlers& on) {
    on.command(enter, [](Session& session, const Command& command) {
        const auto found = eventEntrances().find(command.number(0));
        if (found == eventEntrances().end() || !found->second(session)) return;
        // The map switch follows; the answer only takes the wait down.
        session.reply(Fields().i8(1));
    });
    on.message(score, [](Session& session, FieldReader& in) {
        // The map is taken from the session, not from the message; the payer reads the score
        // itself.
        const auto payer = eventScorePayers().find(session.state<Whereabouts>().mapId);
        if (payer != eventScorePayers().end()) payer->second(session, in);
    });
});

}  // namespace

std::map<int32_t, EventEntrance>& eventEntrances() {
    // Built on the first call, so that features in other files can register during static
    // initialisation, whichever file is initialised first.
    static std::map<int32_t, EventEntrance> entrances;
    return entrances;
}

std::map<int32_t, ScorePayer>& eventScorePayers() {
    static std::map<int32_t, ScorePayer> payers;
    return payers;
}

void payWinnings(Session& session, int32_t experience, int32_t silver, std::span<const Goods> goods) {
    payFor(session, experience, silver);
    for (const Goods& each : goods) {
        // Goods that are no item, or whose name matches no ware, are passed over. The id and the
        // count come from the goods, the rest from the ware.
        if (const Ware* ware = each.isItem() ? wareNamed(each.name) : nullptr)
            giveItem(session, ware->item(each.id, each.count));
    }
}

Fields& resultGoods(Fields& fields, const Goods& goods) {
    return fields.i32(goods.id).str(goods.name).i16(goods.icon).i8(0).i8(goods.quality).i16(0);
}

}  // namespace sandbox
