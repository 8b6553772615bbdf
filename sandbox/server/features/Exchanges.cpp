/*
 * Keeps a fixed table of shop pages whose offers cost either goods from the bag or reputation,
 * writes a page for the client, and carries out an exchange. The table is built once and then only
 * read; what changes is the session's bag and reputation. An exchange finds its offer, checks the
 * whole price, gives the goods and only then takes the payment.
 */
#include "sandbox/server/features/Exchanges.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/Table.h"

namespace sandbox {
namespace {

constexpr int shopBuy = 1351, notice = 1601;

/// Goods that an offer asks for, by the name of the bag's stack.
struct Demand {
    // Used for showing the demand and finding its details; what the player holds is matched by
    // name, so stacks with other ids count too.
    int32_t id;
    std::string name;
    int16_t icon;
    int8_t quality;
    uint32_t count;
    std::string description;
};

struct Offer {
    // The id of these goods is also the id by which the client picks the offer.
    Item goods;
    // Empty for an offer that is paid in reputation.
    std::vector<Demand> demands;
    int32_t reputation = 0;  ///< What the reputation shop takes.
    std::string line;        ///< Under the name.
};

struct Page {
    int32_t code;
    std::vector<Offer> offers;
};

/// What an offer asks: so many of a ware.
Demand demand(int32_t id, const Ware& ware, uint32_t count) {
    return {id, ware.name, ware.icon, ware.quality, count, ware.description};
}

// These three stand above offersHaveDetails because its initialiser builds the page table from
// them, and variables in one file are initialised in order.
const Demand ruby = demand(8001, ware::ruby, 2);
const Demand potion = demand(8002, ware::potion, 5);
const Demand stone = demand(8003, ware::refiningStone, 3);

Offer swap(const Ware& ware, int32_t id, std::vector<Demand> demands) {
    return {.goods = ware.item(id), .demands = std::move(demands)};
}

Offer forReputation(const Ware& ware, int32_t id, int32_t reputation) {
    return {.goods = ware.item(id), .reputation = reputation, .line = fmt::format("消耗声望:{}", reputation)};
}

const std::vector<Page>& pages() {
    // Offer ids are looked up within one page, so each must be unique on its page.
    static const std::vector<Page> table{
        // The tabs: materials, gems, medicines, pets, events, and the dragon tower's.
        {30, {swap(ware::luckCharm, 8102, {ruby, stone}), swap(ware::greatEnhancementStone, 8111, {stone, ruby})}},
        {31, {swap(ware::sapphire, 8121, {ruby})}},
        {32,
         {swap(ware::greatPotion, 8101, {potion}), swap(ware::experiencePill, 8103, {ruby, potion, stone}),
          swap(ware::antidote, 8104, {potion})}},
        {33, {swap(ware::petFood, 8131, {potion})}},
        {34,
         {swap(ware::returnScroll, 8141, {potion}), swap(ware::lingzhi, 8142, {ruby}),
          swap(ware::emerald, 8143, {ruby, potion}), swap(ware::treasureMap, 8144, {stone}),
          swap(ware::wingFeather, 8145, {stone, potion}), swap(ware::greatExperiencePill, 8146, {ruby, stone}),
          swap(ware::phoenixFeather, 8147, {ruby, stone, potion})}},
        {35, {swap(ware::dragonScale, 8151, {ruby, stone})}},
        {40,
         {forReputation(ware::honourMedal, 8201, 100), forReputation(ware::heroHeadwear, 8202, 300),
          forReputation(ware::heroCoat, 8203, 600)}},
        {41, {forReputation(ware::mountPack, 8211, 500)}},
        {42, {forReputation(ware::mysteryChest, 8221, 900)}},
    };
    return table;
}

/// Every offer and every demand has its details, which the exchange asks for by their ids.
const bool offersHaveDetails = [] {
    for (const Page& page : pages()) {
        for (const Offer& offer : page.offers) describeAll(std::array{offer.goods});
    }
    // Pairs each demand with its ware, since a Demand does not carry a whole Item to describe.
    for (const auto& [asked, kind] :
         {std::pair{&ruby, &ware::ruby}, {&potion, &ware::potion}, {&stone, &ware::refiningStone}}) {
        describeAll(std::array{kind->item(asked->id)});
    }
    return true;
}();

// Null for an unknown code. The pointer leads into the static table and so stays valid.
const Page* findPage(int32_t code) {
    const auto found = std::ranges::find(pages(), code, &Page::code);
    return found != pages().end() ? &*found : nullptr;
}

// Adds up all stacks of the name: stacks of 3 and 4 potions count as 7.
int held(Session& session, const std::string& name) {
    int count = 0;
    for (const auto& [slot, item] : session.state<Inventory>().bag) {
        if (item.name == name) count += item.count;
    }
    return count;
}

// Takes from one stack after another until the count is met. For 5 out of stacks of 3 and 4, the
// first is deleted and the second keeps 2. Callers check with held() first, as a shortfall is not
// reported here.
void take(Session& session, const std::string& name, int count) {
    auto& bag = session.state<Inventory>().bag;
    // The loop header does not advance the cell, because erasing already yields the next one.
    for (auto cell = bag.begin(); cell != bag.end() && count > 0;) {
        Item& item = cell->second;
        if (item.name != name) {
            ++cell;
            continue;
        }
        const int taken = std::min<int>(item.count, count);
        count -= taken;
        item.count = static_cast<int16_t>(item.count - taken);
        // Copied before the erase, after which the old cell may no longer be read.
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
    // An unknown code gives an empty list, and so a page with 0 offers. The conditional yields a
    // temporary, which the reference keeps alive to the end of the function.
    const auto& offers = page ? page->offers : std::vector<Offer>{};
    Fields fields = Fields().i32(code).i8(0).i16(static_cast<int16_t>(offers.size()));
    for (const Offer& offer : offers) {
        const Item& item = offer.goods;
        fields.i32(item.id).str(item.name).i16(item.icon).i8(item.quality).i8(item.quality).i32(0).i32(0);
        fields.i8(0).i8(0).i16(0).str(offer.line);
        // A flag of 0 ends the entry here; after a 1 come the number of demands, the demands
        // themselves and a closing line. Offer 8103, with three demands, closes with "用3样材料兑换".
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
    // The null page is tested first, so the empty iterator made for it is never compared. An offer
    // id from another page is refused as well.
    if (!page || offer == page->offers.end()) return session.push(1102, requestError(shopBuy, "没有这件商品"));
    Character& character = session.state<Character>();
    // Both kinds of price go through one test: a swap asks for 0 reputation, and all_of over no
    // demands is true.
    const bool enough =
        offer->reputation <= character.repute && std::ranges::all_of(offer->demands, [&](const Demand& demand) {
            return held(session, demand.name) >= static_cast<int>(demand.count);
        });
    if (!enough) return session.push(1102, requestError(shopBuy, "兑换所需不足"));
    // Giving comes before taking, so a full bag ends the exchange with nothing paid. The demanded
    // goods still fill their slots at this point.
    if (!giveItem(session, offer->goods)) return session.push(1102, requestError(shopBuy, "背包已满"));
    for (const Demand& demand : offer->demands) take(session, demand.name, static_cast<int>(demand.count));
    if (offer->reputation > 0) {
        character.repute -= offer->reputation;
        pushAssets(session);
    }
    session.push(notice, Fields().str(fmt::format("兑换成功，获得{}", offer->goods.name)));
}

}  // namespace sandbox
