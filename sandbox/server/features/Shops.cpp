#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Exchanges.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/Table.h"

namespace sandbox {
namespace {

constexpr int openScreen = 1100, shopView = 1350, shopBuy = 1351, requestFailed = 1102, notice = 1601;
constexpr int16_t shopScreen = 4, mallScreen = 7;
constexpr int32_t healersShop = 5;
/// What a VIP reaches from the bag anywhere: the healer's goods, on the same screen beside the bag.
constexpr int32_t remoteShop = 1004;
constexpr int32_t smithsShop = 20;
constexpr int mostAtOnce = 99;

/// What the healer sells, for silver.
const std::vector<Item>& healersGoods() {
    static const std::vector<Item> goods{ware::potion.item(9001),   ware::greatPotion.item(9002),
                                         ware::antidote.item(9003), ware::returnScroll.item(9004),
                                         ware::lingzhi.item(9005),  ware::phoenixFeather.item(9006)};
    return goods;
}

/// The cash shop's goods, for gold; what a shop once asked is its former price. Shop 22 sells for silver.
struct MallShop {
    int32_t id;
    std::vector<Item> goods;
    std::vector<int32_t> formerPrices;
};

const std::vector<MallShop>& mallShops() {
    const auto item = [](int32_t id, const Ware& ware, int32_t price, const char* line = nullptr) {
        Item offer = ware.item(id);
        offer.price = price;
        if (line) offer.description = line;
        return offer;
    };
    static const std::vector<MallShop> shops{
        {10,
         {item(9101, ware::enhancementStone, 10, "限时八折"), item(9102, ware::greatEnhancementStone, 30, "限时八折"),
          item(9103, ware::luckCharm, 50, "限时特价"), item(9104, ware::experiencePill, 88, "限时特价"),
          item(9105, ware::petEgg, 200, "限时特价"), item(9106, ware::wingFeather, 66, "限时特价"),
          item(9107, ware::treasureMap, 20, "限时特价")},
         {0, 0, 60, 100, 260, 0, 25}},
        {11,
         {item(9111, ware::potion, 2), item(9112, ware::greatPotion, 5), item(9113, ware::phoenixFeather, 50),
          item(9114, ware::returnScroll, 3)},
         {}},
        {12, {item(9121, ware::ruby, 40), item(9122, ware::sapphire, 40), item(9123, ware::emerald, 40)}, {}},
        // The mounts' tab: what rides and what trains a mount.
        {13, {item(9131, ware::mountPack, 300), item(9132, ware::ridingManual, 8)}, {}},
        {14, {item(9141, ware::heroCoat, 388), item(9142, ware::heroHeadwear, 188)}, {}},
        {22, {item(9221, ware::basicEnhancementStone, 500), item(9222, ware::woundSalve, 200)}, {}},
        // The smith's materials, which the quick-buy offers; each keeps the id of its kind, which the smith counts.
        {smithsShop,
         {item(6001, ware::refiningStone, 10), item(6101, {"玄铁锭", 441, 2, 50, "精练高级装备的材料", 5}, 5),
          item(6102, {"陨铁", 444, 2, 80, "精练顶级装备的材料", 5}, 8),
          item(6201, {"神格碎片", 430, 2, 200, "提升装备品质的材料", 5}, 20),
          item(6301, {"继承卷轴", 465, 2, 150, "将强化等级传给另一件装备", 5}, 15)},
         {}},
        {3, {item(9301, ware::mysteryChest, 999), item(9302, ware::honourMedal, 99)}, {}},
        {4, {item(9401, ware::festivalPack, 168)}, {}},
    };
    return shops;
}

/// Every offer has its details, which the shops ask for by the offer's id.
const bool offersHaveDetails = [] {
    describeAll(healersGoods());
    for (const MallShop& shop : mallShops()) describeAll(shop.goods);
    return true;
}();

const MallShop* mallShop(int32_t shopId) {
    const auto found = std::ranges::find(mallShops(), shopId, &MallShop::id);
    return found != mallShops().end() ? &*found : nullptr;
}

bool sellsTheHealersGoods(int32_t shopId) {
    return shopId == healersShop || shopId == remoteShop;
}

const Item* offer(int32_t shopId, int32_t goodsId) {
    const MallShop* mall = mallShop(shopId);
    if (!sellsTheHealersGoods(shopId) && !mall) return nullptr;
    const auto& goods = mall ? mall->goods : healersGoods();
    const auto found = std::ranges::find(goods, goodsId, &Item::id);
    return found != goods.end() ? &*found : nullptr;
}

/// Gold, but for the healer and the mall's silver shop.
bool paidInGold(int32_t shopId) {
    return !sellsTheHealersGoods(shopId) && shopId != 22;
}

Fields shopContents(int32_t shopId, const std::vector<Item>& goods, const std::vector<int32_t>& formerPrices = {}) {
    Fields fields = Fields().i32(shopId).i8(0).i16(static_cast<int16_t>(goods.size()));
    for (size_t index = 0; index < goods.size(); ++index) {
        const Item& item = goods[index];
        const int32_t former = index < formerPrices.size() ? formerPrices[index] : 0;
        fields.i32(item.id).str(item.name).i16(item.icon).i8(item.quality).i8(item.quality).i32(item.price).i32(former);
        fields.i8(0).i8(0).i16(0).str(item.description).i8(0);
    }
    return fields;
}

/// The goods go on a stack of their own kind in the bag, or into its first free cell.
void buy(Session& session, const Command& command) {
    const Item* goods = offer(command.number(0), command.number(1));
    const int count = command.number(2);
    if (!goods || count < 1 || count > mostAtOnce) return;
    Character& character = session.state<Character>();
    int32_t& purse = paidInGold(command.number(0)) ? character.gold : character.money;
    const int64_t cost = int64_t{goods->price} * count;
    const bool inGold = paidInGold(command.number(0));
    if (cost > purse) return session.push(requestFailed, requestError(shopBuy, inGold ? "金币不足" : "银币不足"));
    Inventory& inventory = session.state<Inventory>();
    const bool byKind = command.number(0) == smithsShop;
    auto stack = std::ranges::find_if(inventory.bag, [&](const auto& cell) {
        return byKind ? cell.second.id == goods->id : cell.second.name == goods->name;
    });
    if (stack != inventory.bag.end()) {
        stack->second.count = static_cast<int16_t>(stack->second.count + count);
        pushChanged(session, Place::bag, stack->first, stack->second);
    } else if (const auto free = inventory.freeSlot(Place::bag)) {
        Item bought = *goods;
        if (!byKind) bought.id = inventory.newId();
        bought.count = static_cast<int16_t>(count);
        inventory.bag[*free] = bought;
        pushAdded(session, Place::bag, *free, bought);
    } else {
        return session.push(requestFailed, requestError(shopBuy, "背包已满"));
    }
    purse -= static_cast<int32_t>(cost);
    pushAssets(session);
    // The client reads no reply of its own for a purchase; the notice ends its wait and says what came.
    session.push(notice, Fields().str(fmt::format("购买成功，获得{}x{}", goods->name, count)));
}

const bool healerKeepsAShop = [] {
    npcOptionMakers().push_back([](Session&, int16_t npcId) -> std::vector<NpcOption> {
        if (npcId != townsman::healer.id) return {};
        return {{.text = "<html><t>购买药品<t/><html/>",
                 .command = fmt::format("S:1{}&{}", shopView, healersShop),
                 .waitId = shopView}};
    });
    return true;
}();

const Feature shops([](Handlers& on) {
    on.command(shopView, [](Session& session, const Command& command) {
        if (isExchangePage(command.number(0))) return session.push(shopView, exchangePage(session, command.number(0)));
        if (const MallShop* mall = mallShop(command.number(0))) {
            // The single shops come up on a screen of their own; the tabs only change the goods.
            if (mall->id == 3 || mall->id == 4 || mall->id == 10) session.push(openScreen, Fields().i16(mallScreen));
            session.push(shopView, shopContents(mall->id, mall->goods, mall->formerPrices));
            return;
        }
        const int32_t shopId = command.number(0);
        if (!sellsTheHealersGoods(shopId)) return session.refuse();  // no such shop
        session.push(openScreen, Fields().i16(shopScreen));
        session.push(shopView, shopContents(shopId, healersGoods()));
        session.push(1234, Fields()
                               .i16(session.state<Inventory>().bagCells)
                               .i16(session.state<Inventory>().bagOpenCells)
                               .i16(shopScreen)
                               .i32(0));
    });
    on.command(shopBuy, [](Session& session, const Command& command) {
        if (isExchangePage(command.number(0))) return exchange(session, command.number(0), command.number(1));
        buy(session, command);
    });
});

}  // namespace
}  // namespace sandbox
