// The gifts of the first top-up, which the window shows and the first credited top-up pays.

#include "sandbox/server/features/FirstTopUp.h"

#include <array>
#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Table.h"

namespace sandbox {
namespace {

constexpr int view = 1382;
constexpr int16_t item = 2, gold = 1;

struct Gift {
    int32_t id;
    const char* name;
    int16_t kind;
    uint8_t count;  ///< The cell draws it; for the gold, its amount.
    int16_t icon;
    int8_t quality;
    const char* description;
};

/// An item among the gifts, whose details the window asks for by its id.
Gift gift(int32_t id, const Ware& ware, uint8_t count) {
    describeAll(std::array{ware.item(id, count)});
    return {id, ware.name, item, count, ware.icon, ware.quality, ware.description};
}

const std::vector<Gift>& gifts() {
    static const std::vector<Gift> list{
        {reward::firstTopUpGold, "<html><t>金币<t/><c>255,215,0<c/><html/>", gold, reward::firstTopUpGold, 10000, 0,
         "首充赠送188金币"},
        gift(9102, ware::greatEnhancementStone, 5),
        gift(9103, ware::luckCharm, 2),
        gift(9105, ware::petEgg, 1),
        gift(9106, ware::wingFeather, 10),
        gift(9141, ware::heroCoat, 1),
        gift(9104, ware::experiencePill, 3),
    };
    return list;
}

}  // namespace

void payFirstTopUpGifts(Session& session) {
    std::vector<Goods> goods;
    for (const Gift& each : gifts()) {
        if (each.kind == gold) {
            goods.push_back({1, each.count});
        } else {
            goods.push_back({2, each.id, each.name, each.icon, each.quality, static_cast<int8_t>(each.count)});
        }
    }
    pay(session, goods);
}

namespace {

const Feature firstTopUp([](Handlers& on) {
    on.message(view, [](Session& session, FieldReader&) {
        Fields fields = Fields().i8(static_cast<int64_t>(gifts().size()));
        for (const Gift& gift : gifts()) {
            fields.i32(gift.id).str(gift.name).i16(gift.kind).i8(gift.count).i16(gift.icon);
            fields.i8(0).i8(gift.quality).i16(0).str(gift.description);
        }
        session.reply(fields);
    });
});

}  // namespace
}  // namespace sandbox
