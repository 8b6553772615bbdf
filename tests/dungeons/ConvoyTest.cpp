/*
 * Tests the escort window: reading the terms from a packet, lighting the card of their quality,
 * the light that runs over the cards after later terms, and the start of the escort. Qualities
 * count from 1 and cards from 0, so quality 3 lights card 2. The first terms take effect at once;
 * those that follow start the run, and the texts change only after it has stopped. lightRun()
 * records the run frame by frame for comparison with a computed one.
 */
#include <gmock/gmock.h>

#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "dungeons/convoy/GameConvoy.h"
#include "support/game/GameTest.h"
#include "widgets/SkButton.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// In wire order: escorts left, quality, silver and repute, with one more 16-bit field at the end
// that the tests do not check.
Fields terms(int left, int quality, int silver, int repute) {
    return Fields().i8(left).i8(quality).i32(silver).i16(repute).i16(7);
}

TEST(MissionGuardMoneyTest, ReadsTheTermsAndKeepsTheQualityAmongTheFive) {
    struct Case {
        int8_t quality;
        int8_t kept;
    };
    // A quality outside 1 to 5 is moved to the nearer end: 0 and -2 become 1, 9 becomes 5. The
    // other fields are read unchanged.
    for (const Case& each : {Case{3, 3}, Case{1, 1}, Case{5, 5}, Case{0, 1}, Case{9, 5}, Case{-2, 1}}) {
        const std::string bytes = terms(2, each.quality, 5000, 20).bytes();
        BuffPacket packet(msg::escortView, bytesOf(bytes));
        const MissionGuardMoney read = MissionGuardMoney::read(packet);
        EXPECT_FALSE(packet.overran());
        EXPECT_EQ(read.quality, each.kept) << int{each.quality};
        EXPECT_EQ(read.postCount, 2);
        EXPECT_EQ(read.money, 5000);
        EXPECT_EQ(read.repute, 20);
    }
}

class ConvoyTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        convoy = openWindowAs<GameConvoy>(WindowId::convoy, {}, Opening::asPlayer);
        ASSERT_NE(convoy, nullptr);
        EXPECT_THAT(takeSent(), IsEmpty()) << "the window waits for the server";
    }

    /// The cards lit in turn over that many seconds, the one lit at the start first.
    std::vector<int> lightRun(float seconds) {
        std::vector<int> run{convoy->getPreviousIndex()};
        // Counts thirty frames to a second, so 4.5 seconds are 135 steps. Only changes are noted,
        // and two moves within one frame would be seen as one.
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            step();
            if (convoy->getPreviousIndex() != run.back()) run.push_back(convoy->getPreviousIndex());
        }
        return run;
    }

    GameConvoy* convoy = nullptr;
};

TEST_F(ConvoyTest, TheFirstTermsLightTheirCardAtOnce) {
    // What the window shows before any terms arrive: three escorts left and the first card lit.
    EXPECT_TRUE(showsText("(剩余护送次数:3)"));
    EXPECT_TRUE(convoy->lit(0));
    push(msg::escortView, terms(2, 3, 5000, 20));
    EXPECT_TRUE(convoy->lit(2));
    EXPECT_TRUE(showsText("(剩余护送次数:2)"));
    EXPECT_TRUE(showsText("当前品质:蓝品"));
    EXPECT_TRUE(showsText("5000银币"));
    EXPECT_TRUE(showsText("20声望"));
    EXPECT_TRUE(showsPicture("npic/npic_5353", convoy->card(2)));
    EXPECT_TRUE(showsPicture("npic/npic_5350", convoy->card(0)));
    EXPECT_EQ(convoy->getmTime(), 0) << "no light runs";
    wait(0.5f);
    screenshot("convoy");
}

TEST_F(ConvoyTest, ARefreshRunsTheLightOverTheCardsUntilItStopsOnTheNewQuality) {
    push(msg::escortView, terms(2, 3, 5000, 20));
    tap(convoy->button(GameConvoy::refresh));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11557&2001001&1")));
    EXPECT_EQ(awaitedReply(), msg::escortView);

    struct Case {
        int quality;
        const char* name;
    };
    for (const Case& each : {Case{5, "橙品"}, Case{1, "普通"}}) {
        // No refresh is tapped for the second case; new terms alone are enough to start the light
        // again.
        push(msg::escortView, terms(2, each.quality, 800 * each.quality, 4));
        EXPECT_EQ(awaitedReply(), std::nullopt);
        // Three full rounds of five and then on to the new card. Quality 5 takes 20 steps, the
        // last at 19 % 5 = 4; quality 1 takes 16, the last at 15 % 5 = 0.
        const int steps = each.quality + 15;
        std::vector<int> expected{convoy->getPreviousIndex()};
        for (int light = 0; light < steps; ++light) {
            // A step onto the card already lit is left out, because lightRun() cannot see it
            // either.
            if (light % 5 != expected.back()) expected.push_back(light % 5);
        }
        // The last step waits a second and a half, and the texts change as long after it.
        const std::vector<int> run = lightRun(4.5f);
        EXPECT_THAT(run, ElementsAreArray(expected)) << each.name;
        // The light has stopped by now, but the text must still show the old quality.
        EXPECT_FALSE(showsText(each.name == std::string("普通") ? "当前品质:普通" : "当前品质:橙品"));
        wait(3);
        EXPECT_TRUE(convoy->lit(each.quality - 1));
        EXPECT_TRUE(showsText(std::string("当前品质:") + each.name)) << each.name;
        EXPECT_TRUE(showsText(std::to_string(800 * each.quality) + "银币"));
    }
}

TEST_F(ConvoyTest, StartAcceptsTheEscortThenSetsOut) {
    push(msg::escortView, terms(2, 3, 5000, 20));
    tap(convoy->button(GameConvoy::start));
    // One tap sends both commands, the acceptance first. The wait is for the reply to the second,
    // 1582.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11552&0&2001001&1&0"), command("S:11582&0&2001001&1")));
    EXPECT_EQ(awaitedReply(), 1582);
    EXPECT_NE(findWindow(WindowId::convoy), nullptr) << "the window stays";
}

}  // namespace
}  // namespace nimbo
