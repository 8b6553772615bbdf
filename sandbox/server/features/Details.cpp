/*
 * Answers requests to look at an item, either as a plain record or as an equipment record shown
 * beside the piece worn in the same slot. view picks the place to search from the command, goes on
 * to mail or the catalogue where the source says so, and ends in an unknown item so that the
 * request still gets a reply. An item it finds goes through describe, which chooses the form by
 * category. The forge's request joins at describe with an item from the player's inventory.
 */
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Mail.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int itemView = 1378, forgeView = 1402;
constexpr int8_t itemForm = 0, equipmentForm = 1;
enum Source { bagSource = 0, wornSource = 1, storageSource = 2, otherSource = 3, catalogueSource = 4 };

// In slot order from 11: a weapon is 11, an accessory 17.
constexpr std::array<std::string_view, 7> partNames{"武器", "衣服", "头盔", "护手", "鞋子", "腰带", "饰品"};

std::string partName(int16_t kind) {
    // A kind below 11 wraps to a huge unsigned index, so one comparison catches both ends: 10 and
    // 18 each fall back to the accessory's name.
    const size_t index = static_cast<size_t>(kind - 11);
    return index < partNames.size() ? std::string(partNames[index]) : "饰品";
}

Fields plainItem(const Item& item) {
    return Fields()
        .i8(itemForm)
        .i32(item.id)
        .str(item.name)
        .i16(item.icon)
        .i8(static_cast<int8_t>(item.level))
        .i8(item.quality)
        .i16(0)
        .str(item.description.empty() ? "一件普通的物品" : item.description)
        .str(item.category == 1 ? "在背包中点击使用" : "可在背包中查看")
        .str(fmt::format("售价：{}银币", item.price));
}

/// Equipment's count is its enhancement level; its stars and attributes grow with it.
Fields equipmentRecord(const Item& item, bool worn) {
    const int level = item.count;
    // A weapon strikes; what else is worn guards.
    constexpr int16_t weaponSlot = 11;
    // At quality 3 and level 2 a weapon has 12 * 3 + 6 * 2 = 48 attack, 12 hit and 4 critical;
    // other pieces have 40, 32 and 120.
    const std::vector<std::pair<std::string, int>> attributes =
        item.kind == weaponSlot ? std::vector<std::pair<std::string, int>>{{"攻击+", 12 * item.quality + 6 * level},
                                                                           {"命中+", 4 * item.quality},
                                                                           {"暴击+", 2 * level}}
                                : std::vector<std::pair<std::string, int>>{{"物防+", 10 * item.quality + 5 * level},
                                                                           {"魔防+", 8 * item.quality + 4 * level},
                                                                           {"生命+", 30 * item.quality + 15 * level}};
    Fields fields;
    fields.i32(item.id).str(item.name).i16(item.icon).i8(static_cast<int8_t>(item.level)).i8(item.quality).i16(0);
    // The first byte is two per level, capped at 10 from level 5 on.
    fields.i8(static_cast<int8_t>(std::min(level * 2, 10))).i16(0).i8(static_cast<int8_t>(level)).i8(worn ? 1 : 0);
    fields.i32(100 * item.quality + 40 * level).str(partName(item.kind)).str("通用");
    fields.i8(static_cast<int8_t>(attributes.size()));
    for (const auto& [name, value] : attributes) fields.str(name).str(std::to_string(value));
    // This count and the entry below must test the same level, or the reader would lose its place
    // in the record.
    fields.i8(level >= 3 ? 1 : 0);
    if (level >= 3) fields.i16(400).str("红宝石：攻击+5");
    fields.i8(1).str(fmt::format("强化等级：{}", level));
    return fields.str(worn ? "已绑定" : "未绑定").str("可在铁匠处强化").str(fmt::format("售价：{}银币", item.price));
}

/// A piece of equipment is shown beside the one worn in its place, worn first.
Fields describe(Inventory& inventory, const Item& item, bool worn) {
    if (item.category != 2) return plainItem(item);
    std::vector<Fields> records;
    const auto wornNow = inventory.equipment.find(item.kind);
    // A worn item is itself the piece in the slot, so it is shown alone rather than twice.
    if (!worn && wornNow != inventory.equipment.end()) records.push_back(equipmentRecord(wornNow->second, true));
    records.push_back(equipmentRecord(item, worn));
    Fields reply = Fields().i8(equipmentForm).i8(static_cast<int8_t>(records.size()));
    for (const Fields& record : records) reply.add(record);
    return reply;
}

void view(Session& session, const Command& command) {
    Inventory& inventory = session.state<Inventory>();
    const int source = command.number(0);
    const int32_t owner = command.number(3);
    // Owner 0 or the player's own id means his own equipment.
    const bool stranger = source == wornSource && owner != 0 && owner != session.state<Role>().playerId;
    // A mail or catalogue source also lands on the bag here, so an item with the same id in the
    // bag is found first.
    const auto& place = stranger                  ? strangerEquipment()
                        : source == wornSource    ? inventory.at(Place::equipment)
                        : source == storageSource ? inventory.at(Place::storage)
                                                  : inventory.at(Place::bag);
    for (const auto& [slot, item] : place) {
        // A stranger's piece counts as worn too, so the player's own is not set beside it.
        if (item.id == command.number(2)) return session.reply(describe(inventory, item, source == wornSource));
    }
    // What is attached to a mail is nobody's yet.
    if (const Item* attached = source == otherSource ? mailGoods(session, command.number(2)) : nullptr) {
        return session.reply(describe(inventory, *attached, false));
    }
    // An id that the catalogue lacks falls through to the unknown item.
    if (source == catalogueSource) {
        if (const auto known = catalogue().find(command.number(2)); known != catalogue().end()) {
            return session.reply(describe(inventory, known->second, false));
        }
    }
    // Whatever else is not the player's own, other players' goods among them, reads as an unknown item.
    session.reply(Fields()
                      .i8(itemForm)
                      .i32(command.number(2))
                      .str("神秘物品")
                      .i16(10000)
                      .i8(1)
                      .i8(1)
                      .i16(0)
                      .str("来历不明")
                      .str("无法使用")
                      .str(""));
}

const Feature details([](Handlers& on) {
    on.command(itemView, view);
    on.message(forgeView, [](Session& session, FieldReader& in) {
        in.i8();
        in.i8();
        // An id not found is left without a reply. A found one is passed as not worn, so equipment
        // comes after the piece in its slot.
        const Item* item = session.state<Inventory>().find(in.i32());
        if (item) session.reply(describe(session.state<Inventory>(), *item, false));
    });
});

}  // namespace
}  // namespace sandbox
