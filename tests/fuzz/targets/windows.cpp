#include <cstdlib>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/net/GameNetEngine.h"
#include "core/wire/BuffPacket.h"
#include "fuzz/support/Target.h"
#include "fuzz/support/Town.h"

// Replies to a window of the town: the input picks a window row, which opens as the game opens it, then replies go
// through the link and the dispatcher with a frame of logic after each, to that window, to the world's handlers and to
// whatever else listens; a frame is drawn where the input asks for one.

namespace nimbo::fuzz {
namespace {

/// The faults that `scripts/fuzz --seeded` plants in the windows, so that a run shows that the search finds such a
/// fault within its time: NIMBO_FUZZ_SEEDED_FAULT names one. Without it there is none.
enum class Seeded { none, overread, staleHandler };

Seeded seeded() {
    static const Seeded fault = [] {
        const char* name = std::getenv("NIMBO_FUZZ_SEEDED_FAULT");
        const std::string_view wanted = name ? name : "";
        return wanted == "overread"        ? Seeded::overread
               : wanted == "stale-handler" ? Seeded::staleHandler
                                           : Seeded::none;
    }();
    return fault;
}

/// A list of records kept as it came and read with its bound one byte short: a count, then that many records of two
/// bytes, the last of which may lie half past the reply.
void readOnePastTheRecord(BuffPacket& packet) {
    const ByteView payload = packet.readable();
    if (payload.empty()) return;
    const std::vector<uint8_t> records(payload.begin(), payload.end());
    volatile unsigned sum = 0;
    for (size_t record = 0, at = 1; record < records[0] && at < records.size(); ++record, at += 2) {
        sum = sum + records[at] + records[at + 1];
    }
}

/// Plants the fault in the window that the input opened, on the first reply that it is sent when it opens.
void plant(const WindowRow& row, WorldWindow& window) {
    if (row.samples.empty()) return;
    const auto id = static_cast<MessageId>(row.samples.front().id);
    if (seeded() == Seeded::overread) {
        listenForReply(window, id, readOnePastTheRecord, ReplyClaim::overEarlier);
    } else if (seeded() == Seeded::staleHandler) {
        // A handler that the window never takes back, holding the window by a plain pointer.
        static std::vector<Subscription> forgotten;
        forgotten.push_back(GameNetEngine::getInstance().subscribe(
            id, [&window](BuffPacket&) { std::ignore = window.tag(); }, ReplyClaim::overEarlier));
    }
}

const Registered windows(
    "windows",
    [](std::span<const uint8_t> input) {
        const ReplyScript script = ReplyScript::read(input);
        Town& town = Town::get();
        if (script.row >= 0) {
            const WindowRow& row = windowRows()[static_cast<size_t>(script.row)];
            WorldWindow* window = openRow(row);
            if (window && seeded() != Seeded::none) plant(row, *window);
            town.logic();
        }
        for (const ReplyScript::Step& step : script.steps) {
            town.hand(step.reply);
            if (step.drawn) {
                town.frame();
            } else if (!step.sameFrame) {
                town.logic();
            }
        }
        if (Town::drawEveryInput) town.frame();
        town.tidy();
    },
    [] {
        // The texture pages are searched in the other targets; here they would take half the time of each input.
        Town::sharedPages = false;
        Town::knownIds();
    });

}  // namespace
}  // namespace nimbo::fuzz
