#include "fuzz/support/Target.h"
#include "fuzz/support/Town.h"

// Replies to a window of the town: the input picks a window row, which opens as the game opens it, then replies go
// through the link and the dispatcher with a frame drawn after each, to that window, to the world's handlers and to
// whatever else listens.

namespace nimbo::fuzz {
namespace {

const Registered windows(
    "windows",
    [](std::span<const uint8_t> input) {
        const ReplyScript script = ReplyScript::read(input);
        Town& town = Town::get();
        if (script.row >= 0) {
            openRow(windowRows()[static_cast<size_t>(script.row)]);
            town.frame();
        }
        for (const ReplyScript::Step& step : script.steps) {
            town.hand(step.reply);
            if (!step.sameFrame) town.frame();
        }
        town.frame();
        town.tidy();
    },
    [] {
        // The texture pages are searched in the other targets; here they would take half the time of each input.
        Town::sharedPages = false;
        Town::knownIds();
    });

}  // namespace
}  // namespace nimbo::fuzz
