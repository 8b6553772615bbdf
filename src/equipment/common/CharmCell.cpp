/*
 * Turns an item record into what a cell draws: `charmLook` picks the picture, effect and number,
 * and `makeCharmCell` builds the cell and veils it when the record falls short.
 */
#include "equipment/common/CharmCell.h"

#include <fmt/format.h>

#include "core/texts/Palette.h"
#include "engine/scene/Layer.h"
#include "equipment/common/CharmGoods.h"

namespace nimbo {
namespace {

constexpr Rgba veilShade{128, 128, 128, 128};

}  // namespace

GoodsLook charmLook(const CharmGoods& record, bool showCount) {
    if (record.cellState == CellState::locked) return {};
    // An open but empty cell still shows its quality.
    GoodsLook look{.quality = record.quality};
    if (record.isEmpty) return look;
    // Padded to two digits: icon 7 gives "props/07", icon 123 "props/123".
    look.picture = fmt::format("props/{:02d}", record.icon);
    look.effect = record.effectId;
    look.numberIsLevel = record.isEquip;
    if (showCount && record.count != 0) look.number = record.count;
    return look;
}

GoodsCell* makeCharmCell(const CharmGoods& record, bool showCount) {
    auto* cell = make<GoodsCell>(charmLook(record, showCount));
    // Locked and empty cells have no item to veil, whatever `isEnough` says.
    if (record.cellState != CellState::locked && !record.isEmpty && !record.isEnough) {
        cell->add(make<ColorLayer>(veilShade, cell->size()), {.z = GoodsCell::markZ + 1, .tag = GoodsCell::markZ + 1});
    }
    return cell;
}

Rgb charmColour(int index) {
    const auto& colours = palette::nameColours;
    // The size is cast to int so that the comparison stays signed.
    return index >= 0 && index < static_cast<int>(colours.size()) ? colours[index] : color::white;
}

}  // namespace nimbo
