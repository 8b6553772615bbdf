// The smith's falling-treasure event: a flat map on which the client runs the game; the server pays a special chest at
// once and the rest for the score, and takes the player back to the town afterwards.

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/EventDungeons.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Table.h"
#include "sandbox/server/features/World.h"

namespace sandbox {
namespace {

constexpr int enter = 1700, chest = 1761, leave = 1705;
constexpr int16_t smith = 2;
constexpr int entryColumn = 11, townColumn = 14;
constexpr int pointsPerPotion = 25;

// The prizes keep ids of their own, by which their details are found, and are drawn and described as the table
// draws them everywhere: the special chest holds the crystal that the exchange takes.
const Item specialPrize = ware::amethyst.item(7103);
const Item potionPrize = ware::potion.item(7101);
const Item stonePrize = ware::refiningStone.item(7102);

Fields goodsEntry(const Item& item) {
    return Fields().i32(item.id).str(item.name).i16(item.icon).i8(item.quality).i8(0).i16(0);
}

bool onTheEventMap(Session& session) {
    return session.state<Whereabouts>().mapId == fallingTreasureMap;
}

/// A potion for every few points, and a crystal for any score at all.
void payTheScore(Session& session, FieldReader& in) {
    const int32_t score = in.i32();
    std::vector<Item> prizes;
    if (score > 0) {
        Item potions = potionPrize;
        potions.count = static_cast<int16_t>(1 + score / pointsPerPotion);
        prizes = {potions, stonePrize};
    }
    Fields reply = Fields().i8(std::ssize(prizes));
    for (const Item& prize : prizes) {
        reply.add(goodsEntry(prize));
        giveItem(session, prize);
    }
    session.reply(reply);
}

const bool theSmithOffersTheEvent = [] {
    npcOptionMakers().push_back([](Session&, int16_t npcId) -> std::vector<NpcOption> {
        if (npcId != smith) return {};
        return {{.text = "<html><t>天降宝箱<t/><html/>",
                 .command = fmt::format("S:1{}&{}&0", enter, fallingTreasureMap),
                 .waitId = enter}};
    });
    for (const Item& prize : {specialPrize, potionPrize, stonePrize}) catalogue()[prize.id] = prize;
    eventScorePayers()[fallingTreasureMap] = payTheScore;
    eventEntrances()[fallingTreasureMap] = [](Session& session) {
        travelTo(session, fallingTreasureMap, entryColumn);
        return true;
    };
    return true;
}();

const Feature fallingTreasure([](Handlers& on) {
    on.message(chest, [](Session& session, FieldReader&) {
        if (!onTheEventMap(session)) return;
        giveItem(session, specialPrize);
        session.reply();
    });
    on.after(leave, [](Session& session) {
        if (onTheEventMap(session)) travelTo(session, townMap, townColumn);
    });
});

}  // namespace
}  // namespace sandbox
