/*
 * Hooks the bubble event into the shared event tables while the program starts: an entrance that
 * takes the player to the bubble map, a payer that turns the score sent from there into items, and
 * both prizes in the catalogue. After a leave request, a player still on that map is taken back to
 * town.
 */
#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/EventDungeons.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/World.h"

// The gift bubbles: two minutes of tapping, whose score the server pays in potions, and past a hundred in a gem.

namespace sandbox {
namespace {

constexpr int leave = 1705;
constexpr int32_t giftBubbles = 40019;
constexpr int pointsAPotion = 40, pointsForAGem = 100;

const Item potion{
    .id = 7201, .name = "回春丹", .count = 1, .icon = 380, .price = 30, .batch = true, .description = "恢复200点生命"};
const Item gem{.id = 7202,
               .name = "幸运宝石",
               .count = 1,
               .icon = 405,
               .quality = 3,
               .price = 200,
               .category = 3,
               .description = "泡泡里吹出的宝石"};

void payTheScore(Session& session, FieldReader& in) {
    const int32_t points = in.i32();
    std::vector<Item> won;
    Item potions = potion;
    // One potion comes for taking part and one more for each full 40 points: 95 points give 1 + 2
    // = 3, and a negative score counts as 0.
    potions.count = static_cast<int16_t>(1 + std::max(points, 0) / pointsAPotion);
    won.push_back(potions);
    if (points >= pointsForAGem) won.push_back(gem);
    Fields fields;
    fields.i8(std::ssize(won));
    for (const Item& each : won) {
        giveItem(session, each);
        fields.i32(each.id).str(each.name).i16(each.icon).i8(each.quality).i8(0).i16(0);
    }
    session.reply(fields);
}

const bool giftBubblesOpen = [] {
    eventEntrances()[giftBubbles] = [](Session& session) {
        travelTo(session, giftBubbleMap, 11);
        return true;
    };
    eventScorePayers()[giftBubbleMap] = payTheScore;
    // try_emplace leaves an entry that already has this id as it is.
    catalogue().try_emplace(potion.id, potion);
    catalogue().try_emplace(gem.id, gem);
    return true;
}();

const Feature giftBubbleGame([](Handlers& on) {
    on.after(leave, [](Session& session) {
        if (session.state<Whereabouts>().mapId == giftBubbleMap) travelTo(session, townMap, 8);
    });
});

}  // namespace
}  // namespace sandbox
