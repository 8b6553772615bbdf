/*
 * Feeds the world boss display with ranking entries and fight results and checks its four lines,
 * its awards and the commands it sends. Entries arrive one at a time and update the lines in
 * place, whereas a result puts up a panel under resultTag, so the tests fetch that panel again
 * after a push. The last fixture runs the same display on a pack with one picture left out.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "dungeons/worldboss/GameWorldBoss.h"
#include "support/engine/PackCopy.h"
#include "support/game/GoodsFields.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CellGrid.h"
#include "world/WorldLayers.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Fields result(int awards) {
    Fields fields = Fields().i32(53000).i32(2).i32(8000).i8(awards);
    for (int index = 0; index < awards; ++index) {
        // Consecutive ids let a command tell which cell was tapped: cell 1 holds 701.
        writeGoods(fields, {.id = 700 + index, .name = "龙鳞", .icon = 445, .quality = 3, .frame = 9},
                   goodsLayouts::briefFrameFirst);
    }
    return fields;
}

class WorldBossTest : public StandInWorldTest {
protected:
    void SetUp() override {
        StandInWorldTest::SetUp();
        boss = addToWorld(make<GameWorldBoss>(), WorldChild::instanceHud);
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> texts;
        // Reads the own line and then the ranks by consecutive tags, both ends included, which
        // gives the order of the expected lists.
        for (int tag = GameWorldBoss::ownLine; tag <= GameWorldBoss::ranks; ++tag)
            texts.push_back(textOf(&boss->line(tag)));
        return texts;
    }

    GameWorldBoss* boss = nullptr;
};

TEST_F(WorldBossTest, TheRankingTakesTheTopThreeAndTheOwnStanding) {
    EXPECT_THAT(lines(), ElementsAre("你的伤害：0.00%    未上榜", "1、暂无      0.00%", "2、暂无      0.00%",
                                     "3、暂无      0.00%"));
    // Shares come in tenths of a percent: 1234 reads as 123.40%, with no cap at 100, and 15 as
    // 1.50%. An empty name marks the own role, and rank 0 then means not ranked.
    push(msg::worldBossRank, Fields().i8(1).str("剑圣").i16(1234));
    push(msg::worldBossRank, Fields().i8(0).str("").i16(15));
    EXPECT_THAT(lines(), ElementsAre("你的伤害：1.50%    未上榜", "1、剑圣      123.40%", "2、暂无      0.00%",
                                     "3、暂无      0.00%"));
    // The own role's rank joins the lines, under his own name.
    push(msg::worldBossRank, Fields().i8(2).str("").i16(310));
    EXPECT_THAT(lines(), ElementsAre("你的伤害：31.00%    2", "1、剑圣      123.40%", "2、云游      31.00%",
                                     "3、暂无      0.00%"));
    screenshot("world-boss-ranking");

    // Ranks without a line, a named rank 0 and a cut entry change nothing.
    push(msg::worldBossRank, Fields().i8(5).str("").i16(20));
    push(msg::worldBossRank, Fields().i8(4).str("铁拳").i16(20));
    push(msg::worldBossRank, Fields().i8(0).str("铁拳").i16(20));
    push(msg::worldBossRank, Fields().i8(-1).str("铁拳").i16(20));
    push(msg::worldBossRank, Fields().i8(3).str("铁拳"));
    EXPECT_THAT(lines(), ElementsAre("你的伤害：2.00%    5", "1、剑圣      123.40%", "2、云游      31.00%",
                                     "3、暂无      0.00%"));
}

TEST_F(WorldBossTest, TheResultClosesTheWindowsShowsFourAwardsAskedAboutAndLeavesOnce) {
    gotoInstanceGold();
    push(msg::worldBossResult, result(6));
    EXPECT_FALSE(isWindowOpen(WindowId::instanceGold));
    auto* shown = boss->childAs<GameWorldBossExt>(GameWorldBoss::resultTag);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getAwardVtr().size(), 6u);
    EXPECT_EQ(shown->getAwardVtr()[0].quality, 3) << "the variant comes first";
    // All six awards stay in the data, but the number of cells is fixed, so the last ones get no
    // cell.
    EXPECT_EQ(shown->awards()->cellCount(), GameWorldBossExt::awardCells);
    EXPECT_TRUE(showsText("53000"));
    EXPECT_TRUE(showsText("8000"));
    EXPECT_TRUE(showsPicture("props/445"));

    push(msg::worldBossResult, result(0));
    shown = boss->childAs<GameWorldBossExt>(GameWorldBoss::resultTag);
    ASSERT_NE(shown, nullptr);
    EXPECT_THAT(shown->getAwardVtr(), IsEmpty());
    tap(shown->awards()->cell(0));
    EXPECT_THAT(takeSent(), IsEmpty()) << "an empty cell asks for nothing";

    push(msg::worldBossResult, result(2));
    shown = boss->childAs<GameWorldBossExt>(GameWorldBoss::resultTag);
    screenshot("world-boss-result");
    tap(shown->awards()->cell(1));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11378&4&0&701&0")));
    GameGc::disappear();

    // The point is taken beforehand because the first tap removes the panel with its button; the
    // second tap lands on the same spot and must not send the command again.
    const Point leave = worldBoundsOf(shown->leaveButton()).center();
    tap(leave);
    tap(leave);
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11705&1&0")));
    EXPECT_EQ(boss->child(GameWorldBoss::resultTag), nullptr);
}

/// A pack that has the result's plate but not the title on it.
class WorldBossWithoutTitleTest : public WorldBossTest {
protected:
    void configure(EngineSetup& setup) override { setup.resourceDirectory = pack().directory(); }

    // The local static makes the copy on first use and shares it between later calls. The
    // predicate is true for names to keep, so whatever begins with npic/npic_5492 is left out,
    // with any extension.
    static const PackCopy& pack() {
        static const PackCopy withoutTitle([](std::string_view name) { return !name.starts_with("npic/npic_5492"); });
        return withoutTitle;
    }
};

TEST_F(WorldBossWithoutTitleTest, TheResultStandsWithoutItsTitle) {
    // The gap is announced before the push that makes the display look for the picture.
    expectMissing("npic_5492");
    push(msg::worldBossResult, result(2));
    auto* shown = boss->childAs<GameWorldBossExt>(GameWorldBoss::resultTag);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(showsPicture("npic/npic_1060", shown)) << "the plate is there";
    ASSERT_NE(shown->leaveButton(), nullptr);
    tap(shown->leaveButton());
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11705&1&0")));
}

}  // namespace
}  // namespace nimbo
