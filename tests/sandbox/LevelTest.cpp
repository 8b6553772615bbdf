#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int32_t playerId = 7;

/// The own player's figures as the world hears them (1228 of kind 0) and the sheet's attack (1206).
struct Figures {
    int level = 0;
    int32_t maxHp = 0;
    int32_t maxExp = 0;
    int32_t attack = 0;
};

Figures checkedInAt(int8_t level) {
    Server server;
    server.state<FirstLevel>().level = level;
    Session& session = server.session("a");
    session.state<Role>().playerId = playerId;
    Figures figures;
    for (const Reply& reply : session.answer({{1202, Fields().str("a").bytes()}, {1206}})) {
        FieldReader in(reply.payload);
        if (reply.id == 1228 && in.i8() == 0 && in.i32() == playerId) {
            figures.level = in.i8();
            in.i32();
            figures.maxHp = in.i32();
            in.i32();
            in.i32();
            in.i32();
            figures.maxExp = in.i32();
        } else if (reply.id == 1206) {
            // Id, name, level, career, title and rating; the gauges; the four trained values; then the attack.
            in.i32();
            in.str();
            in.i8();
            in.i8();
            in.str();
            for (int field = 0; field < 5; ++field) in.i32();
            for (int field = 0; field < 4; ++field) in.i16();
            in.i32();
            figures.attack = in.i32();
        }
    }
    return figures;
}

TEST(SandboxLevel, LifeAttackAndTheExperienceToTheNextLevelGrowWithTheLevel) {
    Figures previous;
    for (const int8_t level : {1, 4, 12, 60}) {
        const Figures figures = checkedInAt(level);
        EXPECT_EQ(figures.level, level);
        EXPECT_GT(figures.maxHp, previous.maxHp) << int{level};
        EXPECT_GT(figures.maxExp, previous.maxExp) << int{level};
        EXPECT_GT(figures.attack, previous.attack) << int{level};
        previous = figures;
    }
}

Request command(std::string_view text) {
    return {1101, Fields().str(text).bytes()};
}

/// The ids of what came, in order.
std::vector<int> idsOf(const std::vector<Reply>& replies) {
    std::vector<int> ids;
    for (const Reply& reply : replies) ids.push_back(reply.id);
    return ids;
}

TEST(SandboxSkills, ASkillRisesOnlyAtTheLevelThatItAsksAndTakesItsSilver) {
    Server server;
    server.state<FirstLevel>().level = 1;
    Session& session = server.session("a");
    session.answer({{1202, Fields().str("a").bytes()}});
    Character& character = session.state<Character>();
    const int32_t silver = character.money;
    // A new role learns the first sword skill in the first lesson, for 100 silver; its next level asks for level 2
    // and 200 silver.
    EXPECT_THAT(idsOf(session.answer({command("S:11270&0&0&0&1101")})), testing::Contains(1270));
    EXPECT_EQ(character.money, silver - 100);
    const auto raise = command("S:11271&0&0&0&1101");

    const auto refused = session.answer({raise});
    ASSERT_THAT(idsOf(refused), testing::ElementsAre(1102));
    FieldReader notice(refused.front().payload);
    EXPECT_EQ(notice.i16(), 1271) << "the wait is over";
    EXPECT_EQ(notice.str(), "角色等级不足");
    EXPECT_EQ(character.money, silver - 100);

    raiseLevel(session, 2);
    const auto raised = session.answer({raise});
    EXPECT_THAT(idsOf(raised), testing::Contains(1271));
    EXPECT_EQ(character.money, silver - 300);
    EXPECT_THAT(idsOf(session.answer({raise})), testing::ElementsAre(1102)) << "the old level is no longer known";

    // The second is learnt from level 3 for 100 silver.
    raiseLevel(session, 3);
    character.money = 50;
    const auto poor = session.answer({command("S:11270&0&0&0&1201")});
    ASSERT_THAT(idsOf(poor), testing::ElementsAre(1102));
    FieldReader lacking(poor.front().payload);
    EXPECT_EQ(lacking.i16(), 1270);
    EXPECT_EQ(lacking.str(), "银币不足");
}

}  // namespace
}  // namespace sandbox
