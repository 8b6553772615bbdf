#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/data/GoodsInfo.h"

namespace nimbo {

/// What an item cell of the enhancement and gem windows works with: the item, and what only these windows know of
/// it. A value: lists hold copies, and a choice is a copy that names where it lies by `isWorn` and `slot`.
struct CharmGoods : GoodsInfo {
    static constexpr int holeCount = 5;

    /// A placeholder without an item, in no usable cell.
    CharmGoods() { slot = 0; }
    /// The item as it is, its cell's state included.
    explicit CharmGoods(const GoodsInfo& item) : GoodsInfo(item) {}

    bool isWorn = false;   ///< Worn on the character, rather than lying in the bag.
    bool isEnough = true;  ///< False draws the cell under a grey veil.
    /// A gem's kind, which an equipment part accepts; a refining stone's level limit.
    int8_t gemKind = 0;
    bool isEquip = false;  ///< Its count is drawn as a level.
    std::string synopsis;  ///< Mark-up.
    /// The number that closes a gem's inlay entry; a material's unit price in gold.
    int32_t inlayValue = 0;
    /// Per gem hole: whether a gem is inlaid.
    std::array<int32_t, holeCount> holes{};

    /// The copy that the gem window puts into a second list: the item and its gem kind and description, without the
    /// flags that only its first list sets, the price or the holes.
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
