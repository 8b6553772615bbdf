#include <array>
#include <string>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/FirstTopUp.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int vipView = 1480, recharge = 1900, rechargeView = 1901;
constexpr int32_t zone = 1;

constexpr int notice = 1601;

struct TopUp {
    int8_t id;
    const char* name;
    int16_t icon;
    int32_t yuan;
    bool recommended;
    int32_t gold;  ///< What the purse gains once the channel has charged the order.
};

constexpr std::array<TopUp, 5> topUps{{{1, "60金币", 420, 6, false, 60},
                                       {2, "300金币", 421, 30, true, 300},
                                       {3, "980金币", 422, 98, false, 980},
                                       {4, "1980金币", 423, 198, false, 1980},
                                       {5, "月卡", 424, 25, false, 250}}};

/// How far the player is from the next VIP level; the sandbox takes no money, so it never moves.
struct VipStanding {
    int32_t recharged = 300, needed = 1000, minutes = 40, minutesNeeded = 120;
    int32_t orders = 0;
};

Fields offers() {
    Fields fields = Fields().i8(static_cast<int64_t>(topUps.size()));
    for (const TopUp& offer : topUps) {
        fields.i8(offer.id).str(offer.name).i16(offer.icon).i32(offer.yuan).i32(0);
        fields.i8(offer.recommended ? 1 : 0).i8(1).i8(0).i32(0).str("立即到账");
    }
    return fields;
}

/// The order that the channel is to charge, as the payment server would write it.
void order(Session& session, FieldReader& in) {
    in.i8();
    const int8_t id = in.i8();
    const auto offer = std::ranges::find(topUps, id, &TopUp::id);
    if (offer == topUps.end()) return session.reply(Fields().i8(0).i8(0).i16(0).str("{}"));
    VipStanding& standing = session.state<VipStanding>();
    const std::string json =
        fmt::format(R"({{"uid":"{}","amount":"{}","serverId":{},"orderId":"S{:06d}","roleId":{},"orderName":"{}"}})",
                    session.state<Role>().account, offer->yuan, zone, ++standing.orders, session.state<Role>().playerId,
                    offer->name);
    session.reply(Fields().i8(1).i8(id).i16(0).str(json));
    // The sandbox stands in for the payment server as well: the order is charged at once and credited.
    standing.recharged += offer->yuan * 10;
    session.state<Character>().gold += offer->gold;
    pushAssets(session);
    // One notice tells the gold and the first top-up's gifts together.
    std::string word = fmt::format("充值成功，获得{}金币", offer->gold);
    if (standing.orders == 1) {
        payFirstTopUpGifts(session);
        word += "，首充礼包已发放，请查看背包";
    }
    session.push(notice, Fields().str(word));
}

const Feature vip([](Handlers& on) {
    on.message(vipView, [](Session& session, FieldReader&) {
        const VipStanding& standing = session.state<VipStanding>();
        session.reply(Fields()
                          .i8(session.state<Character>().vipLevel)
                          .i32(standing.recharged)
                          .i32(standing.needed)
                          .i32(standing.minutes)
                          .i32(standing.minutesNeeded));
    });
    on.message(rechargeView, [](Session& session, FieldReader&) { session.reply(offers()); });
    on.message(recharge, order);
});

}  // namespace
}  // namespace sandbox
