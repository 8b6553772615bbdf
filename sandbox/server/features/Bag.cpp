/*
 * Carries out what the player does with his bag: viewing, sorting, splitting, using, wearing,
 * selling and discarding. The handlers work on the session's Inventory and then push the slots
 * that changed as added, changed or deleted. Most requests name both a slot and an item's id,
 * which bagItem compares before anything is touched. Used, sold and discarded items leave through
 * spend, while a change of equipment ends in pushLook, which sends the new look and figures.
 */
#include <algorithm>
#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/Flowers.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Pets.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int bagView = 1234, sell = 1352, use = 1370, sortBag = 1373, itemCommand = 1374, split = 1375;
constexpr int equip = 1376, unequip = 1377, openCell = 1379, batchUse = 1387;
constexpr int16_t aloneScreen = 8;
constexpr int32_t secondsPerCell = 600;
constexpr int8_t consumable = 1, equipment = 2;
constexpr int32_t healPerPotion = 200;
constexpr int requestFailed = 1102;

// Gives a pointer into the bag itself, so writes reach the stored item, or null when the slot is
// empty or holds another id. A late request for a slot whose content has changed thus finds
// nothing. The pointer dies once the slot is erased.
Item* bagItem(Session& session, int16_t slot, int32_t id) {
    auto& bag = session.state<Inventory>().bag;
    const auto found = bag.find(slot);
    return found != bag.end() && found->second.id == id ? &found->second : nullptr;
}

/// Takes some of a stack, or all of it.
void spend(Session& session, int16_t slot, int count) {
    auto& bag = session.state<Inventory>().bag;
    // Throws on an empty slot, so callers look the item up first. Taking 2 of 5 leaves 3 and
    // pushes a change; taking 5 erases the slot.
    Item& item = bag.at(slot);
    item.count = static_cast<int16_t>(item.count - count);
    if (item.count > 0) return pushChanged(session, Place::bag, slot, item);
    bag.erase(slot);
    pushDeleted(session, Place::bag, slot);
}

void useItems(Session& session, int16_t slot, int32_t id, int count) {
    Item* item = bagItem(session, slot, id);
    if (item && isFlower(*item)) return useFlower(session);
    // An egg hatches into a pet, and stays in the bag while the kennel has no room.
    if (item && item->kind == petEgg) {
        if (!hatchEgg(session)) return session.push(requestFailed, requestError(use, "宠物栏已满"));
        // One egg goes whatever count was asked, and only after it has hatched.
        return spend(session, slot, 1);
    }
    if (!item || item->category != consumable || item->offersPacks) return;
    // Asking for 10 of a stack of 3 uses 3, and asking for 0 uses 1. The stack must hold at least
    // one, as clamp needs its bounds in order.
    count = std::clamp(count, 1, static_cast<int>(item->count));
    Character& character = session.state<Character>();
    // Life stops at maxHp but the potions go all the same: at 500 of 640, two potions restore 140
    // and both are spent.
    character.hp = std::min(character.maxHp, character.hp + healPerPotion * count);
    session.push(1222, ownState(session));
    spend(session, slot, count);
}

void view(Session& session, FieldReader& in) {
    in.i8();
    const int16_t screen = in.i16();
    const Inventory& inventory = session.state<Inventory>();
    session.reply(Fields()
                      .i16(inventory.bagCells)
                      .i16(inventory.bagOpenCells)
                      .i16(screen > 0 ? screen : aloneScreen)
                      .i32(secondsPerCell));
}

// Packs the items into the first slots by category; the stable sort keeps their order within a
// category. The refill covers the open cells alone, so the bag must not hold more items than that.
void sort(Session& session, FieldReader&) {
    Inventory& inventory = session.state<Inventory>();
    std::vector<Item> items;
    for (const auto& [slot, item] : inventory.bag) items.push_back(item);
    std::ranges::stable_sort(items, {}, &Item::category);
    inventory.bag.clear();
    Fields reply = Fields().i16(inventory.bagCells).i16(inventory.bagOpenCells);
    for (int16_t slot = 0; slot < inventory.bagOpenCells; ++slot) {
        const bool filled = slot < static_cast<int16_t>(items.size());
        if (filled) inventory.bag[slot] = items[slot];
        reply.add(listedItem(slot, filled ? &items[slot] : nullptr));
    }
    session.reply(reply);
}

