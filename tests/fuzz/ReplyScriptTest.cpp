#include <gtest/gtest.h>

#include "core/wire/MessageIds.h"
#include "fuzz/support/Town.h"

// How the windows' target reads an input: the kick-out, which costs the search the way back into the town, is
// honoured in some inputs only, and in the same ones at every reading, while the replies beside it always stay.

namespace nimbo::fuzz {
namespace {

bool holdsKickOut(const ReplyScript& script) {
    return std::ranges::any_of(script.steps, [](const auto& step) { return step.reply.id == msg::kickOut; });
}

TEST(ReplyScript, HonoursAKickOutInSomeInputsTheSameAtEveryReading) {
    int honoured = 0;
    for (int variant = 0; variant < 64; ++variant) {
        const ReplyScript written{
            .row = -1,
            .steps = {{.reply = {.id = msg::kickOut, .payload = std::string("\0\x02", 2) + static_cast<char>(variant)}},
                      {.reply = {.id = 1601, .payload = std::string("\0\0", 2)}}}};
        const std::vector<uint8_t> input = written.write();
        const ReplyScript read = ReplyScript::read(input);
        EXPECT_EQ(holdsKickOut(read), holdsKickOut(ReplyScript::read(input))) << "variant " << variant;
        ASSERT_FALSE(read.steps.empty()) << "variant " << variant;
        EXPECT_EQ(read.steps.back().reply.id, 1601) << "variant " << variant;
        EXPECT_EQ(read.steps.size(), holdsKickOut(read) ? 2u : 1u) << "variant " << variant;
        honoured += holdsKickOut(read) ? 1 : 0;
    }
    // One in eight, as the bytes fall: none would leave the kick-out unsearched, all would halve the search's speed.
    EXPECT_GT(honoured, 0);
    EXPECT_LT(honoured, 24);
}

}  // namespace
}  // namespace nimbo::fuzz
