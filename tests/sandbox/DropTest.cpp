#include <optional>

#include <gtest/gtest.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/World.h"

namespace sandbox {
namespace {

/// The cell of the chest that a fallen monster leaves, as the gathering's record gives it; none before it falls.
std::optional<int> chestCell(const std::vector<Reply>& replies) {
    for (const Reply& reply : replies) {
        if (reply.id != 1229) continue;
        FieldReader in(reply.payload);
        in.i8();
        in.i16();
        in.i16();
        in.i16();
        if (in.str() == "宝箱") return in.i16();
    }
    return std::nullopt;
}

// A fallen monster's chest lies two cells toward the player, clear of the spot where the monster stands up again,
// whose body and word would lie over the chest and its name.
TEST(SandboxDrop, AFallenMonstersChestLiesTwoCellsTowardThePlayer) {
    struct Case {
        int32_t monster;
        int monsterCol;
        int playerCol;
        int chestCol;
    };
    for (const Case test : {Case{0, 5, 2, 3}, Case{1, 12, 15, 14}}) {
        Server server;
        Session& session = server.session("a");
        session.answer({{1202, Fields().str("a").bytes()}});
        session.answer({{1220, Fields().i32(fieldMap).i8(-1).bytes()}});
        session.answer({{1221, Fields().i8(0).i32(fieldMap).bytes()}});
        session.answer({{1236, Fields().i16(pixelOf(test.playerCol)).i16(pixelOf(13)).bytes()}});
        std::optional<int> chest;
        for (int blow = 0; blow < 100 && !chest; ++blow) {
            chest = chestCell(session.answer({{1300, Fields().i8(2).i32(test.monster).bytes()}}));
        }
        ASSERT_TRUE(chest) << "monster " << test.monster << " falls and leaves a chest";
        const int cols = columnsOf(fieldMap);
        EXPECT_EQ(*chest % cols, test.chestCol) << "monster " << test.monster << " at column " << test.monsterCol;
        EXPECT_EQ(*chest / cols, 13);
    }
}

}  // namespace
}  // namespace sandbox
