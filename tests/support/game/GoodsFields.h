#pragma once

#include <cstdint>
#include <string_view>

#include "core/data/CommonGoodsInfo.h"
#include "support/game/Messages.h"

namespace nimbo {

/// A goods entry as a reply carries it, written at once. Each layout writes the fields that it holds, in its order.
///
///     Fields fields = Fields().i8(1);
///     writeGoods(fields, {.id = 501, .name = "回春丹", .count = 3}, goodsLayouts::kindedWithCount);
struct GoodsFields {
    int kind = CommonGoodsInfo::itemKind;  ///< Written by the kinded layouts only.
    int64_t id = 501;                      ///< For money, the amount.
    std::string_view name = "回春丹";
    int goodsType = 0;
    int64_t count = 1;
    int icon = 540;
    int quality = 2;
    int frame = 0;
    int effectId = 0;
    std::string_view des = "";
};

/// The layouts that the replies use, written out here rather than taken from the readers, so that a reader given the
/// wrong one is caught.
namespace goodsLayouts {
using Shape = GoodsLayout::Shape;
using Count = GoodsLayout::Count;
using Looks = GoodsLayout::Looks;
inline constexpr GoodsLayout full{};
inline constexpr GoodsLayout fullFrameFirst{.looks = Looks::frameFirst};
inline constexpr GoodsLayout fullFrameFirstSignedCount{.count = Count::signedByte, .looks = Looks::frameFirst};
inline constexpr GoodsLayout fullFrameFirstWideCount{.count = Count::uint32, .looks = Looks::frameFirst};
inline constexpr GoodsLayout brief{.shape = Shape::brief, .count = Count::none};
inline constexpr GoodsLayout briefFrameFirst{.shape = Shape::brief, .count = Count::none, .looks = Looks::frameFirst};
inline constexpr GoodsLayout kinded{.shape = Shape::kinded, .count = Count::none};
inline constexpr GoodsLayout kindedWithCount{.shape = Shape::kinded};
inline constexpr GoodsLayout kindedFrameFirst{.shape = Shape::kinded, .count = Count::none, .looks = Looks::frameFirst};
}  // namespace goodsLayouts

/// Appends the entry in that layout; a kinded entry of money stops after its amount.
Fields& writeGoods(Fields& fields, const GoodsFields& goods, GoodsLayout layout = goodsLayouts::full);
/// The entry alone.
Fields goodsFields(const GoodsFields& goods, GoodsLayout layout = goodsLayouts::full);

}  // namespace nimbo
