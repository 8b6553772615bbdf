/*
 * Registers reply handlers on the world, and builds the action for a reply cut short, whose
 * follow-up may be empty.
 */
#include "world/WorldConcern.h"

#include "widgets/popup/GameGc.h"
#include "world/GameWorld.h"

namespace nimbo {

void WorldConcern::onReply(MessageId id, ReplyHandler handler) {
    listenForReply(world_, id, std::move(handler));
}

std::function<void()> WorldConcern::cutShort(MessageId id, std::function<void()> then) {
    return [id, then = std::move(then)] {
        GameGc::disappear(id);
        if (then) then();
    };
}

}  // namespace nimbo
