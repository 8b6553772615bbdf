/*
 * Serves the warehouse window: opening it, moving items to and from the bag, sorting, splitting a
 * stack and opening more cells. The handlers are registered at the end and work on the session's
 * one Inventory, so each sees what the previous one left. Moves and splits tell the client about
 * single slots, while a sort sends the whole list again.
 */
#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Items.h"

namespace sandbox {
namespace {

constexpr int openScreen = 1100, bagView = 1234;
constexpr int storageView = 1390, store = 1391, takeOut = 1392, sortStorage = 1394, split = 1395, expand = 1396;
constexpr int16_t storageScreen = 5;
constexpr int16_t expansion = 4;

Fields counts(const Inventory& inventory) {
    return Fields().i16(inventory.storageCells).i16(inventory.storageOpenCells);
}

/// The warehouse opens beside the bag.
void open(Session& session, const Command&) {
    const Inventory& inventory = session.state<Inventory>();
    session.push(openScreen, Fields().i16(storageScreen));
    session.reply(counts(inventory));
    session.push(bagView, Fields().i16(inventory.bagCells).i16(inventory.bagOpenCells).i16(storageScreen).i32(0));
}

// Closes the gaps by renumbering from slot 0 in the container's order; stacks are not merged.
// Items in slots 2 and 7 end up in 0 and 1, and the remaining open cells are listed as empty.
void sort(Session& session, FieldReader&) {
    Inventory& inventory = session.state<Inventory>();
    std::vector<Item> items;
    for (const auto& [slot, item] : inventory.storage) items.push_back(item);
    inventory.storage.clear();
    Fields reply = counts(inventory);
    for (int16_t slot = 0; slot < inventory.storageOpenCells; ++slot) {
        const bool filled = slot < static_cast<int16_t>(items.size());
        if (filled) inventory.storage[slot] = items[slot];
        reply.add(listedItem(slot, filled ? &items[slot] : nullptr));
    }
    session.reply(reply);
}

void splitStack(Session& session, FieldReader& in) {
    // Read only to advance the reader to the slot.
    in.i32();
    const int16_t slot = in.i16();
    const int8_t count = in.i8();
    Inventory& inventory = session.state<Inventory>();
    const auto found = inventory.storage.find(slot);
    const auto free = inventory.freeSlot(Place::storage);
    // The count must leave at least one piece on both sides: from a stack of 10, 1 to 9 can be
    // split off, and 3 leaves 7.
    if (found != inventory.storage.end() && free && count > 0 && count < found->second.count) {
        Item& stack = found->second;
        stack.count = static_cast<int16_t>(stack.count - count);
        Item part = stack;
        // The copy still carries the old stack's id, so it needs its own.
        part.id = inventory.newId();
        part.count = count;
        inventory.storage[*free] = part;
        pushChanged(session, Place::storage, slot, stack);
        pushAdded(session, Place::storage, *free, part);
    }
    // Sent whether or not anything was split; the pushes above carry the change.
    session.reply(Fields().i8(0));
}

const Feature storage([](Handlers& on) {
    on.command(storageView, open);
    on.message(store, [](Session& session, FieldReader& in) {
        in.i32();
        moveItem(session, Place::bag, in.i16(), Place::storage);
    });
    on.message(takeOut, [](Session& session, FieldReader& in) {
        in.i32();
        moveItem(session, Place::storage, in.i16(), Place::bag);
    });
    on.message(sortStorage, sort);
    on.message(split, splitStack);
    on.message(expand, [](Session& session, FieldReader&) {
        Inventory& inventory = session.state<Inventory>();
        // Stops at the total: with 38 of 40 cells open, the next step gives 40, and further
        // requests repeat 40.
        inventory.storageOpenCells = std::min<int16_t>(inventory.storageCells, inventory.storageOpenCells + expansion);
        session.reply(Fields().i16(inventory.storageOpenCells));
    });
});

}  // namespace
}  // namespace sandbox
