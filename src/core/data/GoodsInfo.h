#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// Where an item lies, as the store numbers it.
enum class playerGoodsLocationType : int8_t { bag = 0, storage = 1, equipment = 2 };

/// The item messages swap storage and equipment. Nothing for a code that means no place.
std::optional<playerGoodsLocationType> goodsLocationFromWire(int8_t code);

enum class GoodsCategory : int8_t { none, consumable, equipment, gem, pet, quest };

enum class CellState : uint8_t { locked, open, unlocking };

/// An item of the player's, or the cell that could hold one.
struct GoodsInfo {
    static constexpr int16_t noSlot = -1;

    int32_t goodsId = 0;
    std::string name = "goods";  ///< May hold mark-up.
    int16_t slot = noSlot;       ///< The bag or storage cell, or the equipment slot.
    int16_t count = 0;
    int16_t icon = 10000;  ///< "props/%d".
    int16_t kind = 0;      ///< For equipment, the slot it is worn in.
    int8_t extraByte = 0;  ///< The extra bytes are kept as sent.
    int8_t nameColour = 0;
    int8_t quality = 0;     ///< The frame around the icon; 0 for none.
    int32_t salePrice = 0;  ///< Silver for one.
    GoodsCategory category = GoodsCategory::none;
    int16_t effectId = 0;  ///< Looped on its cell.
    bool isEmpty = true;
    CellState cellState = CellState::locked;
    int8_t extraByte2 = 0;
    int8_t extraByte3 = 0;
    uint8_t itemLevel = 0;
    bool batchUse = false;  ///< Several may be used at once.

    /// The entry of "item added" and "item changed", which follows their location code. An id below 1 ends the entry
    /// and gives an open, empty cell.
    static GoodsInfo read(BuffPacket& packet);
    /// An entry of a list of cells, as a sorted bag or the worn equipment give them: the id, name and slot always, the
    /// rest only for an id of 1 or more.
    static GoodsInfo readListed(BuffPacket& packet);
    /// A cell without an item, which is also what a deleted item leaves.
    static GoodsInfo emptyCell(int16_t slot, CellState state = CellState::open) {
        return {.slot = slot, .cellState = state};
    }

    bool operator==(const GoodsInfo&) const = default;
};

/// Copies the item into a cell, which keeps its own `isEmpty` and `cellState`.
void goodsInfoAttCpy(GoodsInfo& to, const GoodsInfo& from);

/// An item that a shop offers.
struct sGoods {
    int32_t id = 0;
    std::string name;
    int16_t icon = 0;
    int8_t quality = 0;
    int8_t frame = 0;
    int32_t price = 0;
    int32_t extraValue = 0;  ///< The extra fields are kept as sent.
    int8_t extraByte1 = 0;
    int8_t extraByte2 = 0;
    int16_t effect = 0;
    std::string description;
    std::vector<CommonGoodsInfo> demands;  ///< What the shop asks for it besides the price.

    /// The eleven fields of an offer.
    static sGoods read(BuffPacket& packet);
    /// An offer of 1350 as the NPC shop and the cash shop read it: the eleven fields, then the demands.
    static sGoods readWithDemands(BuffPacket& packet);
    /// The offer of a missing item that the server makes to the bag and the enhancement window (1609): the id, name,
    /// icon, quality, frame, effect and price.
    static sGoods readQuickBuy(BuffPacket& packet);

    bool operator==(const sGoods&) const = default;
};

}  // namespace nimbo
