/*
 * Hands out the player's rewards: the monthly sign-in, level gifts, the offline reward, the growth
 * fund and the VIP draw, and it answers gift codes. What has been taken lives in one `Rewards`
 * state per session, while level and gold come from the session's `Character`. The handlers that
 * put goods in the bag first test the claim, then the room, and only then pay and mark it taken,
 * so a refusal changes nothing. The growth fund's list is more than a view: building it is what
 * makes its rows ready to take.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Fund.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/Table.h"

namespace sandbox {
namespace {

constexpr int checkIn = 1202, checkInReady = 1245, signView = 1491, signGet = 1492, signAgain = 1493,
              offlineView = 1481, offlineClaim = 1482, vipGiftDraw = 1483, vipGiftView = 1486, giftCode = 1490,
              fundBuy = 1621, fundView = 1623, fundGet = 1624, levelGifts = 1680, levelGiftGet = 1681,
              requestFailed = 1102, notice = 1601;
// The fund's list sends the price as 16 bits, so it has to stay at or below 32767.
constexpr int32_t fundPrice = 1000;

/// The month of the machine's clock and how many days it has, as the sign-in lists it.
struct Month {
    int8_t number = 1;
    int8_t days = 31;

    // `tm_year` counts from 1900 and `tm_mon` from 0, hence the additions. `last` works out the
    // length of the month, leap years included: February 2024 gives 29. The clock is read at each
    // call, so a session that runs into a new month sees the new length.
    static Month now() {
        const std::time_t clock = std::time(nullptr);
        std::tm local{};
        localtime_r(&clock, &local);
        const std::chrono::year_month_day_last last{std::chrono::year{local.tm_year + 1900} /
                                                    std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
                                                    std::chrono::last};
        return {static_cast<int8_t>(local.tm_mon + 1), static_cast<int8_t>(static_cast<unsigned>(last.day()))};
    }
};

// A gift leaves the session's list when it is taken, so the list holds just those still to take.
// The client names a gift by `id`, not by its place, which shifts as others go.
struct LevelGift {
    uint8_t id;
    uint8_t level;
    std::vector<Goods> goods;
};

/// What the player has taken this month; the sandbox forgets it with the session.
struct Rewards {
    // Days are signed in order from the 1st, so this is both their count and the number of the
    // last one signed. Starting at 4, it makes day 5 the first that can be signed.
    int8_t signedDays = 4;
    bool signedToday = false;
    std::vector<LevelGift> levelGifts{{1, 10, {ware::potion.goods(501, 5), {0, 2000}}},
                                      {2, 20, {{2, 131, "青锋剑", 101, 3, 1}, {1, 50}}},
                                      {3, 30, {ware::mysteryChest.goods(561, 1)}}};
    bool offlineClaimed = false;
    bool vipDrawn = false;
    bool fundBought = false;
    std::array<int8_t, 4> fundStates{0, 0, 0, 0};  ///< 0 not reached, 1 to take, 2 taken.
};

/// The goods of a day of the month: every fifth day an item, else silver that grows through the month.
Goods dayGoods(int day) {
    // Day 5 gives two potions and day 6 gives 600 silver. For silver the amount stands where an
    // item has its id, which is why the sign-in notice prints `goods.id`.
    if (day % 5 == 0) return ware::potion.goods(501, 2);
    return {0, 100 * day};
}

/// The entry of a list of rewards, and the count of an item.
Fields& countedGoods(Fields& fields, const Goods& goods) {
    goodsEntry(fields, goods);
    // Written for items only: a count after silver too would shift every field behind it.
    if (goods.isItem()) fields.i8(goods.count);
    return fields;
}

// The long form of an entry, with name, icon, quality and a line of description; the VIP view and
// the VIP draw both use it, so a change here alters both messages.
Fields fullGoods(const Goods& goods) {
    return Fields()
        .i32(goods.id)
        .str(goods.name)
        .i16(0)
        .i8(goods.count)
        .i16(goods.icon)
        .i8(goods.quality)
        .i8(0)
        .i16(0)
        .str("每日抽奖所得");
}

/// The month as the rewards window reads it: a day's goods each.
Fields month_(const Rewards& rewards) {
    // Read once, so that the number of days announced matches the entries that follow, even if the
    // month turns meanwhile.
    const Month month = Month::now();
    Fields fields = Fields().i8(month.number).i8(rewards.signedDays).i8(month.days);
    for (int day = 1; day <= month.days; ++day) countedGoods(fields.i8(day).i8(0), dayGoods(day));
    return fields;
}

Fields levelGiftList(const Rewards& rewards) {
    Fields fields = Fields().i8(static_cast<int64_t>(rewards.levelGifts.size()));
    for (const LevelGift& gift : rewards.levelGifts) {
        fields.i8(gift.id).i8(gift.level).i8(static_cast<int64_t>(gift.goods.size()));
        for (const Goods& goods : gift.goods) countedGoods(fields, goods);
    }
    return fields;
}

/// The gold that a row of the growth fund returns.
int16_t fundReturn(int row) {
    // Row 0 returns 500 and row 3 returns 2000. The 16 bits hold up to row 64, at 32500; row 65
    // would overflow.
    return static_cast<int16_t>(500 * (row + 1));
}

// Builds the fund's list and, on the way, raises the rows that the player has reached. `fundGet`
// takes only rows in state 1, so a row can be taken only after this has run at the new level. With
// the fund bought at level 25, rows 0 and 1 (levels 10 and 20) become 1, while rows 2 and 3 (30
// and 40) stay 0.
Fields fund(Session& session) {
    Rewards& rewards = session.state<Rewards>();
    const int level = session.state<Character>().level;
    Fields fields = Fields().i16(1).i16(fundPrice).i8(static_cast<int64_t>(rewards.fundStates.size()));
    for (size_t row = 0; row < rewards.fundStates.size(); ++row) {
        const int needed = 10 * static_cast<int>(row + 1);
        int8_t& state = rewards.fundStates[row];
        // Only a row at 0 moves, so one already taken keeps its 2 and cannot be taken twice.
        if (state == 0 && rewards.fundBought && level >= needed) state = 1;
        fields.i8(needed).i16(fundReturn(static_cast<int>(row))).i8(state);
    }
    return fields;
}

// The draw gives the entries at 0 and 3 by index, so reordering the list changes what the player
// receives.
const std::array<Goods, 6> vipGoods{{ware::potion.goods(501, 3), ware::greatPotion.goods(502, 2),
                                     ware::mysteryChest.goods(561, 1), ware::ruby.goods(401, 1),
                                     ware::amethyst.goods(421, 1), ware::experienceBook.goods(481, 5)}};

// Runs once at start-up and gives these goods their descriptions. It has to stand below
// `vipGoods`, as constants of one file are initialised in order. A fresh `Rewards` supplies the
// level gifts, and day 5 stands for every fifth day, since they all give the same item.
const bool rewardsHaveDetails = [] {
    describe(vipGoods, "VIP礼包所得");
    for (const LevelGift& gift : Rewards().levelGifts) describe(gift.goods, "等级礼包所得");
    describe(std::array{dayGoods(5)}, "签到所得");
    return true;
}();

const Feature rewards([](Handlers& on) {
    on.after(checkIn, [](Session& session) { session.push(checkInReady, Fields().i8(1)); });

    on.message(signView, [](Session& session, FieldReader&) { session.reply(month_(session.state<Rewards>())); });
    on.message(signGet, [](Session& session, FieldReader& in) {
        Rewards& rewards = session.state<Rewards>();
        // The first byte is unused but must be read, or the next read would take it for the day.
        in.i8();
        // Only the next day of the month signs, and only once a day.
        const bool signs =
            !rewards.signedToday && in.i8() == rewards.signedDays + 1 && rewards.signedDays < Month::now().days;
        // `signedDays` has not moved yet, hence the + 1. A full bag leaves the day unsigned, and
        // the player can try again.
        if (signs && !bagHasRoomFor(session, std::array{dayGoods(rewards.signedDays + 1)})) {
            session.push(notice, Fields().str(bagFull));
        } else if (signs) {
            // Raised before the goods are looked up, so that `dayGoods` below gets the day just
            // signed: 4 becomes 5, and the player receives the potions.
            ++rewards.signedDays;
            rewards.signedToday = true;
            // The day's goods, which the month shows in its cell.
            const Goods goods = dayGoods(rewards.signedDays);
            pay(session, std::array{goods});
            session.push(notice,
                         Fields().str(goods.isItem() ? fmt::format("签到成功，获得{}x{}", goods.name, goods.count)
                                                     : fmt::format("签到成功，获得{}银币", goods.id)));
        }
        // Sent after a refusal too, with the count unchanged, so the client hears how many days
        // are signed in every case.
        session.reply(Fields().i8(rewards.signedDays));
        session.push(checkInReady, Fields().i8(rewards.signedToday ? 0 : 1));
    });

    // Every day before today is signed: there is nothing to sign again, and the calendar hears so with its days.
    on.command(signAgain, [](Session& session, const Command&) {
        const Rewards& rewards = session.state<Rewards>();
        Fields fields = Fields().i8(rewards.signedToday ? -1 : 1).i8(rewards.signedDays).i8(rewards.signedDays);
        for (int day = 1; day <= rewards.signedDays; ++day) fields.i8(day);
        session.reply(fields);
        session.push(notice, Fields().str("本月没有需要补签的日子"));
    });
    on.message(levelGifts,
               [](Session& session, FieldReader&) { session.reply(levelGiftList(session.state<Rewards>())); });
    on.message(levelGiftGet, [](Session& session, FieldReader& in) {
        Rewards& rewards = session.state<Rewards>();
        const uint8_t id = static_cast<uint8_t>(in.i8());
        const auto gift = std::ranges::find(rewards.levelGifts, id, &LevelGift::id);
        // An id that never existed ends here as well, with the same answer as a gift already
        // taken.
        if (gift == rewards.levelGifts.end())
            return session.push(requestFailed, requestError(levelGiftGet, "该礼包已领取"));
        if (gift->level > session.state<Character>().level) {
            return session.push(requestFailed, requestError(levelGiftGet, "等级不足，无法领取"));
        }
        if (!bagHasRoomFor(session, gift->goods))
            return session.push(requestFailed, requestError(levelGiftGet, bagFull));
        // Paid before the erase, which destroys the goods that `gift` points to; the reply after
        // it uses the copied `id`.
        pay(session, gift->goods);
        rewards.levelGifts.erase(gift);
        session.reply(Fields().i8(id));
        session.push(notice, Fields().str("领取成功，等级礼包已放入背包"));
    });

    on.command(offlineView, [](Session& session, const Command&) {
        session.reply(Fields().i8(session.state<Rewards>().offlineClaimed ? 1 : 0).i32(185).i32(3600));
    });
    on.command(offlineClaim, [](Session& session, const Command&) {
        Rewards& rewards = session.state<Rewards>();
        // Noted before the flag is set: the first claim answers 1, each later one 0.
        const bool taken = !rewards.offlineClaimed;
        rewards.offlineClaimed = true;
        session.reply(Fields().i8(taken ? 1 : 0));
    });

    on.message(fundView, [](Session& session, FieldReader&) { session.reply(fund(session)); });
    // The growth fund and the fund's plans are bought with the same command, told apart by the id.
    on.command(fundBuy, [](Session& session, const Command& command) {
        const auto id = static_cast<int16_t>(command.number(0));
        // A plan's id leaves here, before the growth fund's own checks and price; any other id
        // buys the growth fund.
        if (isFundPlan(id)) return deposit(session, id);
        Rewards& rewards = session.state<Rewards>();
        Character& character = session.state<Character>();
        if (rewards.fundBought) return session.push(requestFailed, requestError(fundBuy, "已购买成长基金"));
        // Exactly 1000 gold is enough and leaves the player with 0.
        if (character.gold < fundPrice) return session.push(requestFailed, requestError(fundBuy, "金币不足"));
        character.gold -= fundPrice;
        rewards.fundBought = true;
        pushAssets(session);
        // The rows that the role has reached are now to take.
        session.reply();
        // Pushed after `fundBought` is set: built any earlier, the list would still show the
        // reached rows as 0.
        session.push(fundView, fund(session));
        session.push(notice, Fields().str(fmt::format("购买成功，花费{}金币", fundPrice)));
    });
    on.message(fundGet, [](Session& session, FieldReader& in) {
        Rewards& rewards = session.state<Rewards>();
        // Read to reach the row behind it; the value is not used.
        in.i16();
        const int8_t row = in.i8();
        // The bounds are tested first, as the row comes from the client and indexes the array.
        if (row < 0 || row >= static_cast<int>(rewards.fundStates.size()) || rewards.fundStates[row] != 1) {
            return session.push(requestFailed, requestError(fundGet, "尚不能领取"));
        }
        // Marked as taken before the gold is added, so a repeated request meets state 2 and is
        // refused.
        rewards.fundStates[row] = 2;
        const int32_t gold = fundReturn(row);
        session.state<Character>().gold += gold;
        pushAssets(session);
        session.reply(Fields().i8(row));
        session.push(notice, Fields().str(fmt::format("领取成功，获得{}金币", gold)));
    });

    on.message(vipGiftView, [](Session& session, FieldReader&) {
        Fields fields =
            Fields().i8(session.state<Rewards>().vipDrawn ? 1 : 0).i8(static_cast<int64_t>(vipGoods.size()));
        for (const Goods& goods : vipGoods) fields.add(fullGoods(goods));
        session.reply(fields);
    });
    on.message(vipGiftDraw, [](Session& session, FieldReader&) {
        Rewards& rewards = session.state<Rewards>();
        Fields fields;
        // Room is asked for only while the draw is open, so a player who has drawn gets the
        // ordinary reply even with a full bag. The two goods tested here must stay the same as
        // those shown and paid below.
        if (!rewards.vipDrawn && !bagHasRoomFor(session, std::array{vipGoods[0], vipGoods[3]})) {
            return session.push(requestFailed, requestError(vipGiftDraw, bagFull));
        }
        if (rewards.vipDrawn) {
            fields.i8(0);
        } else {
            // The first byte counts the goods that follow: 2 here, 0 when the draw is already
            // used.
            fields.i8(2).add(fullGoods(vipGoods[0])).add(fullGoods(vipGoods[3]));
            pay(session, std::array{vipGoods[0], vipGoods[3]});
        }
        rewards.vipDrawn = true;
        session.reply(fields.i8(1));
    });

    // The sandbox hands out no codes; the player hears so rather than nothing.
    on.command(giftCode, [](Session& session, const Command& command) {
        const bool empty = command.text(1).empty();
        session.push(notice, Fields().str(empty ? "请输入礼包兑换码" : "兑换码无效，请检查后重新输入"));
    });
});

}  // namespace
}  // namespace sandbox
