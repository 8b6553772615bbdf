#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/server/Fields.h"

namespace sandbox {

class Session;

/// One of a piece's five attribute lines, which washing rolls anew.
struct WashLine {
    int8_t state = 0;  ///< 0 not active, 1 active.
    int8_t colour = 0;
    std::string text = "未激活";
};

/// An item as the server keeps it. Categories: 1 consumable, 2 equipment, 3 gem, 4 pet, 5 quest.
struct Item {
    int32_t id = 0;
    std::string name;
    int16_t count = 1;  ///< For equipment, the enhancement level.
    int16_t icon = 0;
    int16_t kind = 0;  ///< For equipment, the slot it is worn in.
    int8_t quality = 1;
    int32_t price = 0;
    int8_t category = 1;
    uint8_t level = 1;
    bool batch = false;
    std::string description;
    int8_t refine = 0;
    std::array<WashLine, 5> wash{};
    bool deity = false;  ///< Its quality can be raised.
    /// A gem's kind, which the parts of equipment take or not; 0 for anything else.
    int8_t gemKind = 0;
    int8_t grade = 1;   ///< Of a gem: five of one grade make one of the next.
    bool pure = false;  ///< A purified gem.
    /// Of equipment, the gems set into its five holes; an id of 0 is an empty hole.
    std::vector<Item> holes;
    bool offersPacks = false;  ///< Using it offers packs to choose from, and the choice spends it.
};

/// Pictures of the pack's item icons that a name calls for: headwear, a coat and a medal.
inline constexpr int16_t headwearIcon = 180;
inline constexpr int16_t coatIcon = 200;
inline constexpr int16_t honourMedalIcon = 590;

/// Where items lie, by the item messages' codes.
enum class Place : int8_t { bag = 0, equipment = 1, storage = 2 };

/// The treasure map that new sessions carry: using it names where a treasure lies.
inline constexpr int32_t treasureMapItem = 6401;
/// The kind of the pet egg, which hatches when it is used.
inline constexpr int16_t petEgg = 700;
/// The pet food's picture, which the pack draws as a piece of meat.
inline constexpr int16_t petFoodIcon = 29;
/// The pictures of goods that several shops sell, so that each looks the same wherever it is offered: two scrolls, a
/// herb and a feather.
inline constexpr int16_t treasureMapIcon = 465, returnScrollIcon = 461, lingzhiIcon = 561, featherIcon = 362;

/// A player's items by slot. New sessions start with a few of each.
struct Inventory {
    std::map<int16_t, Item> bag, equipment, storage;
    int16_t bagCells = 36, bagOpenCells = 24;
    int16_t storageCells = 48, storageOpenCells = 20;
    int32_t lastId = 100;
    bool careerSuited = false;

    Inventory();

    std::map<int16_t, Item>& at(Place place);
    /// The lowest free open cell of the bag or the warehouse.
    std::optional<int16_t> freeSlot(Place place);
    int32_t newId() { return ++lastId; }
    /// Gives a mage a staff in place of the starting sword, as her figure holds one; once, and only while she wears
    /// the sword that she started with.
    void suitCareer(int8_t career);
    /// Anywhere.
    const Item* find(int32_t id) const;
};

/// What any other player wears: the sandbox knows no one else, and dresses every stranger alike.
const std::map<int16_t, Item>& strangerEquipment();

/// An entry of a list of cells: id, name and slot, and the rest for an item.
Fields listedItem(int16_t slot, const Item* item);
/// The item messages.
void pushAdded(Session& session, Place place, int16_t slot, const Item& item);
void pushChanged(Session& session, Place place, int16_t slot, const Item& item);
void pushDeleted(Session& session, Place place, int16_t slot);
/// Goods that windows show before anyone has them, rewards and prizes, by id, for their details. Features add theirs.
std::map<int32_t, Item>& catalogue();
/// An item that a window shows before anyone holds it: a prize, a reward, what a pack holds.
struct Prize {
    int32_t id = 0;
    const char* name = "";
    int16_t icon = 0;
    int8_t quality = 1;
    int16_t count = 1;
};

/// A reward of a list that mixes money and items.
struct Goods {
    int8_t kind = 0;  ///< 0 silver, 1 gold, 2 an item.
    int32_t id = 0;   ///< For money, the amount.
    const char* name = "";
    int16_t icon = 0;
    int8_t quality = 0;
    int8_t count = 0;

    bool isItem() const { return kind == 2; }
};

/// Kind and id, and for an item its name, icon and quality, as the lists of rewards write them.
Fields& goodsEntry(Fields& fields, const Goods& goods);
/// Lets players ask for the details of prizes, or of the items among rewards, with the line that the details show.
void describe(std::span<const Prize> prizes, std::string_view description);
void describe(std::span<const Goods> goods, std::string_view description);

/// Puts a prize in the bag, on a stack of its name or in the first free cell, and tells the player. False when the bag
/// has no room.
bool giveItem(Session& session, Item item);
/// Whether `giveItem` would find room for it.
bool bagHasRoomFor(Session& session, const Item& item);
/// Whether `pay` would find room in the bag for every item of the list.
bool bagHasRoomFor(Session& session, std::span<const Goods> goods);
/// What a reward that the bag cannot hold says.
inline constexpr std::string_view bagFull = "背包已满，请整理后再领取";
/// Pays a list of rewards: silver and gold into the purse, items into the bag, and tells the player of both.
void pay(Session& session, std::span<const Goods> goods);
/// Moves an item, and tells the player.
bool moveItem(Session& session, Place from, int16_t slot, Place to);

}  // namespace sandbox
