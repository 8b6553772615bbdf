#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"

// The fitting: the own figure wearing what the bag holds or a shop sells. A shop's goods are bought from the fitting
// as one of them is bought from the shop, so the shop answers.

namespace sandbox {
namespace {

constexpr int fittingRoom = 1810;
constexpr int16_t weaponSlot = 11;

/// The own look, with the weapon of the item on it when it is one.
Fields look(const Character& character, int8_t career, const Item* item) {
    std::array<int8_t, 7> parts = character.avatar;
    if (item && item->kind == weaponSlot) parts[0] = weaponModel(*item, career);
    Fields fields;
    for (const int8_t part : parts) fields.i8(part);
    return fields.i8(0);
}

void fit(Session& session, FieldReader& in) {
    in.i8();
    const int32_t goods = in.i32();
    const int32_t formerPrice = in.i32();
    const int32_t price = in.i32();
    const int16_t slot = in.i16();
    const int16_t shop = in.i16();
    const Character& character = session.state<Character>();
    if (shop == 0) {
        // From the bag: the item in that cell.
        const auto& bag = session.state<Inventory>().bag;
        const auto found = bag.find(slot);
        const Item* item = found != bag.end() && found->second.id == goods ? &found->second : nullptr;
        return session.reply(
            look(character, session.state<Role>().career, item).i32(0).i32(0).i32(goods).i16(slot).i16(0));
    }
    // From a shop: the buy button sends the shop, then the goods, as the shop's own purchase does.
    session.reply(
        look(character, session.state<Role>().career, nullptr).i32(formerPrice).i32(price).i32(goods).i16(0).i16(shop));
}

const Feature preview([](Handlers& on) { on.message(fittingRoom, fit); });

}  // namespace
}  // namespace sandbox
