// The seven days' log-in gifts, which the healer hands out: a streak that the sandbox starts on the third day
// and that moves on once a day, one gift a day.

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Table.h"

namespace sandbox {
namespace {

constexpr int openScreen = 1100, view = 1616, receive = 1617, notice = 1601;
constexpr int16_t sevenDayScreen = 21;
constexpr int16_t healer = 5;
constexpr int days = 7;
constexpr int firstDay = 2;  ///< The player has come on two days before.
constexpr double daySeconds = 24 * 60 * 60;
constexpr int8_t silver = 0, gold = 1, item = 2;

struct DayGift {
    int8_t kind;
    int32_t amount;  ///< For an item, how many.
    const char* name = "";
    int16_t icon = 0;
    int8_t quality = 0;
};

struct Day {
    const char* name;
    std::vector<DayGift> gifts;

    /// The day's card shows the picture of its goods, as the row of its gifts does.
    int32_t icon() const {
        const auto goods = std::ranges::find(gifts, item, &DayGift::kind);
        return goods == gifts.end() ? 0 : goods->icon;
    }
};

constexpr DayGift gift(const Ware& ware, int32_t count) {
    return {item, count, ware.name, ware.icon, ware.quality};
}

const std::array<Day, days>& streak() {
    static const std::array<Day, days> all{{
        {"第一天", {{silver, 500}, gift(ware::potion, 2)}},
        {"第二天", {{silver, 800}, gift(ware::greatPotion, 2)}},
        {"第三天", {{gold, 20}, gift(ware::experienceBook, 1), {silver, 1000}}},
        {"第四天", {gift(ware::enhancementStone, 3), {silver, 1200}}},
        {"第五天", {{gold, 30}, gift(ware::amethyst, 1)}},
        {"第六天", {gift(ware::spiritEgg, 1), {silver, 2000}}},
        {"第七天", {{gold, 50}, gift(ware::mysteryChest, 1), {silver, 5000}}},
    }};
    return all;
}

const bool giftsHaveDetails = [] {
    for (const Day& each : streak()) {
        for (const DayGift& gift : each.gifts) {
            if (gift.kind == item)
                describe(std::array{Prize{7000 + gift.icon, gift.name, gift.icon, gift.quality}}, "七日礼包所得");
        }
    }
    return true;
}();

struct Streak {
    int takenOn = -1;  ///< The day whose gift was taken last.
};

int today(const Session& session) {
    return std::min(firstDay + static_cast<int>(session.now() / daySeconds), days - 1);
}

Fields streakView(Session& session) {
    const int day = today(session);
    Fields fields = Fields().i8(day).i8(session.state<Streak>().takenOn == day ? 0 : 1).i8(days);
    for (const Day& each : streak()) {
        fields.i32(each.icon()).str(each.name).i8(std::ssize(each.gifts));
        for (const DayGift& gift : each.gifts) {
            fields.i8(gift.kind).i32(gift.kind == item ? 7000 + gift.icon : gift.amount);
            if (gift.kind == item) fields.str(gift.name).i16(gift.icon).i8(0).i8(gift.quality).i16(0);
        }
    }
    return fields;
}

void give(Session& session) {
    const int day = today(session);
    Streak& taken = session.state<Streak>();
    if (taken.takenOn == day) return session.reply(Fields().i8(0));
    const auto asItem = [](const DayGift& gift) {
        return Item{.name = gift.name,
                    .count = static_cast<int16_t>(gift.amount),
                    .icon = gift.icon,
                    .quality = gift.quality,
                    .batch = true,
                    .description = "七日礼包"};
    };
    const auto& gifts = streak()[static_cast<size_t>(day)].gifts;
    // A day holds one item at most: a bag without room for it keeps the whole gift for later.
    for (const DayGift& gift : gifts) {
        if (gift.kind == item && !bagHasRoomFor(session, asItem(gift))) {
            session.reply(Fields().i8(0));
            return session.push(notice, Fields().str("背包已满，请整理后再领取"));
        }
    }
    taken.takenOn = day;
    Character& character = session.state<Character>();
    for (const DayGift& gift : gifts) {
        if (gift.kind == silver) character.money += gift.amount;
        if (gift.kind == gold) character.gold += gift.amount;
        if (gift.kind == item) giveItem(session, asItem(gift));
    }
    pushAssets(session);
    session.reply(Fields().i8(1));
    // The box closes as the gift is asked for: only a word tells the player that it came.
    session.push(notice, Fields().str("领取成功，七日礼包已放入背包"));
}

const bool healerHandsOutTheStreak = [] {
    npcOptionMakers().push_back([](Session&, int16_t npcId) -> std::vector<NpcOption> {
        if (npcId != healer) return {};
        return {{.text = "<html><t>七日礼包<t/><html/>", .command = fmt::format("S:1{}", view), .waitId = view}};
    });
    return true;
}();

const Feature sevenDays([](Handlers& on) {
    on.command(view, [](Session& session, const Command&) {
        session.push(openScreen, Fields().i16(sevenDayScreen));
        session.push(view, streakView(session));
    });
    on.message(receive, [](Session& session, FieldReader&) { give(session); });
});

}  // namespace
}  // namespace sandbox
