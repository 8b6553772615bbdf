/*
 * Checks the wings replies against bytes written by hand, without opening a window. Each reader
 * takes its fields from the packet in order, and the packet is asked afterwards whether the reader
 * ran past its end. The last test leaves the wire and checks how a list of wings changes when one
 * pair is put on.
 */
#include "core/wire/BuffPacket.h"
#include "equipment/wings/WingsRecords.h"
#include "support/game/Messages.h"

namespace nimbo {
namespace {

// Builds a packet from a readable text, in which pairs of hex digits are bytes and quoted parts
// are strings. The number 1440 goes with every packet here, whichever record is read from it.
BuffPacket packet(std::string_view written) {
    return BuffPacket(1440, bytesOf(hex(written).bytes()));
}

TEST(WingsRepliesTest, TheStrengtheningListCarriesTheOwnedWingsAndTheStageOfTheirGrowth) {
    // Two wings, then the stage: life now and next, stage 3, 4 stars, 123.4 %, 3000 silver, its text and level 200,
    // which is a level all the same.
    BuffPacket reply = packet(
        "02 0001 '天使之翼' 0168 01 0002 '暗夜之翼' 0169 00"
        "00000258 00000320 03 04 04d2 00000bb8 '每次' c8");
    const WingsStrengthening view = WingsStrengthening::read(reply);
    ASSERT_FALSE(reply.overran());
    ASSERT_EQ(view.wings.size(), 2u);
    EXPECT_EQ(view.wings[0].id, 1);
    EXPECT_EQ(view.wings[0].name, "天使之翼");
    // 0168 is 360 in decimal. In the same way 0258 is 600, 0320 is 800 and 0bb8 is 3000.
    EXPECT_EQ(view.wings[0].icon, 360);
    EXPECT_EQ(view.wings[0].status, WingsStatus::inUse);
    EXPECT_EQ(view.wings[1].status, WingsStatus::owned);
    EXPECT_EQ(view.data.hpNow, 600);
    EXPECT_EQ(view.data.hpNext, 800);
    EXPECT_EQ(view.data.stage, 3);
    EXPECT_EQ(view.data.perfect, 4);
    EXPECT_EQ(view.data.exp, 1234);
    EXPECT_EQ(view.data.cost, 3000);
    EXPECT_EQ(view.data.costText, "每次");
    // The byte c8 is 200 when read without a sign. Read as a signed byte it would be -56.
    EXPECT_EQ(view.data.levelLimit, 200);
}

TEST(WingsRepliesTest, RepliesCutShortOverrunAndWholeOnesDoNot) {
    struct Case {
        std::string_view written;
        WingsStrengthening (*read)(BuffPacket&);
        bool whole;
    };
    const auto strengthening = [](BuffPacket& reply) { return WingsStrengthening::read(reply); };
    // Wraps the wings of the other record in a strengthening view, so that both readers fit the
    // one function pointer type in the table.
    const auto metamorphosis = [](BuffPacket& reply) {
        return WingsStrengthening{.wings = WingsMetamorphosis::read(reply).wings};
    };
    for (const Case& each : {
             // A list of no wings is whole as long as its stage follows. The second case lacks the
             // cost text and the level, the third announces two wings and holds one, and the last
             // ends right after the id of its second wings.
             Case{"00 00000000 00000000 00 00 0000 00000000 '' 00", strengthening, true},
             Case{"01 0001 '翼' 0168 01 00000000 00000000 00 00 0000 00000000", strengthening, false},
             Case{"02 0001 '翼' 0168 01", strengthening, false},
             Case{"01 0003 '火凤之翼' 016a 02 012c", metamorphosis, true},
             Case{"02 0003 '火凤之翼' 016a 02 012c 0004", metamorphosis, false},
         }) {
        BuffPacket reply = packet(each.written);
        const WingsStrengthening read = each.read(reply);
        EXPECT_EQ(!reply.overran(), each.whole) << each.written;
        // The first case is whole but empty, so there is no first row to look at. The other whole
        // case has the price 012c, which is 300.
        if (each.whole && !read.wings.empty()) {
            EXPECT_EQ(read.wings[0].price, 300) << each.written;
        }
    }
}

TEST(WingsRepliesTest, AStrengtheningNamesItsWingsOnlyWhenItSucceeded) {
    BuffPacket done = packet("01 0002");
    EXPECT_EQ(WingsStrengthenResult::read(done).wingsId, 2);
    EXPECT_FALSE(done.overran());

    // After a result of 0 the record ends. A reader that went on to an id would overrun here.
    BuffPacket failed = packet("00");
    const WingsStrengthenResult refused = WingsStrengthenResult::read(failed);
    EXPECT_EQ(refused.result, 0);
    EXPECT_FALSE(refused.wingsId);
    EXPECT_FALSE(failed.overran());

    BuffPacket worn = packet("0004");
    EXPECT_EQ(WingsPutOn::read(worn).wingsId, 4);
}

TEST(WingsRepliesTest, PuttingOnMarksTheWingsOfTheIdAndThePressedRowAndFreesTheOneWornBefore) {
    using enum WingsStatus;
    struct Case {
        int32_t id;
        int row;
        std::vector<WingsStatus> after;
        std::vector<int> worn;
    };
    // Every case starts from wings 1 in use, 2 owned and 3 inactive, and a row of -1 means that
    // none was pressed. With id 2 the first row falls back to owned, the second comes into use,
    // and the result lists the row now worn, {1}. In the last case nothing matches, yet the worn
    // wings are freed all the same and the result is empty.
    for (const Case& each : {
             Case{2, -1, {owned, inUse, inactive}, {1}},
             Case{3, -1, {owned, owned, inUse}, {2}},
             Case{9, 2, {owned, owned, inUse}, {2}},     // an id that no row has: the pressed row
             Case{1, 2, {inUse, owned, inUse}, {0, 2}},  // both
             Case{9, -1, {owned, owned, inactive}, {}},
         }) {
        // Built anew for each case, because the call changes the statuses in place.
        std::vector<WingsInfo> wings{
            {.id = 1, .status = inUse}, {.id = 2, .status = owned}, {.id = 3, .status = inactive}};
        EXPECT_EQ(putOn(wings, each.id, each.row), each.worn) << each.id << " " << each.row;
        for (size_t index = 0; index < wings.size(); ++index) {
            EXPECT_EQ(wings[index].status, each.after[index]) << each.id << " " << each.row << " row " << index;
        }
    }
}

}  // namespace
}  // namespace nimbo
