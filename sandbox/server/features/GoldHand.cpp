// The gold hand: a few gold coins for many silver ones, some times a day, now and then with a critical multiplier.

#include <random>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int view = 1618, get = 1619;
constexpr int16_t perDay = 10;
constexpr int32_t cost = 20, yield = 50000;
/// One exchange in this many is critical, at one of these multipliers, in tenths.
constexpr int criticalEvery = 3;
constexpr int8_t multipliers[] = {15, 20, 30};

struct GoldHand {
    int16_t left = perDay;
    std::minstd_rand dice{20261229};
};

Fields terms(const GoldHand& hand) {
    return Fields().i16(perDay).i16(hand.left).i32(cost).i32(yield);
}

void exchange(Session& session) {
    GoldHand& hand = session.state<GoldHand>();
    Character& character = session.state<Character>();
    if (hand.left <= 0) return session.push(1102, requestError(get, "今日兑换次数已用完"));
    if (character.gold < cost) return session.push(1102, requestError(get, "金币不足"));
    int8_t critical = 0;
    if (hand.dice() % criticalEvery == 0) critical = multipliers[hand.dice() % std::size(multipliers)];
    const int32_t gained = critical > 0 ? yield * critical / 10 : yield;
    character.gold -= cost;
    character.money += gained;
    --hand.left;
    session.push(get, Fields().i32(cost).i32(gained).i8(critical));
    pushAssets(session);
    session.push(view, terms(hand));
}

const Feature goldHand([](Handlers& on) {
    on.message(view, [](Session& session, FieldReader&) { session.reply(terms(session.state<GoldHand>())); });
    on.message(get, [](Session& session, FieldReader&) { exchange(session); });
});

}  // namespace
}  // namespace sandbox
