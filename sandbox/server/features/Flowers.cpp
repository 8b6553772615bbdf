/*
 * Shows the flower window, and sends flowers to a single receiver kept in the session's state. A
 * flower is paid for either from the bag or with gold, and both ways end in give(), which raises
 * the receiver's charm, records the gift and pushes a fresh window. Requests that fail a check are
 * dropped without an answer.
 */
#include "sandbox/server/features/Flowers.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/People.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int openScreen = 1100, playerFlowers = 1213, flowerSent = 1608;
constexpr int16_t flowerScreen = 16;
constexpr size_t historyLines = 5;

struct Kind {
    int32_t id;
    const char* name;
    // Charm that one flower of this kind adds to the receiver.
    int16_t targetCharm;
    int16_t selfCharm;
    int32_t price;  ///< Gold.
};

// Three of 7002 bought together cost 60 gold and raise the receiver's charm by 297.
constexpr std::array<Kind, 3> kinds{{
    {7001, "玫瑰", 9, 1, 2},
    {7002, "玫瑰花束", 99, 10, 20},
    {7003, "玫瑰花海", 999, 100, 200},
}};

/// The first walker, to whom every flower goes.
struct Receiver {
    int32_t id = 9001;
    std::string name = "流浪剑客";
    std::deque<std::string> history{
        "<html><t>小法师<t/><c>255,255,0<c/><u>1<u/><i>1<i/><v>9002<v/><html/><html><t>送了99朵鲜花<t/><html/>"};
};

// Null when the id is no flower's; isFlower() rests on this.
const Kind* kindOf(int32_t id) {
    const auto found = std::ranges::find(kinds, id, &Kind::id);
    return found == kinds.end() ? nullptr : &*found;
}

// Finds the first stack with the id. Test the pointer, not the slot, to see whether there was one;
// it points into the bag and is dead once that slot is erased.
std::pair<int16_t, Item*> flowerInBag(Session& session, int32_t id) {
    for (auto& [slot, item] : session.state<Inventory>().bag) {
        if (item.id == id) return {slot, &item};
    }
    return {0, nullptr};
}

Fields flowersFor(Session& session) {
    const Receiver& receiver = session.state<Receiver>();
    Fields fields = Fields().i32(receiver.id).str(receiver.name).i8(std::ssize(kinds));
    for (const Kind& kind : kinds) {
        // A kind that the bag lacks is still listed, with a count of 0.
        const Item* owned = flowerInBag(session, kind.id).second;
        fields.i32(kind.id).str(kind.name).i16(owned ? owned->count : 0).i16(kind.targetCharm).i16(kind.selfCharm);
        fields.i32(kind.price);
    }
    fields.i8(std::ssize(receiver.history));
    for (const std::string& line : receiver.history) fields.str(line);
    return fields.i32(charmOf(session, receiver.id)).i8(0).i8(0);
}

/// The receiver's charm rises, and his history names the giver first.
void give(Session& session, const Kind& kind, int count) {
    // Takes no payment itself: callers remove the flower or the gold first, so the window pushed
    // at the end shows what is left.
    Receiver& receiver = session.state<Receiver>();
    charmOf(session, receiver.id) += kind.targetCharm * count;
    const Role& role = session.state<Role>();
    receiver.history.push_front(
        fmt::format("<html><t>{}<t/><c>255,255,0<c/><u>1<u/><i>1<i/><v>{}<v/><html/><html><t>送了{}束{}<t/><html/>",
                    role.name, role.playerId, count, kind.name));
    // One line is added per gift, so dropping one keeps the history at five, newest first.
    if (receiver.history.size() > historyLines) receiver.history.pop_back();
    session.push(flowerSent, Fields().i8(1));
    session.push(playerFlowers, flowersFor(session));
}

}  // namespace

bool isFlower(const Item& item) {
    return kindOf(item.id) != nullptr;
}

void useFlower(Session& session) {
    session.push(openScreen, Fields().i16(flowerScreen));
    session.push(playerFlowers, flowersFor(session));
}

void sendFlower(Session& session, const Command& command) {
    const Kind* kind = kindOf(command.number(2));
    const auto [slot, flower] = flowerInBag(session, command.number(2));
    // Number 0 is the receiver and number 2 the flower's id; all checks come before the stack is
    // touched.
    if (!kind || !flower || command.number(0) != session.state<Receiver>().id) return;
    // The count drops before the test, so a last flower reaches 0 and its slot is erased. The kind
    // lives in the constant table and remains usable afterwards.
    if (--flower->count > 0) {
        pushChanged(session, Place::bag, slot, *flower);
    } else {
        session.state<Inventory>().bag.erase(slot);
        pushDeleted(session, Place::bag, slot);
    }
    give(session, *kind, 1);
}

void buyFlowers(Session& session, FieldReader& in) {
    // The reads follow the order of the message: receiver, a byte that is skipped, flower id,
    // count.
    const int32_t receiver = in.i32();
    in.i8();
    const Kind* kind = kindOf(in.i32());
    const int count = in.i8();
    Character& character = session.state<Character>();
    // A count below 1 is refused because a negative one would make the price negative and add
    // gold.
    if (!kind || count < 1 || receiver != session.state<Receiver>().id || character.gold < kind->price * count) return;
    character.gold -= kind->price * count;
    pushAssets(session);
    // Bought flowers never pass through the bag.
    give(session, *kind, count);
}

}  // namespace sandbox
