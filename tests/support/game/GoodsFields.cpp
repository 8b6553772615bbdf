/*
 * Turns one goods entry into reply fields: the layout's shape picks the branch, which sets the
 * fields that go out and their order. The branches share two helpers, which take the width of the
 * count and the order of frame and quality from the same layout.
 */
#include "support/game/GoodsFields.h"

namespace nimbo {
namespace {

void writeCount(Fields& fields, GoodsLayout::Count width, int64_t count) {
    switch (width) {
        case GoodsLayout::Count::none: break;
        // Both byte kinds go through the same call, so the choice between them changes nothing in
        // what is written.
        case GoodsLayout::Count::byte:
        case GoodsLayout::Count::signedByte: fields.i8(count); break;
        case GoodsLayout::Count::uint32: fields.i32(count); break;
    }
}

void writeLooks(Fields& fields, GoodsLayout layout, const GoodsFields& goods) {
    fields.i16(goods.icon);
    if (layout.looks == GoodsLayout::Looks::frameFirst) {
        fields.i8(goods.frame).i8(goods.quality);
    } else {
        fields.i8(goods.quality).i8(goods.frame);
    }
    fields.i16(goods.effectId);
}

}  // namespace

Fields& writeGoods(Fields& fields, const GoodsFields& goods, GoodsLayout layout) {
    switch (layout.shape) {
        case GoodsLayout::Shape::full:
            fields.i32(goods.id).str(goods.name).i16(goods.goodsType);
            writeCount(fields, layout.count, goods.count);
            writeLooks(fields, layout, goods);
            fields.str(goods.des);
            break;
        case GoodsLayout::Shape::brief:
            // No count is written in this shape, whatever `layout.count` says.
            fields.i32(goods.id).str(goods.name);
            writeLooks(fields, layout, goods);
            break;
        case GoodsLayout::Shape::kinded:
            fields.i8(goods.kind).i32(goods.id);
            if (goods.kind != CommonGoodsInfo::itemKind) break;
            fields.str(goods.name);
            writeLooks(fields, layout, goods);
            // Here the count follows the looks, while the full shape puts it before them.
            writeCount(fields, layout.count, goods.count);
            break;
    }
    return fields;
}

Fields goodsFields(const GoodsFields& goods, GoodsLayout layout) {
    Fields fields;
    writeGoods(fields, goods, layout);
    return fields;
}

}  // namespace nimbo
