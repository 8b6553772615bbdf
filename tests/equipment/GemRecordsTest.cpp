/*
 * Checks the readers of the gem replies byte by byte, without a window: a payload is built with
 * Fields, wrapped in a packet and handed to a record's read(). The order and width of the fields
 * are what is under test, so a changed layout has to change in the helpers too. overran() tells
 * whether a reader asked for more than the payload held, which shows a wrong layout in a whole
 * packet and is the wanted outcome in a shortened one. The last test turns to the table that says
 * which gem kinds an equipment part takes.
 */
#include "core/wire/BuffPacket.h"
#include "equipment/gems/GemRecords.h"
#include "equipment/gems/GemSockets.h"
#include "support/game/Messages.h"

namespace nimbo {
namespace {

// The message id is 0 because the readers are called directly and nothing here is dispatched by
// id.
BuffPacket packetOf(std::string_view bytes) {
    return BuffPacket(0, bytesOf(bytes));
}
BuffPacket packetOf(const Fields& fields) {
    return packetOf(std::string_view(fields.bytes()));
}

// A gem entry is one byte longer than an equipment entry: the gem kind stands just before the
// 16-bit effect id and the closing text.
Fields gem(int32_t id, int count, int gemKind) {
    return Fields().i32(id).str("红宝石").i16(2).i16(count).i16(400).i16(0).i8(0).i8(2).i8(3).i8(gemKind).i16(0).str(
        "攻击+5");
}

// The meaning of the last two bytes depends on the reply they stand in; the test of the materials
// shows both readings.
Fields material(int first, int count) {
    return Fields().i32(6501).i16(430).str("净化符").i8(first).i8(count);
}

// The leading 0 announces lists, and three follow with a count each: one worn piece, none in the
// bag, one gem. The sword's entry lacks the gem kind byte that the ruby's has, so reading either
// with the other's layout would shift what comes after.
TEST(GemReplies, EntriesReadTheirOwnLayoutsIntoOpenCells) {
    BuffPacket packet = packetOf(Fields()
                                     .i8(0)
                                     .i8(1)
                                     .i32(0x80000001)
                                     .str("青锋剑")
                                     .i16(0xfff0)
                                     .i16(3)
                                     .i16(101)
                                     .i16(11)
                                     .i8(0xff)
                                     .i8(1)
                                     .i8(2)
                                     .i16(7)
                                     .str("<html>")
                                     .i8(0)
                                     .i8(1)
                                     .add(gem(6022, 12, 4)));
    const InlayData data = InlayData::read(packet);
    // Stops here on an overrun, since the values checked below would then not come from the
    // payload.
    ASSERT_FALSE(packet.overran());
    ASSERT_EQ(data.worn.size(), 1u);
    const CharmGoods& sword = data.worn[0];
    EXPECT_EQ(sword.name, "青锋剑");
    EXPECT_EQ(sword.kind, 11);
    EXPECT_EQ(sword.effectId, 7);
    EXPECT_EQ(sword.synopsis, "<html>");
    EXPECT_EQ(sword.cellState, CellState::open);
    EXPECT_FALSE(sword.isEmpty);
    EXPECT_EQ(sword.gemKind, 0) << "equipment has none";
    EXPECT_TRUE(data.inBag.empty());
    ASSERT_EQ(data.gems.size(), 1u);
    EXPECT_EQ(data.gems[0].gemKind, 4);
    EXPECT_EQ(data.gems[0].count, 12);
}

// The leading 1 announces the holes of a piece, and the 3 counts empty ones too. The second hole
// is four zero bytes and nothing more: a reader that went on to a name there would eat into the
// third hole, and its name would come out wrong.
TEST(GemReplies, HolesReadEveryEntryAndAnEmptyOneCarriesOnlyItsId) {
    BuffPacket packet = packetOf(Fields()
                                     .i8(1)
                                     .i8(3)
                                     .i32(6022)
                                     .str("红宝石")
                                     .i16(400)
                                     .i8(2)
                                     .i8(3)
                                     .i16(0)
                                     .i32(99)
                                     .i32(0)
                                     .i32(6023)
                                     .str("2级红宝石")
                                     .i16(400)
                                     .i8(3)
                                     .i8(4)
                                     .i16(0)
                                     .i32(1));
    const InlayData data = InlayData::read(packet);
    ASSERT_FALSE(packet.overran());
    ASSERT_EQ(data.holes.size(), 3u);
    EXPECT_EQ(data.holes[0]->inlayValue, 99);
    // An empty hole keeps its place in the vector, so index 2 is still the third hole.
    EXPECT_FALSE(data.holes[1]);
    EXPECT_EQ(data.holes[2]->name, "2级红宝石");
}

// In "1421" the leading value is 1, so position 0 is short and position 1 is enough, whatever the
// 5 says; in "1428" it is 0, and position 0 is enough already. In "1425" the bytes are what is
// needed and what is held: 1 held of 1 is enough, 1 held of 2 is not.
TEST(GemReplies, MaterialsAreEnoughByTheirOwnRuleInEachReply) {
    struct Case {
        const char* name;
        std::vector<bool> enough;
        // A plain function pointer: the lambdas below convert to it as long as they capture
        // nothing.
        std::vector<bool> (*read)(BuffPacket&);
        Fields payload;
    };
    const auto ofSynthesis = [](BuffPacket& packet) {
        std::vector<bool> enough;
        for (const CharmGoods& goods : GemSynthesisData::read(packet).materials) enough.push_back(goods.isEnough);
        return enough;
    };
    const auto ofPurify = [](BuffPacket& packet) {
        std::vector<bool> enough;
        for (const CharmGoods& goods : PurifyData::read(packet).materials) enough.push_back(goods.isEnough);
        return enough;
    };
    const auto ofPure = [](BuffPacket& packet) {
        std::vector<bool> enough;
        for (const CharmGoods& goods : PureSynthesisData::read(packet).materials) enough.push_back(goods.isEnough);
        return enough;
    };
    // Serves the three replies alike. After the materials the synthesis reply goes on with a
    // 32-bit cost, while the other two end there.
    const Fields product = Fields().i32(0).i16(401).str("2级红宝石").i8(3).i8(4).i16(0);
    for (const Case& each : {
             // From the position that the leading value names on.
             Case{"1421",
                  {false, true},
                  ofSynthesis,
                  Fields().i8(1).add(product).i8(2).add(material(1, 5)).add(material(1, 5)).i32(3000)},
             Case{"1428", {true}, ofPure, Fields().i8(1).add(product).i8(1).add(material(0, 5))},
             // What is held against what is needed.
             Case{"1425",
                  {true, false},
                  ofPurify,
                  Fields().i8(1).add(product).i8(2).add(material(1, 1)).add(material(2, 1))},
         }) {
        BuffPacket packet = packetOf(each.payload);
        EXPECT_EQ(each.read(packet), each.enough) << each.name;
        EXPECT_FALSE(packet.overran()) << each.name;
    }
}

// The purify reply holds the offered gems and then two groups, which are joined into others: 1 + 2
// = 3 entries. luckyIndex is the size of the first group, 1, and so the place where the second
// begins.
TEST(GemReplies, ListsReadTheirCountsAndTheSecondPurificationGroupStartsAfterTheFirst) {
    BuffPacket purify = packetOf(
        Fields().i8(0).i8(1).add(gem(1, 5, 1)).i8(1).add(gem(2, 5, 1)).i8(2).add(gem(3, 5, 2)).add(gem(4, 5, 3)));
    const PurifyData data = PurifyData::read(purify);
    EXPECT_EQ(data.offered.size(), 1u);
    EXPECT_EQ(data.others.size(), 3u);
    EXPECT_EQ(data.luckyIndex, 1);

    // The first byte is the success flag; when it is 1, a count and the gems follow.
    BuffPacket removal = packetOf(Fields().i8(1).i8(2).add(gem(1, 5, 1)).add(gem(2, 1, 1)));
    EXPECT_EQ(RemovalResult::read(removal).gems.size(), 2u);
    BuffPacket refused = packetOf(Fields().i8(0));
    const RemovalResult nothing = RemovalResult::read(refused);
    EXPECT_FALSE(nothing.success);
    EXPECT_FALSE(refused.overran()) << "a refusal carries no list";
}

// Tries the payload at lengths from one byte up to one short of the whole, and none may pass as
// complete. With no materials the last four bytes are the cost, so a record cut inside its final
// field is covered too.
TEST(GemReplies, ARecordCutShortOverrunsItsPacket) {
    const Fields whole =
        Fields().i8(1).add(Fields().i32(0).i16(401).str("2级红宝石").i8(3).i8(4).i16(0)).i8(0).i32(3000);
    const std::string bytes = whole.bytes();
    for (size_t cut = 1; cut < bytes.size(); ++cut) {
        BuffPacket packet = packetOf(std::string_view(bytes).substr(0, cut));
        // The record itself is of no interest; the read has to come back from a short packet so
        // that overran() can be asked.
        GemSynthesisData::read(packet);
        EXPECT_TRUE(packet.overran()) << cut;
    }
}

// Rows count from part 11: part 11 uses row 0 with kinds 1 and 4, part 12 uses row 1 with kind 2.
// Parts 10 and 13 fall off either end of the two rows and take nothing.
TEST(GemSockets, APartTakesTheKindsOfItsRowAndAPartWithoutARowTakesNone) {
    const GemSockets sockets(parsePropertyList(R"(<plist version="1.0"><array>
        <array><string>1</string><string>4</string></array>
        <array><string>2</string></array>
        </array></plist>)"));
    EXPECT_TRUE(sockets.fits(11, 1));
    EXPECT_TRUE(sockets.fits(11, 4));
    EXPECT_FALSE(sockets.fits(11, 2));
    EXPECT_TRUE(sockets.fits(12, 2));
    EXPECT_FALSE(sockets.fits(13, 2)) << "past the table";
    EXPECT_FALSE(sockets.fits(10, 1)) << "before it";

    // Of the two gems kind 4 fits part 11 and kind 2 does not. The first has isEquip set here and
    // cleared in the result, so usable() hands back altered copies and the source keeps its flag.
    std::vector<CharmGoods> gems(2);
    gems[0].gemKind = 4;
    gems[0].isEquip = true;
    gems[1].gemKind = 2;
    const std::vector<CharmGoods> usable = sockets.usable(gems, 11);
    ASSERT_EQ(usable.size(), 1u);
    EXPECT_EQ(usable[0].gemKind, 4);
    EXPECT_FALSE(usable[0].isEquip) << "a list copy";
}

}  // namespace
}  // namespace nimbo
