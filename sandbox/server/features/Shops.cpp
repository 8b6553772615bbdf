#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Exchanges.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int openScreen = 1100, shopView = 1350, shopBuy = 1351, requestFailed = 1102, notice = 1601;
constexpr int16_t shopScreen = 4, mallScreen = 7;
constexpr int16_t healer = 5;
constexpr int32_t healersShop = 5;
/// What a VIP reaches from the bag anywhere: the healer's goods, on the same screen beside the bag.
constexpr int32_t remoteShop = 1004;
constexpr int32_t smithsShop = 20;
constexpr int mostAtOnce = 99;

/// What the healer sells, for silver.
const std::vector<Item>& healersGoods() {
    static const std::vector<Item> goods{
        {.id = 9001, .name = "回春丹", .icon = 380, .price = 30, .batch = true, .description = "恢复200点生命"},
        {.id = 9002,
         .name = "大还丹",
         .icon = 381,
         .quality = 2,
         .price = 120,
         .batch = true,
         .description = "恢复800点生命"},
        {.id = 9003,
         .name = "清心散",
         .icon = 382,
         .quality = 2,
         .price = 60,
         .batch = true,
         .description = "解除中毒"},
        {.id = 9004,
         .name = "回城卷轴",
         .icon = returnScrollIcon,
         .quality = 3,
         .price = 200,
         .batch = true,
         .description = "立即回到小镇"},
        {.id = 9005,
         .name = "灵芝",
         .icon = lingzhiIcon,
         .quality = 4,
         .price = 500,
         .batch = true,
         .description = "珍贵的药材"},
        {.id = 9006,
         .name = "凤凰羽",
         .icon = 382,
         .quality = 5,
         .price = 2000,
         .batch = true,
         .description = "死亡后原地复活"},
    };
    return goods;
}

/// The cash shop's goods, for gold; what a shop once asked is its former price. Shop 22 sells for silver.
struct MallShop {
    int32_t id;
    std::vector<Item> goods;
    std::vector<int32_t> formerPrices;
};

const std::vector<MallShop>& mallShops() {
    const auto item = [](int32_t id, const char* name, int16_t icon, int8_t quality, int32_t price, const char* text) {
        return Item{.id = id,
                    .name = name,
                    .icon = icon,
                    .quality = quality,
                    .price = price,
                    .batch = true,
                    .description = text};
    };
    static const std::vector<MallShop> shops{
        {10,
         {item(9101, "强化石", 440, 2, 10, "限时八折"), item(9102, "高级强化石", 441, 3, 30, "限时八折"),
          item(9103, "幸运符", 460, 3, 50, "限时特价"), item(9104, "经验丹", 480, 4, 88, "限时特价"),
          item(9105, "宠物蛋", 540, 5, 200, "限时特价"), item(9106, "翅膀羽毛", featherIcon, 4, 66, "限时特价"),
          item(9107, "藏宝图", treasureMapIcon, 3, 20, "限时特价")},
         {0, 0, 60, 100, 260, 0, 25}},
        {11,
         {item(9111, "回春丹", 380, 1, 2, ""), item(9112, "大还丹", 381, 2, 5, ""),
          item(9113, "凤凰羽", 382, 5, 50, ""), item(9114, "回城卷轴", returnScrollIcon, 3, 3, "")},
         {}},
        {12,
         {item(9121, "红宝石", 400, 3, 40, ""), item(9122, "蓝宝石", 401, 3, 40, ""),
          item(9123, "绿宝石", 402, 3, 40, "")},
         {}},
        {13, {item(9131, "坐骑礼包", 520, 4, 300, ""), item(9132, "宠物口粮", petFoodIcon, 2, 8, "")}, {}},
        {14, {item(9141, "武林外衣", coatIcon, 4, 388, ""), item(9142, "侠客头饰", headwearIcon, 4, 188, "")}, {}},
        {22, {item(9221, "初级强化石", 440, 1, 500, ""), item(9222, "金创药", 380, 1, 200, "")}, {}},
        // The smith's materials, which the quick-buy offers; each keeps the id of its kind, which the smith counts.
        {smithsShop,
         {item(6001, "精练石", 425, 2, 10, ""), item(6101, "玄铁锭", 441, 2, 5, ""), item(6102, "陨铁", 444, 2, 8, ""),
          item(6201, "神格碎片", 430, 2, 20, ""), item(6301, "继承卷轴", 465, 2, 15, "")},
         {}},
        {3, {item(9301, "神秘宝箱", 500, 5, 999, ""), item(9302, "荣誉勋章", honourMedalIcon, 4, 99, "")}, {}},
        {4, {item(9401, "节日礼包", 520, 5, 168, "")}, {}},
    };
    return shops;
}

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
        if (npcId != healer) return {};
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
