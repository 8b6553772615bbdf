/*
 * Keeps each session's items in three maps by slot and tells the client of every change to them.
 * After check-in the session's whole inventory is pushed; from then on the giving and moving
 * functions alter a map first and push the matching added, changed or deleted message straight
 * after. Rewards pass through `pay`, which hands items to `giveItem`, and the room checks repeat
 * its stacking rule without changing anything. Goods shown before anyone holds them go into one
 * catalogue by id, shared by all sessions.
 */
#include "sandbox/server/features/Items.h"

#include <algorithm>
#include <set>
#include <utility>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/Table.h"

namespace sandbox {
namespace {

constexpr int checkIn = 1202, itemAdded = 1237, itemDeleted = 1238, itemChanged = 1239;
constexpr int16_t weaponSlot = 11;
constexpr int8_t mage = 2;
// The constructor and `suitCareer` both use this name, so the swap for a mage still recognises the
// sword if the name changes.
constexpr std::string_view startingSword = "青锋剑";
/// The pack draws twenty staves from 160.
constexpr int16_t staffIcon = 161;

// The slot comes as an argument because an `Item` does not know where it lies: the slot is the key
// of its map. The order and widths are the wire layout, which all lists and messages built from
// this share.
Fields itemFields(int16_t slot, const Item& item) {
    return Fields()
        .i32(item.id)
        .str(item.name)
        .i16(slot)
        .i16(item.count)
        .i16(item.icon)
        .i16(item.kind)
        .i8(0)
        .i8(0)
        .i8(item.quality)
        .i32(item.price)
        .i8(item.category)
        .i16(0)
        .i8(0)
        .i8(item.deity ? 1 : 0)
        .i8(item.level)
        .i8(item.batch ? 1 : 0);
}

void pushEverything(Session& session) {
    Inventory& inventory = session.state<Inventory>();
    // Must come before the loop, so that a mage is sent the staff and not the sword.
    inventory.suitCareer(session.state<Role>().career);
    for (const Place place : {Place::bag, Place::equipment, Place::storage}) {
        for (const auto& [slot, item] : inventory.at(place)) pushAdded(session, place, slot, item);
    }
}

const Feature items([](Handlers& on) { on.after(checkIn, pushEverything); });

}  // namespace

// Ids from `newId` begin at 101, since `lastId` already holds 100 when this body runs. The fixed
// ids, such as 6001 and 7002, lie far above that start.
Inventory::Inventory() {
    bag[0] = {.id = newId(),
              .name = "回春丹",
              .count = 20,
              .icon = 380,
              .price = 30,
              .batch = true,
              .description = "恢复200点生命"};
    // In category 2 the count is an enhancement level, so this is one sword at +4 and not four
    // swords. That is why `giveItem` does not merge equipment.
    bag[1] = {.id = newId(),
              .name = "玄铁剑",
              .count = 4,
              .icon = 103,
              .kind = 11,
              .quality = 4,
              .price = 400,
              .category = 2,
              .level = 20};
    bag[2] = {.id = newId(),
              .name = "红宝石",
              .count = 12,
              .icon = 400,
              .quality = 3,
              .price = 80,
              .category = 3,
              .description = "镶嵌后攻击+5",
              .gemKind = 1};
    // The smith's stones keep his catalogue's id, so that bought ones join the stack.
    bag[10] = {.id = 6001,
               .name = "精练石",
               .count = 20,
               .icon = 425,
               .quality = 2,
               .price = 100,
               .category = 3,
               .description = "精练装备的材料"};
    // The worn gear is what a role sets out with, for its first level.
    equipment[weaponSlot] = {.id = newId(),
                             .name = std::string(startingSword),
                             .count = 1,
                             .icon = 101,
                             .kind = 11,
                             .quality = 2,
                             .price = 200,
                             .category = 2,
                             .level = 1};
    equipment[12] = {.id = newId(), .name = "布衣", .count = 0, .icon = 200, .kind = 12, .price = 60, .category = 2};
    equipment[19] = {.id = newId(),
                     .name = "虎纹腰带",
                     .count = 2,
                     .icon = 262,
                     .kind = 19,
                     .quality = 2,
                     .price = 150,
                     .category = 2,
                     .level = 1,
                     .deity = true};
    // The shop's and the exchange's 灵芝, of one quality and price wherever it lies.
    storage[0] = ware::lingzhi.item(newId(), 15);
    // The egg that the first pet lesson has the player use, and food for the pets.
    bag[12] = {
        .id = newId(), .name = "灵宠蛋", .icon = 540, .kind = petEgg, .quality = 3, .description = "孵化后获得灵宠"};
    // Flowers keep their kind's id, by which the flower window counts them.
    bag[11] = {.id = 7002, .name = "玫瑰花束", .count = 5, .icon = 3091, .quality = 3, .description = "赠送给其他玩家"};
    bag[13] = {.id = newId(),
               .name = "宠物口粮",
               .count = 5,
               .icon = petFoodIcon,
               .kind = 701,
               .quality = 2,
               .price = 20,
               .category = 4,
               .description = "宠物食用后快乐值+15"};
    bag[14] = {.id = treasureMapItem,
               .name = "藏宝图",
               .icon = treasureMapIcon,
               .quality = 2,
               .price = 50,
               .description = "记载着宝藏的所在"};
    // A gift box, whose use offers its packs.
    bag[9] = {.id = newId(),
              .name = "豪华礼盒",
              .icon = 501,
              .quality = 4,
              .description = "打开后可从几份礼包中选取一份",
              .offersPacks = true};
}

void Inventory::suitCareer(int8_t career) {
    // The flag is set on the first call whatever the career, so later check-ins of the same
    // session change nothing.
    if (std::exchange(careerSuited, true) || career != mage) return;
    const auto worn = equipment.find(weaponSlot);
    if (worn == equipment.end() || worn->second.name != startingSword) return;
    // Only name and picture change; id, level, quality and price stay, so it remains the same item
    // to whoever holds its id.
    worn->second.name = "青木杖";
    worn->second.icon = staffIcon;
}

std::map<int16_t, Item>& Inventory::at(Place place) {
    switch (place) {
        case Place::equipment: return equipment;
        case Place::storage: return storage;
        // Takes the bag and also any value outside the enumerators, so a map is always returned.
        default: return bag;
    }
}

std::optional<int16_t> Inventory::freeSlot(Place place) {
    // Only open cells count, not all that exist: the bag has 36 cells, of which slots 0 to 23 can
    // be filled. A new session's bag holds slots 0 to 2 and 9 to 14, so its first free slot is 3.
    const int16_t open = place == Place::storage ? storageOpenCells : bagOpenCells;
    const auto& items = at(place);
    for (int16_t slot = 0; slot < open; ++slot) {
        if (!items.contains(slot)) return slot;
    }
    return std::nullopt;
}

// The pointer leads into the map itself and holds until that item is erased; moving an item erases
// it from its old place. Null when no place has the id.
const Item* Inventory::find(int32_t id) const {
    for (const auto* items : {&bag, &equipment, &storage}) {
        for (const auto& [slot, item] : *items) {
            if (item.id == id) return &item;
        }
    }
    return nullptr;
}

const std::map<int16_t, Item>& strangerEquipment() {
    static const std::map<int16_t, Item> worn{
        {11,
         {.id = 9001, .name = "赤霄剑", .count = 6, .icon = 105, .kind = 11, .quality = 5, .category = 2, .level = 25}},
        {12,
         {.id = 9002, .name = "玄甲", .count = 3, .icon = 201, .kind = 12, .quality = 3, .category = 2, .level = 25}},
        {14,
         {.id = 9003, .name = "灵戒", .count = 2, .icon = 302, .kind = 14, .quality = 4, .category = 2, .level = 20}},
    };
    return worn;
}

Fields listedItem(int16_t slot, const Item* item) {
    // An empty cell ends after the slot; the id of 0 is what tells it from an item, whose entry
    // goes on.
    if (!item) return Fields().i32(0).str("").i16(slot);
    return itemFields(slot, *item);
}

void pushAdded(Session& session, Place place, int16_t slot, const Item& item) {
    session.push(itemAdded, Fields().i8(static_cast<int8_t>(place)).add(itemFields(slot, item)));
}

void pushChanged(Session& session, Place place, int16_t slot, const Item& item) {
    session.push(itemChanged, Fields().i8(static_cast<int8_t>(place)).add(itemFields(slot, item)));
}

void pushDeleted(Session& session, Place place, int16_t slot) {
    session.push(itemDeleted, Fields().i8(static_cast<int8_t>(place)).i16(slot));
}

std::map<int32_t, Item>& catalogue() {
    static std::map<int32_t, Item> goods;
    return goods;
}

Fields& goodsEntry(Fields& fields, const Goods& goods) {
    fields.i8(goods.kind).i32(goods.id);
    // Money stops after kind and id, the id being the amount, so a reader must look at the kind
    // before reading on.
    if (goods.isItem()) fields.str(goods.name).i16(goods.icon).i8(goods.quality).i8(0).i16(0);
    return fields;
}

void describe(std::span<const Prize> prizes, std::string_view description) {
    for (const Prize& prize : prizes) {
        // A ware of the table reads as it does in the shops; what the table lacks, as the list names it.
        if (const Ware* ware = wareNamed(prize.name)) {
            // `try_emplace` leaves an id that is already listed as it is, so the first description
            // given for it stays and repeated calls do no harm.
            catalogue().try_emplace(prize.id, ware->item(prize.id, prize.count));
            continue;
        }
        catalogue().try_emplace(prize.id, Item{.id = prize.id,
                                               .name = prize.name,
                                               .count = prize.count,
                                               .icon = prize.icon,
                                               .quality = prize.quality,
                                               .description = std::string(description)});
    }
}

void describe(std::span<const Goods> goods, std::string_view description) {
    for (const Goods& each : goods) {
        // The one-element array lives until the call returns, which is long enough because the
        // catalogue copies what it keeps. The count is not passed on, so the details show 1.
        if (each.isItem()) describe(std::array{Prize{each.id, each.name, each.icon, each.quality}}, description);
    }
}

bool bagHasRoomFor(Session& session, const Item& item) {
    Inventory& inventory = session.state<Inventory>();
    const bool stacks = item.category != 2 && std::ranges::any_of(inventory.bag, [&](const auto& cell) {
                            return cell.second.name == item.name;
                        });
    return stacks || inventory.freeSlot(Place::bag).has_value();
}

bool bagHasRoomFor(Session& session, std::span<const Goods> goods) {
    Inventory& inventory = session.state<Inventory>();
    std::set<std::string_view> stacked;
    for (const auto& [slot, item] : inventory.bag) stacked.insert(item.name);
    // Counts the free open cells: a new session has 24 open and 9 taken, which leaves 15.
    auto cells = inventory.bagOpenCells - std::ranges::count_if(inventory.bag, [&](const auto& cell) {
                     return cell.first < inventory.bagOpenCells;
                 });
    for (const Goods& each : goods) {
        if (!each.isItem()) continue;
        const Ware* ware = wareNamed(each.name);
        // A name enters the set when it first takes a cell, so a new name listed twice costs one
        // cell. Equipment skips the set and costs a cell each time. Goods without a ware count as
        // stackable, as `pay` gives them the default category 1.
        const bool stacks = (!ware || ware->category != 2) && !stacked.insert(each.name).second;
        if (!stacks && --cells < 0) return false;
    }
    return true;
}

bool giveItem(Session& session, Item item) {
    Inventory& inventory = session.state<Inventory>();
    const auto stack =
        std::ranges::find_if(inventory.bag, [&](const auto& cell) { return cell.second.name == item.name; });
    if (stack != inventory.bag.end() && item.category != 2) {
        // Only the count is taken over; the stack keeps its own id, price and description.
        stack->second.count = static_cast<int16_t>(stack->second.count + item.count);
        pushChanged(session, Place::bag, stack->first, stack->second);
        return true;
    }
    const std::optional<int16_t> free = inventory.freeSlot(Place::bag);
    if (!free) return false;
    // Replaces whatever id came in, such as a catalogue's, so that two pieces of the same
    // equipment can be told apart by `find`.
    item.id = inventory.newId();
    inventory.bag[*free] = item;
    pushAdded(session, Place::bag, *free, inventory.bag[*free]);
    return true;
}

// The result of `giveItem` is not passed on, so a caller that must know whether all items fit asks
// `bagHasRoomFor` with the same list beforehand. The purse is pushed once, after the whole list.
void pay(Session& session, std::span<const Goods> goods) {
    Character& character = session.state<Character>();
    for (const Goods& each : goods) {
        if (each.kind == 0) character.money += each.id;
        if (each.kind == 1) character.gold += each.id;
        if (!each.isItem()) continue;
        const Ware* ware = wareNamed(each.name);
        Item item = ware ? ware->item(each.id) : Item{.name = each.name, .icon = each.icon, .quality = each.quality};
        // A count left at its default of 0 means one piece.
        item.count = std::max<int16_t>(each.count, 1);
        giveItem(session, item);
    }
    pushAssets(session);
}

bool moveItem(Session& session, Place from, int16_t slot, Place to) {
    Inventory& inventory = session.state<Inventory>();
    auto& source = inventory.at(from);
    const auto found = source.find(slot);
    // Looked up before the source is erased, so a move within one place goes to another cell.
    // Nothing has changed yet if the slot is empty or the target full.
    const std::optional<int16_t> free = inventory.freeSlot(to);
    if (found == source.end() || !free) return false;
    // A copy, since erasing destroys the original. The item keeps its id in the new place.
    const Item item = found->second;
    source.erase(found);
    inventory.at(to)[*free] = item;
    pushDeleted(session, from, slot);
    pushAdded(session, to, *free, item);
    return true;
}

}  // namespace sandbox