void splitStack(Session& session, FieldReader& in) {
    const int32_t id = in.i32();
    const int16_t slot = in.i16();
    const int8_t count = in.i8();
    Inventory& inventory = session.state<Inventory>();
    Item* stack = bagItem(session, slot, id);
    const auto free = inventory.freeSlot(Place::bag);
    // At least one must stay behind: splitting 4 off 10 leaves 6, while 10 off 10 is refused.
    if (!stack || !free || count < 1 || count >= stack->count) return;
    stack->count = static_cast<int16_t>(stack->count - count);
    // Copied after the reduction, so the new stack takes over the other details and needs just its
    // own id and count.
    Item part = *stack;
    part.id = inventory.newId();
    part.count = count;
    inventory.bag[*free] = part;
    pushChanged(session, Place::bag, slot, *stack);
    pushAdded(session, Place::bag, *free, part);
}

/// Puts a piece on in its slot; what was worn there goes to the bag in its place.
void putOn(Session& session, FieldReader& in) {
    const int32_t id = in.i32();
    const int16_t slot = in.i16();
    Item* piece = bagItem(session, slot, id);
    if (!piece || piece->category != equipment) return;
    Inventory& inventory = session.state<Inventory>();
    // A copy, because erasing the slot ends the life of what piece points to.
    const Item worn = *piece;
    inventory.bag.erase(slot);
    pushDeleted(session, Place::bag, slot);
    // An item's kind is also its equipment slot. The old piece takes the bag slot just emptied, so
    // a swap works with a full bag.
    if (const auto old = inventory.equipment.find(worn.kind); old != inventory.equipment.end()) {
        inventory.bag[slot] = old->second;
        pushDeleted(session, Place::equipment, worn.kind);
        pushAdded(session, Place::bag, slot, old->second);
    }
    inventory.equipment[worn.kind] = worn;
    pushAdded(session, Place::equipment, worn.kind, worn);
    pushLook(session);
}

void takeOff(Session& session, FieldReader& in) {
    const int32_t id = in.i32();
    auto& worn = session.state<Inventory>().equipment;
    // The request gives no slot, so the worn pieces are searched by id.
    const auto found = std::ranges::find(worn, id, [](const auto& entry) { return entry.second.id; });
    if (found == worn.end() || !moveItem(session, Place::equipment, found->first, Place::bag)) return;
    pushLook(session);
}

void sellToShop(Session& session, FieldReader& in) {
    in.i32();
    const auto slot = static_cast<int16_t>(in.i32());
    const int8_t count = in.i8();
    auto& bag = session.state<Inventory>().bag;
    const auto found = bag.find(slot);
    if (found == bag.end() || count < 1) return session.reply(Fields().i8(0));
    const int sold = std::min<int>(count, found->second.category == equipment ? 1 : found->second.count);
    // Paid before spend, which may erase the item that holds the price. Asking for 5 of a stack of
    // 3 at price 10 sells 3 for 30.
    session.state<Character>().money += found->second.price * sold;
    // A piece of equipment is paid as one yet leaves with its whole count, so that its slot
    // empties.
    spend(session, slot, found->second.category == equipment ? found->second.count : sold);
    session.reply(Fields().i8(1));
    pushAssets(session);
}

void openNextCell(Session& session, const Command&) {
    Inventory& inventory = session.state<Inventory>();
    if (inventory.bagOpenCells >= inventory.bagCells) return session.reply(Fields().i32(0));
    ++inventory.bagOpenCells;
    session.reply(Fields().i32(secondsPerCell));
}

void discard(Session& session, const Command& command) {
    // The command's second argument is the id and its third the slot.
    const auto slot = static_cast<int16_t>(command.number(2));
    Item* item = bagItem(session, slot, command.number(1));
    if (item) spend(session, slot, item->count);
}

const Feature bag([](Handlers& on) {
    on.message(bagView, view);
    on.message(sortBag, sort);
    on.message(use, [](Session& session, FieldReader& in) {
        const int32_t id = in.i32();
        useItems(session, in.i16(), id, 1);
    });
    on.command(batchUse, [](Session& session, const Command& command) {
        useItems(session, static_cast<int16_t>(command.number(1)), command.number(0), command.number(2));
        session.reply(Fields().i8(1));
    });
    on.message(split, splitStack);
    on.message(equip, putOn);
    on.message(unequip, takeOff);
    on.message(sell, sellToShop);
    on.command(openCell, openNextCell);
    on.command(itemCommand, discard);
});

}  // namespace
}  // namespace sandbox
