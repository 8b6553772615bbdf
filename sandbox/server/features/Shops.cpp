#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Items.h"

namespace sandbox {
namespace {

constexpr int openScreen = 1100, shopView = 1350, shopBuy = 1351;
constexpr int16_t shopScreen = 4;
constexpr int16_t healer = 5;
constexpr int32_t healersShop = 3;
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
         .icon = 430,
         .quality = 3,
         .price = 200,
         .batch = true,
         .description = "立即回到小镇"},
        {.id = 9005,
         .name = "灵芝",
         .icon = 540,
         .quality = 4,
         .price = 500,
         .batch = true,
         .description = "珍贵的药材"},
        {.id = 9006,
         .name = "凤凰羽",
         .icon = 560,
         .quality = 5,
         .price = 2000,
         .batch = true,
         .description = "死亡后原地复活"},
    };
    return goods;
}

const Item* offer(int32_t shopId, int32_t goodsId) {
    if (shopId != healersShop) return nullptr;
    const auto& goods = healersGoods();
    const auto found = std::ranges::find(goods, goodsId, &Item::id);
    return found != goods.end() ? &*found : nullptr;
}

Fields shopContents() {
    Fields fields = Fields().i32(healersShop).i8(0).i16(static_cast<int16_t>(healersGoods().size()));
    for (const Item& item : healersGoods()) {
        fields.i32(item.id).str(item.name).i16(item.icon).i8(item.quality).i8(0).i32(item.price).i32(item.price);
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
    const int64_t cost = int64_t{goods->price} * count;
    if (cost > character.money) return session.push(shopBuy, Fields().i8(0));
    Inventory& inventory = session.state<Inventory>();
    auto stack = std::ranges::find_if(inventory.bag, [&](const auto& cell) { return cell.second.name == goods->name; });
    if (stack != inventory.bag.end()) {
        stack->second.count = static_cast<int16_t>(stack->second.count + count);
        pushChanged(session, Place::bag, stack->first, stack->second);
    } else if (const auto free = inventory.freeSlot(Place::bag)) {
        Item bought = *goods;
        bought.id = inventory.newId();
        bought.count = static_cast<int16_t>(count);
        inventory.bag[*free] = bought;
        pushAdded(session, Place::bag, *free, bought);
    } else {
        return session.push(shopBuy, Fields().i8(0));
    }
    character.money -= static_cast<int32_t>(cost);
    pushAssets(session);
    session.push(shopBuy, Fields().i8(1));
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
        if (command.number(0) != healersShop) return;
        session.push(openScreen, Fields().i16(shopScreen));
        session.push(shopView, shopContents());
        session.push(1234, Fields()
                               .i16(session.state<Inventory>().bagCells)
                               .i16(session.state<Inventory>().bagOpenCells)
                               .i16(shopScreen)
                               .i32(0));
    });
    on.command(shopBuy, buy);
});

}  // namespace
}  // namespace sandbox
