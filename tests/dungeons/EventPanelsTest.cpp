/*
 * Tests the reward panel and the score box by themselves, without an event game around them.
 * Rewards are read from packet bytes as a reply would bring them, then shown on a bare holder node
 * whose children tell whether the panel is still there.
 */
#include <gmock/gmock.h>

#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "dungeons/events/EventPanels.h"
#include "support/game/GoodsFields.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EventPanelsTest : public StandInWorldTest {
protected:
    void SetUp() override {
        StandInWorldTest::SetUp();
        // A plain node in the world serves as the parent, so that an empty child list later proves
        // the panel gone.
        holder = world().add(make<Node>(), {.z = 50});
    }

    /// Reads them as the reply to a score brings them.
    static EventRewards rewards(const Fields& fields) {
        BuffPacket packet(msg::giftBubbleEnd, bytesOf(fields.bytes()));
        return EventRewards::read(packet);
    }

    Node* holder = nullptr;
};

TEST_F(EventPanelsTest, TheRewardsFillTheFirstOfTenCellsAskForTheirDetailsAndLeaveOnce) {
    const EventRewards won =
        rewards(Fields()
                    .i8(2)
                    .add(goodsFields({.id = 501, .icon = 380}, goodsLayouts::brief))
                    .add(goodsFields({.id = 903, .name = "幽影披风", .icon = 340, .quality = 3}, goodsLayouts::brief)));
    ASSERT_EQ(won.goods.size(), 2u);
    EXPECT_EQ(won.goods[1].icon, 340);
    EXPECT_EQ(won.goods[1].quality, 3);

    int leaves = 0;
    // The callback counts into a local variable by reference, so `leaves` is declared before the
    // panel and outlives its use.
    auto* panel = make<EventRewardPanel>(won, 35, [&leaves] { ++leaves; });
    showEventPanel(*holder, panel);
    EXPECT_TRUE(showsText("得分: 35"));
    EXPECT_TRUE(showsPicture("props/380"));
    // With two goods won, the last cell still exists: empty cells are built too.
    EXPECT_NE(panel->cell(EventRewardPanel::cellCount - 1), nullptr);
    screenshot("event-rewards");

    tap(panel->cell(1));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11378&4&0&903&0")));
    GameGc::disappear();
    tap(panel->cell(2));
    EXPECT_THAT(takeSent(), IsEmpty()) << "an empty cell asks for nothing";

    // The point is worked out before the first tap, because that tap removes the panel and its
    // button. The second tap then hits the same spot, and the count must stay at 1.
    const Point leave = worldBoundsOf(panel->leaveButton()).center();
    tap(leave);
    tap(leave);
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(holder->children().empty());
}

TEST_F(EventPanelsTest, TheScoreBoxCountsMinutesAndSecondsDownToTheEndAndShowsNoScoreBelowZero) {
    auto* box = holder->add(make<EventScoreBox>());
    box->showTime(120);
    EXPECT_EQ(textOf(&box->timeLabel()), "时间 2:00");
    box->showTime(59);
    EXPECT_EQ(textOf(&box->timeLabel()), "时间 0:59");
    // At zero the closing words replace the clock, so 0:00 is not shown. A score of -5 is shown as
    // 0.
    box->showTime(0);
    EXPECT_EQ(textOf(&box->timeLabel()), "游戏结束!");
    box->showScore(-5);
    EXPECT_EQ(textOf(&box->scoreLabel()), "分数: 0");
}

}  // namespace
}  // namespace nimbo
