#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/data/GameData.h"
#include "hud/FeatureIcons.h"
#include "sandbox/server/Fields.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/World.h"
#include "support/soak/Soak.h"
#include "widgets/popup/PopUpDialog.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

/// Two minutes of the long soak's play, under the sanitizers, on one core: a round to fill the caches, then as many as
/// the time takes, after each of which every window, the fight in the field and the lost link have left the counts of
/// nodes, textures, reply handlers and timers as they found them.
TEST_F(Soak, TwoMinutesOfPlayLeaveNothingBehindAnyWindow) {
    play(std::chrono::minutes(2), [](const Minute& minute) { fmt::print("{}\n", minute.text()); },
         {.pause = 0.5f, .fight = 5, .drawEvery = 6, .press = 0.1f, .rounds = 2});
    ASSERT_FALSE(HasFatalFailure());
    fmt::print("rounds: {}\n", rounds());
    EXPECT_GE(rounds(), 2) << "a second round compares its counts with the first";
    EXPECT_EQ(outlived().size(), 0u) << fmt::format("{}", fmt::join(outlived(), "\n"));
    EXPECT_EQ(stumbles().size(), 0u) << fmt::format("{}", fmt::join(stumbles(), "\n"));
}

/// A question that the server asks as the answer to a press may come up after the window that pressed has gone, as a
/// slow link brings it: the next step answers it first, and its taps reach what it taps rather than the question,
/// which would take every one of them.
TEST_F(Soak, AQuestionLeftOverTheTownIsAnsweredBeforeTheNextStepTaps) {
    ASSERT_NO_FATAL_FAILURE(enterTheTownAtLevel(60));
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    // As the guild's button of leaving is answered: the question names the command and its argument.
    constexpr int question = 1602;
    constexpr int16_t leaveTheGuild = 1838;
    withSession([](sandbox::Session& session) {
        session.push(question, sandbox::Fields().i8(0).i16(leaveTheGuild).str("1").i8(1).str("确定要退出公会吗？"));
    });
    ASSERT_TRUE(appears("确定要退出公会吗？"));
    visitAt(feature::ranking, {.pause = 0.5f, .press = 0.1f});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(stumbles().size(), 0u) << fmt::format("{}", fmt::join(stumbles(), "\n"));
    EXPECT_EQ(findNode<PopUpDialog>(), nullptr) << fmt::format("{}", fmt::join(shownTexts(), " "));
    const sandbox::MapLayout town = layoutOf(sandbox::townMap);
    ASSERT_NO_FATAL_FAILURE(takeExit(town.exits.front(), town.cols));
    EXPECT_TRUE(standsOn(sandbox::fieldMap, 30));
}

/// The daily activities send the role out to the field, and the soak walks him back. The players about the town come
/// a moment after its map stands: the visit ends with them there, so that the next step does not count them as what
/// it left behind.
TEST_F(Soak, AVisitThatSendsTheRoleOutEndsWithTheTownsPeopleBack) {
    ASSERT_NO_FATAL_FAILURE(enterTheTownAtLevel(60));
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    const auto othersAbout = [] {
        const GameSpriteManage* sprites = GameData::getInstance().getManage();
        const Node* layer = sprites ? sprites->child(GameSpriteManage::otherPlayerLayer) : nullptr;
        return layer ? layer->children().size() : 0;
    };
    const size_t before = othersAbout();
    ASSERT_GT(before, 0u) << "the town has its passers-by";
    visitAt(feature::daily, {.pause = 0.5f, .press = 0.1f});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(stumbles().size(), 0u) << fmt::format("{}", fmt::join(stumbles(), "\n"));
    EXPECT_TRUE(standsOn(sandbox::townMap, 0));
    EXPECT_EQ(othersAbout(), before);
}

}  // namespace
}  // namespace nimbo
