/*
 * Checks the record that the equipment windows keep for an item: its defaults, its making from a
 * GoodsInfo, its two ways of being copied, and the detail numbers belonging to a tab. One sample
 * sword feeds the conversion and the copy tests, so a changed value there must be changed in the
 * expectations too.
 */
#include "core/data/GoodsInfo.h"
#include "equipment/common/CharmGoods.h"

namespace nimbo {
namespace {

GoodsInfo wornSword() {
    return {.goodsId = 901,
            .name = "青锋剑",
            .slot = 11,
            .count = 3,
            .icon = 101,
            .kind = 11,
            .extraByte = 4,
            .nameColour = 2,
            .quality = 3,
            .salePrice = 400,
            .category = GoodsCategory::equipment,
            .effectId = 1025,
            .isEmpty = false,
            .cellState = CellState::open,
            .extraByte3 = 1};
}

TEST(CharmGoodsTest, AnEmptyRecordIsAPlaceholderWithoutAnOpenCell) {
    const CharmGoods empty;
    EXPECT_EQ(empty.name, "goods");
    EXPECT_EQ(empty.icon, 10000);
    EXPECT_TRUE(empty.isEnough);
    EXPECT_TRUE(empty.isEmpty);
    EXPECT_EQ(empty.cellState, CellState::locked);
    EXPECT_EQ(empty.synopsis, "");
    EXPECT_EQ(empty.goodsId, 0);
    EXPECT_EQ(empty.holes, (std::array<int32_t, 5>{}));
}

TEST(CharmGoodsTest, AnItemBecomesAnOpenRecordWhoseCallerSetsWhereItLies) {
    const CharmGoods record = conventGoodsInfoToCharmGoods(wornSword());
    EXPECT_EQ(record.cellState, CellState::open);
    EXPECT_FALSE(record.isEmpty);
    EXPECT_EQ(record.goodsId, 901);
    EXPECT_EQ(record.name, "青锋剑");
    EXPECT_EQ(record.slot, 11);
    EXPECT_EQ(record.count, 3);
    EXPECT_EQ(record.icon, 101);
    EXPECT_EQ(record.kind, 11);
    EXPECT_EQ(record.extraByte, 4);
    EXPECT_EQ(record.nameColour, 2);
    EXPECT_EQ(record.quality, 3);
    EXPECT_EQ(record.effectId, 1025);
    // Worn or not, enough or not, is the caller's to say.
    EXPECT_FALSE(record.isWorn);
    // These are the defaults of a fresh record, left as they were by the conversion; isEnough is
    // the one that starts out true.
    EXPECT_EQ(record.gemKind, 0);
    EXPECT_FALSE(record.isEquip);
    EXPECT_TRUE(record.isEnough);
}

TEST(CharmGoodsTest, ACopyKeepsTheHolesAndTheGemWindowsListCopyDropsWhatOnlyItsFirstListSets) {
    // The fields that the list copy must drop are first moved off their defaults, or the checks
    // below could not tell a reset from a value never set. For isEnough that means false, since
    // its reset value is true.
    CharmGoods piece = conventGoodsInfoToCharmGoods(wornSword());
    piece.isWorn = true;
    piece.isEquip = true;
    piece.isEnough = false;
    piece.gemKind = 5;
    piece.synopsis = "<html><t>锋利<t/><html/>";
    piece.inlayValue = 77;
    piece.holes = {1, 0, 1, 0, 0};

    const CharmGoods copy = piece;
    // A plain copy is compared as a whole, unlike the list copy below, which keeps the gem kind
    // and the synopsis but not the holes.
    EXPECT_EQ(copy, piece);

    const CharmGoods listed = piece.listCopy();
    EXPECT_EQ(listed.goodsId, 901);
    EXPECT_EQ(listed.gemKind, 5);
    EXPECT_EQ(listed.synopsis, piece.synopsis);
    EXPECT_EQ(listed.cellState, CellState::open);
    EXPECT_FALSE(listed.isEmpty);
    EXPECT_FALSE(listed.isWorn);
    EXPECT_TRUE(listed.isEnough);
    EXPECT_FALSE(listed.isEquip);
    EXPECT_EQ(listed.inlayValue, 0);
    EXPECT_EQ(listed.holes, (std::array<int32_t, 5>{}));
}

TEST(CharmGoodsTest, EachTabAsksForItsKindOfDetails) {
    struct Case {
        int tab, gem, equipment;
    };
    // Tab 2 is the one that has a number for both gems and equipment. Where a tab has none the
    // answer is 0, and so it is for tabs outside the range, such as 6 and -1.
    for (const Case& each : {Case{0, 5, 0}, Case{1, 0, 1}, Case{2, 6, 3}, Case{3, 7, 0}, Case{4, 0, 2}, Case{5, 0, 4},
                             Case{6, 0, 0}, Case{-1, 0, 0}}) {
        EXPECT_EQ(getForgeWareViewTypeForGemstone(each.tab), each.gem) << each.tab;
        EXPECT_EQ(getForgeWareViewTypeForEquip(each.tab), each.equipment) << each.tab;
    }
}

}  // namespace
}  // namespace nimbo
