// The gift box in the bag: using it offers three packs, one free and two for gold, and the pack chosen is handed
// out and spends the box.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/Table.h"

namespace sandbox {
namespace {

// Of these numbers only use and choose are listened for here; the rest are sent to the client.
constexpr int openScreen = 1100, use = 1370, packs = 1632, choose = 1633, requestFailed = 1102;
constexpr int16_t packScreen = 20;

// One choice in the box. takePack looks it up by id and charges nowPrice, while oldPrice is only
// sent to the client, so changing it moves no gold.
struct Pack {
    int32_t id;
    int32_t nowPrice;  ///< Gold; 0 for free.
    int32_t oldPrice;
    std::vector<Prize> goods;
};

// The same table feeds both the list and the handing out, so the price sent is the price charged.
// It is built on the first call and then kept, which lets takePack hold a pointer into it. Counts
// are cut to one signed byte on the way, so keep them at 127 or less.
const std::array<Pack, 3>& offered() {
    static const std::array<Pack, 3> all{{
        {3101, 0, 0, {ware::potion.prize(3201, 5), ware::experienceBook.prize(3202, 1)}},
        {3102, 80, 100, {ware::amethyst.prize(3203, 2), ware::enhancementStone.prize(3204, 10)}},
        {3103, 388, 888, {ware::mysteryChest.prize(3205, 1), ware::spiritEgg.prize(3206, 2)}},
    }};
    return all;
}

// The flag is only a carrier: its initializer runs describe over each pack's goods while the
// program's globals are set up.
const bool packGoodsHaveDetails = [] {
    for (const Pack& pack : offered()) {
        describe(pack.goods, "礼盒中的礼包");
    }
    return true;
}();

Fields packList(int16_t slot) {
    Fields fields = Fields().i16(slot).i8(std::ssize(offered()));
    for (const Pack& pack : offered()) {
        fields.i32(pack.id).i32(pack.nowPrice).i32(pack.oldPrice).i8(std::ssize(pack.goods));
        for (const Prize& goods : pack.goods) {
            fields.i32(goods.id).str(goods.name).i16(0).i8(goods.count).i16(goods.icon).i8(0).i8(goods.quality);
            fields.i16(0).str("礼盒中的礼包");
        }
    }
    return fields;
}

/// Hands out the pack for its price, and spends the box; or says why it cannot, and changes nothing.
std::optional<std::string_view> takePack(Session& session, int32_t packId, int16_t slot) {
    auto& bag = session.state<Inventory>().bag;
    // The box is looked up afresh, since the bag may have changed between showing the packs and
    // choosing one.
    const auto box = bag.find(slot);
    if (box == bag.end() || !box->second.offersPacks) return "礼盒已不在背包中";
    const Pack* pack = nullptr;
    for (const Pack& each : offered()) {
        if (each.id == packId) pack = &each;
    }
    if (!pack) return "没有这个礼包";
    Character& character = session.state<Character>();
    if (character.gold < pack->nowPrice) return "金币不足";
    // Room is counted while the box still lies in its cell, so the cell about to be freed is not
    // yet empty in the bag.
    std::vector<Goods> goods;
    for (const Prize& each : pack->goods)
        goods.push_back({2, each.id, each.name, each.icon, each.quality, static_cast<int8_t>(each.count)});
    // The box is spent only on a pack that the bag can hold.
    if (!bagHasRoomFor(session, goods)) return bagFull;
    character.gold -= pack->nowPrice;
    // Erasing ends the iterator, so from here on the cell is known by its slot alone.
    bag.erase(box);
    pushDeleted(session, Place::bag, slot);
    for (const Prize& goods : pack->goods) {
        giveItem(session, {.id = goods.id,
                           .name = goods.name,
                           .count = goods.count,
                           .icon = goods.icon,
                           .quality = goods.quality,
                           .batch = true,
                           .description = "礼盒中的礼包"});
    }
    pushAssets(session);
    return std::nullopt;
}

const Feature multiGift([](Handlers& on) {
    // Items that offer no packs can come through here too, so they are passed over without an
    // error. The id has to match the cell's item as well as the slot.
    on.after(use, [](Session& session, FieldReader& in) {
        const int32_t id = in.i32();
        const int16_t slot = in.i16();
        auto& bag = session.state<Inventory>().bag;
        const auto box = bag.find(slot);
        if (box == bag.end() || box->second.id != id || !box->second.offersPacks) return;
        session.push(openScreen, Fields().i16(packScreen));
        session.push(packs, packList(slot));
    });
    // A refusal goes out as requestFailed with takePack's reason; the plain reply means that the
    // pack was handed out.
    on.command(choose, [](Session& session, const Command& command) {
        const auto refused = takePack(session, command.number(0), static_cast<int16_t>(command.number(1)));
        if (refused) return session.push(requestFailed, requestError(choose, *refused));
        session.reply(Fields().i8(1));
    });
});

}  // namespace
}  // namespace sandbox
