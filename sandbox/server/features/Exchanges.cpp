#include "sandbox/server/features/Exchanges.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int shopBuy = 1351, notice = 1601;

/// Goods that an offer asks for, by the name of the bag's stack.
struct Demand {
    int32_t id;
    std::string name;
    int16_t icon;
    int8_t quality;
    uint32_t count;
    std::string description;
};

struct Offer {
    Item goods;
    std::vector<Demand> demands;
    int32_t reputation = 0;  ///< What the reputation shop takes.
    std::string line;        ///< Under the name.
};

struct Page {
    int32_t code;
    std::vector<Offer> offers;
};

Item goods(int32_t id, const char* name, int16_t icon, int8_t quality, const char* description) {
    return {.id = id, .name = name, .icon = icon, .quality = quality, .batch = true, .description = description};
}

const Demand ruby{8001, "红宝石", 400, 3, 2, "镶嵌后攻击+5"};
const Demand potion{8002, "回春丹", 380, 1, 5, "恢复200点生命"};
const Demand stone{8003, "精练石", 425, 2, 3, "精练装备的材料"};

Offer swap(Item item, std::vector<Demand> demands) {
    return {.goods = std::move(item), .demands = std::move(demands)};
}

Offer forReputation(Item item, int32_t reputation) {
    return {.goods = std::move(item), .reputation = reputation, .line = fmt::format("消耗声望:{}", reputation)};
}

const std::vector<Page>& pages() {
    static const std::vector<Page> table{
        // The tabs: materials, gems, medicines, pets, events, and the dragon tower's.
        {30,
         {swap(goods(8102, "幸运符", 460, 3, "强化时增加成功率"), {ruby, stone}),
          swap(goods(8111, "高级强化石", 441, 3, "强化高级装备"), {stone, ruby})}},
        {31, {swap(goods(8121, "蓝宝石", 401, 3, "镶嵌后防御+5"), {ruby})}},
        {32,
         {swap(goods(8101, "大还丹", 381, 2, "恢复800点生命"), {potion}),
          swap(goods(8103, "经验丹", 480, 4, "获得大量经验"), {ruby, potion, stone}),
          swap(goods(8104, "清心散", 382, 2, "解除中毒"), {potion})}},
        {33, {swap(goods(8131, "宠物口粮", petFoodIcon, 2, "宠物的食物"), {potion})}},
        {34,
         {swap(goods(8141, "回城卷轴", returnScrollIcon, 3, "立即回到小镇"), {potion}),
          swap(goods(8142, "灵芝", lingzhiIcon, 4, "珍贵的药材"), {ruby}),
          swap(goods(8143, "绿宝石", 402, 3, "镶嵌后生命+50"), {ruby, potion}),
          swap(goods(8144, "藏宝图", treasureMapIcon, 3, "指向一处宝藏"), {stone}),
          swap(goods(8145, "翅膀羽毛", featherIcon, 4, "提升翅膀"), {stone, potion}),
          swap(goods(8146, "高级经验丹", 481, 4, "获得海量经验"), {ruby, stone}),
          swap(goods(8147, "凤凰羽", 382, 5, "死亡后原地复活"), {ruby, stone, potion})}},
        {35, {swap(goods(8151, "龙鳞", 420, 5, "龙塔的战利品"), {ruby, stone})}},
        {40,
         {forReputation(goods(8201, "荣誉勋章", honourMedalIcon, 4, "声望的证明"), 100),
          forReputation(goods(8202, "侠客头饰", headwearIcon, 4, "侠客的头饰"), 300),
          forReputation(goods(8203, "武林外衣", coatIcon, 5, "武林高手的外衣"), 600)}},
        {41, {forReputation(goods(8211, "坐骑礼包", 520, 4, "打开获得坐骑"), 500)}},
        {42, {forReputation(goods(8221, "神秘宝箱", 500, 5, "打开获得宝物"), 900)}},
    };
    return table;
}

const Page* findPage(int32_t code) {
    const auto found = std::ranges::find(pages(), code, &Page::code);
    return found != pages().end() ? &*found : nullptr;
}

int held(Session& session, const std::string& name) {
    int count = 0;
    for (const auto& [slot, item] : session.state<Inventory>().bag) {
        if (item.name == name) count += item.count;
    }
    return count;
}

void take(Session& session, const std::string& name, int count) {
    auto& bag = session.state<Inventory>().bag;
    for (auto cell = bag.begin(); cell != bag.end() && count > 0;) {
        Item& item = cell->second;
        if (item.name != name) {
            ++cell;
            continue;
        }
        const int taken = std::min<int>(item.count, count);
        count -= taken;
        item.count = static_cast<int16_t>(item.count - taken);
        const int16_t slot = cell->first;
        if (item.count > 0) {
            pushChanged(session, Place::bag, slot, item);
            ++cell;
        } else {
            cell = bag.erase(cell);
            pushDeleted(session, Place::bag, slot);
        }
    }
}

}  // namespace

bool isExchangePage(int32_t code) {
    return findPage(code) != nullptr;
}

Fields exchangePage(Session&, int32_t code) {
    const Page* page = findPage(code);
    const auto& offers = page ? page->offers : std::vector<Offer>{};
    Fields fields = Fields().i32(code).i8(0).i16(static_cast<int16_t>(offers.size()));
    for (const Offer& offer : offers) {
        const Item& item = offer.goods;
        fields.i32(item.id).str(item.name).i16(item.icon).i8(item.quality).i8(item.quality).i32(0).i32(0);
        fields.i8(0).i8(0).i16(0).str(offer.line);
        if (offer.demands.empty()) {
            fields.i8(0);
            continue;
        }
        fields.i8(1).i8(static_cast<int8_t>(offer.demands.size()));
        for (const Demand& demand : offer.demands) {
            fields.i32(demand.id).str(demand.name).i16(2).i32(demand.count).i16(demand.icon).i8(demand.quality);
            fields.i8(demand.quality).i16(0).str(demand.description);
        }
        fields.str(fmt::format("用{}样材料兑换", offer.demands.size()));
    }
    return fields;
}

void exchange(Session& session, int32_t code, int32_t offerId) {
    const Page* page = findPage(code);
    const auto offer = page ? std::ranges::find(page->offers, offerId, [](const Offer& o) { return o.goods.id; })
                            : std::vector<Offer>::const_iterator{};
    if (!page || offer == page->offers.end()) return session.push(1102, requestError(shopBuy, "没有这件商品"));
    Character& character = session.state<Character>();
    const bool enough =
        offer->reputation <= character.repute && std::ranges::all_of(offer->demands, [&](const Demand& demand) {
            return held(session, demand.name) >= static_cast<int>(demand.count);
        });
    if (!enough) return session.push(1102, requestError(shopBuy, "兑换所需不足"));
    if (!giveItem(session, offer->goods)) return session.push(1102, requestError(shopBuy, "背包已满"));
    for (const Demand& demand : offer->demands) take(session, demand.name, static_cast<int>(demand.count));
    if (offer->reputation > 0) {
        character.repute -= offer->reputation;
        pushAssets(session);
    }
    session.push(notice, Fields().str(fmt::format("兑换成功，获得{}", offer->goods.name)));
}

}  // namespace sandbox
