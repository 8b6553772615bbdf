#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace nimbo {

struct GoodsInfo;

/// What an item cell of the enhancement and gem windows works with: the part of an item that a cell draws, and what
/// only these windows know of it. A value: lists hold copies, and a choice is a copy that names where it lies by
/// `isWorn` and `slot`.
struct CharmGoods {
    static constexpr int holeCount = 5;

    bool isWorn = false;  ///< Worn on the character, rather than lying in the bag.
    int32_t goodsId = 0;
    std::string name = "goods";
    int16_t slot = 0;      ///< The bag slot or the equipment position; requests name a stack by it.
    int16_t count = 0;     ///< Equipment's enhancement level; a material's quantity held or needed.
    bool isEnough = true;  ///< False draws the cell under a grey veil.
    int16_t icon = 10000;  ///< "props/%02d".
    int16_t kind = 0;      ///< For equipment, the part it is worn on (11 to 28).
    int8_t extraByte = 0;  ///< Carried as the item has it.
    int8_t nameColour = 0;
    int8_t quality = 0;  ///< 1 and more draw a quality frame.
    /// A gem's kind, which an equipment part accepts; a refining stone's level limit.
    int8_t gemKind = 0;
    bool isEquip = false;  ///< Its count is drawn as a level.
    int16_t effectId = 0;  ///< Looped on its cell; 0 is none.
    std::string synopsis;  ///< Mark-up.
    bool isEmpty = true;   ///< A placeholder without an item.
    int8_t cellState = 0;  ///< 0 is no usable cell.
    /// The number that closes a gem's inlay entry; a material's unit price in gold.
    int32_t inlayValue = 0;
    /// Per gem hole: whether a gem is inlaid.
    std::array<int32_t, holeCount> holes{};

    /// The copy that the gem window puts into a second list: the item and its gem kind, without the flags that only
    /// its first list sets, the price or the holes.
    CharmGoods listCopy() const;

    bool operator==(const CharmGoods&) const = default;
};

/// An item as a cell of these windows takes it: open, not empty, and the flags that a caller sets left as they start.
CharmGoods conventGoodsInfoToCharmGoods(const GoodsInfo& item);

/// The kind of item details that the gem window asks for from its product cell, by tab.
int getForgeWareViewTypeForGemstone(int tab);
/// The same for the enhancement window's equipment view.
int getForgeWareViewTypeForEquip(int tab);

}  // namespace nimbo
