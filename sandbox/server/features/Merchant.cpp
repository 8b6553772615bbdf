// The merchant's trading runs: buy his goods on a ticket's money, carry them and sell them back at the day's price,
// which moves every few minutes.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/Table.h"

namespace sandbox {
namespace {

constexpr int checkIn = 1202, playerChange = 1228;
constexpr int8_t stateBitsKind = 21;
/// The own role is on a trading run, which puts the merchant's icon on the control panel.
constexpr int64_t onTradeRun = int64_t{1} << 16;
constexpr int notice = 1601, openScreen = 1100, view = 1591, buy = 1592, sell = 1593, post = 1594, cancel = 1595;
constexpr int16_t tradeScreen = 13;
constexpr int16_t merchant = 1057;
constexpr float priceEvery = 300;  ///< Seconds.
/// What a new ticket holds; a run that reaches the target pays what it earned beyond it.
constexpr int32_t startingMoney = 10000;

struct Cargo {
    int32_t id;
    const char* name;
    int16_t icon;
    int32_t price;
    bool speciality;
};

const std::vector<Cargo>& merchantsGoods() {
    static const std::vector<Cargo> goods{
        {7001, "丝绸", 520, 120, false}, {7002, "茶叶", 530, 80, false},  {7003, "瓷器", 500, 300, false},
        {7011, "人参", 562, 900, true},  {7012, "珍珠", 402, 1500, true},
    };
    return goods;
}

const Cargo* findGoods(int32_t id) {
    const auto found = std::ranges::find(merchantsGoods(), id, &Cargo::id);
    return found != merchantsGoods().end() ? &*found : nullptr;
}

struct Carried {
    int32_t count = 0;
    int32_t paid = 0;  ///< Each.
};

struct Trade {
    int32_t money = startingMoney, target = 30000, limit = 50000;
    int8_t runsDone = 1, runsAllowed = 5;
    float sincePrices = 0;
    int turn = 0;  ///< Each turn of the prices changes them.
    std::map<int32_t, Carried> carried;
};

/// Today's price: each turn moves it up or down by a tenth.
int32_t priceNow(const Trade& trade, const Cargo& goods) {
    static constexpr int swing[] = {0, 10, -10, 20, -5};
    return goods.price * (100 + swing[(trade.turn + goods.id) % 5]) / 100;
}

Fields goodsFields(const Cargo& goods, int32_t count, int32_t price) {
    return Fields()
        .i32(goods.id)
        .str(goods.name)
        .i16(0)
        .i32(count)
        .i16(goods.icon)
        .i8(0)
        .i8(0)
        .i16(0)
        .str("")
        .i32(price);
}

Fields carriedFields(const Trade& trade) {
    Fields fields = Fields().i8(static_cast<int64_t>(trade.carried.size()));
    for (const auto& [id, held] : trade.carried) {
        const Cargo* goods = findGoods(id);
        fields.add(goodsFields(*goods, held.count, held.paid)).i32(priceNow(trade, *goods) * 9 / 10);
    }
    return fields;
}

Fields viewOf(const Trade& trade) {
    Fields fields = Fields().i16(merchant).i8(trade.runsDone).i8(trade.runsAllowed).i32(trade.money);
    fields.i32(trade.target).i32(trade.limit).i32(static_cast<int32_t>(priceEvery - trade.sincePrices));
    fields.i8(2)
        .i32(townsman::chief.id)
        .str(townsman::chief.name)
        .str("主城：")
        .i32(townsman::healer.id)
        .str(townsman::healer.name)
        .str("药铺：");
    fields.i8(static_cast<int64_t>(merchantsGoods().size()));
    for (const Cargo& goods : merchantsGoods()) {
        fields.add(goodsFields(goods, 1, priceNow(trade, goods))).i8(goods.speciality ? 1 : 0);
    }
    return fields.add(carriedFields(trade)).i8(0);
}

void buyGoods(Session& session, const Command& command) {
    Trade& trade = session.state<Trade>();
    const Cargo* goods = findGoods(command.number(1));
    const int count = command.number(2);
    if (!goods || count < 1) return session.push(1102, requestError(buy, "没有这种商品"));
    const int32_t price = priceNow(trade, *goods);
    if (int64_t{price} * count > trade.money) return session.push(1102, requestError(buy, "商票金额不足"));
    Carried& held = trade.carried[goods->id];
    held.paid = static_cast<int32_t>((int64_t{held.paid} * held.count + int64_t{price} * count) / (held.count + count));
    held.count += count;
    trade.money -= price * count;
    session.push(buy, Fields().i32(trade.money).add(carriedFields(trade)));
}

void sellGoods(Session& session, const Command& command) {
    Trade& trade = session.state<Trade>();
    const auto held = trade.carried.find(command.number(1));
    const int count = command.number(2);
    if (held == trade.carried.end() || count < 1 || count > held->second.count) {
        return session.push(1102, requestError(sell, "没有这么多商品"));
    }
    trade.money += priceNow(trade, *findGoods(held->first)) * 9 / 10 * count;
    held->second.count -= count;
    if (held->second.count == 0) trade.carried.erase(held);
    session.push(sell, Fields().i32(trade.money).add(carriedFields(trade)));
}

const Feature merchantTrade([](Handlers& on) {
    on.after(checkIn, [](Session& session) {
        // One state word for every reply that carries it, so that the next one keeps the merchant's icon up.
        Population& population = session.state<Population>();
        population.tradeBits = onTradeRun;
        session.push(playerChange,
                     Fields().i8(stateBitsKind).i32(session.state<Role>().playerId).i64(stateBits(population)));
    });
    on.command(view, [](Session& session, const Command&) {
        session.push(openScreen, Fields().i16(tradeScreen));
        session.push(view, viewOf(session.state<Trade>()));
    });
    on.command(buy, buyGoods);
    on.command(sell, sellGoods);
    // The window closes as it sends these; the notice is what tells the player how the run ended. The client reads
    // nothing of the replies, and an empty one would never reach it.
    on.message(post, [](Session& session, FieldReader&) {
        Trade& trade = session.state<Trade>();
        session.reply(Fields().i8(0));
        if (trade.money < trade.target) {
            return session.push(
                notice, Fields().str(fmt::format("商票金额{}未达到目标{}，无法交票", trade.money, trade.target)));
        }
        const int32_t profit = trade.money - startingMoney;
        session.state<Character>().money += profit;
        pushAssets(session);
        trade.runsDone = static_cast<int8_t>(std::min<int>(trade.runsDone + 1, trade.runsAllowed));
        trade.money = startingMoney;
        trade.carried.clear();
        session.push(notice, Fields().str(fmt::format("交票成功，获得{}银币", profit)));
    });
    on.message(cancel, [](Session& session, FieldReader&) {
        Trade& trade = session.state<Trade>();
        trade.carried.clear();
        trade.money = startingMoney;
        session.reply(Fields().i8(0));
        session.push(notice, Fields().str("已放弃本次跑商，商票已收回"));
    });
    on.tick([](Session& session, float seconds) {
        Trade& trade = session.state<Trade>();
        trade.sincePrices += seconds;
        if (trade.sincePrices < priceEvery) return;
        trade.sincePrices = 0;
        ++trade.turn;
    });
});

}  // namespace
}  // namespace sandbox
