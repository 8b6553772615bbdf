/*
 * Feeds hand-written packets to the readers of the enhancement replies and checks the fields they
 * yield. `packet` turns hex with quoted text between into a BuffPacket, and a record's static
 * `read` consumes it. In the lists and details the first byte picks the layout. `overran` then
 * tells whether the bytes sufficed: false for a whole packet, true for one cut short.
 */
#include "core/wire/BuffPacket.h"
#include "equipment/enhancement/EnhancementRecords.h"
#include "support/game/Messages.h"

namespace nimbo {
namespace {

BuffPacket packet(std::string_view written) {
    return BuffPacket(1400, bytesOf(hex(written).bytes()));
}

TEST(EnhancementRepliesTest, AListNamesTheKindsToMarkAndADetailTheCostAndTheChance) {
    BuffPacket list = packet("00 02 13 0b");
    const LevelUpData listed = LevelUpData::read(list);
    EXPECT_TRUE(listed.isList());
    EXPECT_EQ(listed.markedKinds, (std::vector<int8_t>{19, 11}));
    EXPECT_FALSE(list.overran());

    BuffPacket detail = packet("01 0007 0008 000007d0 5a");
    const LevelUpData shown = LevelUpData::read(detail);
    EXPECT_FALSE(shown.isList());
    EXPECT_EQ(shown.silverCost, 2000u);
    EXPECT_EQ(shown.successRate, 90);
    EXPECT_FALSE(detail.overran());

    // A result has no kind byte. 0x0401 is the effect 1025, and 0xbb8 and 0x50 read as cost 3000
    // and chance 80 before the success byte.
    BuffPacket result = packet("0401 0000 00000bb8 50 01");
    const LevelUpResult raised = LevelUpResult::read(result);
    EXPECT_EQ(raised.effectId, 1025);
    EXPECT_EQ(raised.silverCost, 3000u);
    EXPECT_EQ(raised.successRate, 80);
    EXPECT_TRUE(raised.success);
}

TEST(EnhancementRepliesTest, ARefineDetailCarriesItsStoneWithItsLimitAndPrice) {
    // After the stone's name come 03 needed and 02 held, so isEnough must be false. 0x1771 is its
    // id 6001 and 0x01a9 its icon 425.
    BuffPacket detail = packet("01 5c '青锋剑精练2级' 02 0000 00001771 01a9 '精练石' 03 02 000a 0a 0000000a");
    const RefineData data = RefineData::read(detail);
    ASSERT_FALSE(detail.overran());
    EXPECT_EQ(data.successRate, 92);
    EXPECT_EQ(data.description, "青锋剑精练2级");
    EXPECT_EQ(data.refineLevel, 2);
    const CharmGoods& stone = data.stone;
    EXPECT_EQ(stone.goodsId, 6001);
    EXPECT_EQ(stone.icon, 425);
    EXPECT_EQ(stone.name, "精练石");
    EXPECT_EQ(stone.count, 3);
    EXPECT_FALSE(stone.isEnough) << "two held of three needed";
    EXPECT_EQ(stone.slot, 10);
    EXPECT_EQ(stone.gemKind, 10);
    EXPECT_EQ(stone.inlayValue, 10);
    EXPECT_EQ(stone.cellState, CellState::open);
    EXPECT_FALSE(stone.isEmpty);
}

TEST(EnhancementRepliesTest, ASynthesisDetailListsItsMaterialsWithWhatIsMissing) {
    // Held counts past 127 are counts all the same.
    BuffPacket detail = packet(
        "01 00000385 0066 '上品青锋剑' 03 0000 02 000017d5 01b9 '玄铁锭' 02 00 00000005"
        "000017d6 01bc '陨铁' 01 c8 00000008");
    // The second material holds 0xc8, which is 200 unsigned but would be -56 as a signed byte and
    // make it look short. With one needed, missing() stops at 0 instead of going to -199.
    const SynthesisData data = SynthesisData::read(detail);
    ASSERT_FALSE(detail.overran());
    EXPECT_EQ(data.product.name, "上品青锋剑");
    EXPECT_EQ(data.product.nameColour, 3);
    ASSERT_EQ(data.materials.size(), 2u);
    EXPECT_EQ(data.materials[0].goods.name, "玄铁锭");
    EXPECT_EQ(data.materials[0].missing(), 2);
    EXPECT_FALSE(data.materials[0].goods.isEnough);
    EXPECT_EQ(data.materials[0].unitPrice, 5);
    EXPECT_EQ(data.materials[1].held, 200);
    EXPECT_EQ(data.materials[1].missing(), 0);
    EXPECT_TRUE(data.materials[1].goods.isEnough);
}

TEST(EnhancementRepliesTest, WashLinesComeWithTheirStateColourAndText) {
    // Five lines follow the stone count and the cost, each a state, a colour and a text. State 01
    // reads as unlocked, 02 as locked.
    BuffPacket detail =
        packet("01 01 000007d0 01 04 '攻击+25' 02 01 '防御+10' 00 00 '未激活' 00 00 '未激活' 00 00 '未激活'");
    const BaptizeData data = BaptizeData::read(detail);
    ASSERT_FALSE(detail.overran());
    EXPECT_EQ(data.stoneCount, 1);
    EXPECT_EQ(data.silverCost, 2000);
    EXPECT_EQ(data.lines[0].state, WashLine::unlocked);
    EXPECT_EQ(data.lines[0].colour, 4);
    EXPECT_EQ(data.lines[0].text, "攻击+25");
    EXPECT_EQ(data.lines[1].state, WashLine::locked);
    EXPECT_EQ(data.lines[4].text, "未激活");

    // The 02 after the line number is not taken as a state: it would mean locked in a detail, yet
    // an activated line must come out unlocked.
    BuffPacket activated = packet("03 02 '暴击+15'");
    const ActivatedLine line = ActivatedLine::read(activated);
    EXPECT_EQ(line.line, 3);
    EXPECT_EQ(line.value.state, WashLine::unlocked);
    EXPECT_EQ(line.value.text, "暴击+15");
}

TEST(EnhancementRepliesTest, AnInheritPreviewNamesWhatMovesAndOtherKindsNothing) {
    BuffPacket preview = packet("01 05 03 '攻击+25' '无' '无' '无' '无'");
    const InheritData data = InheritData::read(preview);
    ASSERT_FALSE(preview.overran());
    EXPECT_EQ(data.enhanceLevel, 5);
    EXPECT_EQ(data.refineLevel, 3);
    EXPECT_EQ(data.washed[0], "攻击+25");
    EXPECT_EQ(data.washed[4], "无");

    // Kind 02 carries no preview, so the reader must leave the level at 0 and not read past the
    // single byte.
    BuffPacket other = packet("02");
    EXPECT_EQ(InheritData::read(other).enhanceLevel, 0);
    EXPECT_FALSE(other.overran());
}

TEST(EnhancementRepliesTest, ADetailCutShortShowsAsOverrun) {
    // The readers return different types, so captureless lambdas give them one signature. The
    // record is dropped, as only the packet's overrun state counts.
    struct Cut {
        std::string_view written;
        void (*read)(BuffPacket&);
    };
    // The cuts fall inside the four-byte cost, before the stone's icon, ahead of the material
    // count, and after the first of five wash lines or inherited texts.
    const std::vector<Cut> cuts{
        {"01 0007 0008 0000", [](BuffPacket& in) { LevelUpData::read(in); }},
        {"01 5c '青锋剑精练2级' 02 0000 00001771", [](BuffPacket& in) { RefineData::read(in); }},
        {"01 00000385 0066 '上品青锋剑' 03", [](BuffPacket& in) { SynthesisData::read(in); }},
        {"01 01 000007d0 01 04 '攻击+25'", [](BuffPacket& in) { BaptizeData::read(in); }},
        {"01 05 03 '攻击+25'", [](BuffPacket& in) { InheritData::read(in); }},
    };
    for (const Cut& cut : cuts) {
        BuffPacket in = packet(cut.written);
        cut.read(in);
        EXPECT_TRUE(in.overran()) << cut.written;
    }
}

}  // namespace
}  // namespace nimbo
