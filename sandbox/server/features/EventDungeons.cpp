#include "sandbox/server/features/EventDungeons.h"

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/World.h"

// Entering the event dungeons, and the town's headman who offers them.

namespace sandbox {
namespace {

constexpr int enter = 1700, towerLevels = 1770, score = 1760;
constexpr int16_t headman = 1;

const bool headmanOffersTheEvents = [] {
    npcOptionMakers().push_back([](Session&, int16_t npcId) -> std::vector<NpcOption> {
        if (npcId != headman) return {};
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
        const auto payer = eventScorePayers().find(session.state<Whereabouts>().mapId);
        if (payer != eventScorePayers().end()) payer->second(session, in);
    });
});

}  // namespace

std::map<int32_t, EventEntrance>& eventEntrances() {
    static std::map<int32_t, EventEntrance> entrances;
    return entrances;
}

std::map<int32_t, ScorePayer>& eventScorePayers() {
    static std::map<int32_t, ScorePayer> payers;
    return payers;
}

const Item& eventPotion() {
    static const Item potion{
        .id = 7301, .name = "回春丹", .icon = 380, .price = 30, .batch = true, .description = "恢复200点生命"};
    return potion;
}

const Item& dragonScale() {
    static const Item scale{.id = 8151,
                            .name = "龙鳞",
                            .icon = 420,
                            .quality = 5,
                            .price = 500,
                            .batch = true,
                            .description = "龙塔的战利品"};
    return scale;
}

const bool eventGoodsDescribed = [] {
    for (const Item& each : {eventPotion(), dragonScale()}) catalogue().try_emplace(each.id, each);
    return true;
}();

void payWinnings(Session& session, int32_t experience, int32_t silver, std::initializer_list<Item> goods) {
    Character& character = session.state<Character>();
    if (experience > 0) {
        character.exp += experience;
        session.push(1228, Fields().i8(4).i32(session.state<Role>().playerId).i32(character.exp));
    }
    character.money += silver;
    pushAssets(session);
    for (const Item& each : goods) giveItem(session, each);
}

Fields& resultGoods(Fields& fields, const Item& item) {
    return fields.i32(item.id).str(item.name).i16(item.icon).i8(0).i8(item.quality).i16(0);
}

}  // namespace sandbox
