#include "world/WorldConcern.h"

#include "world/GameWorld.h"

namespace nimbo {

void WorldConcern::onReply(MessageId id, ReplyHandler handler) {
    listenForReply(world_, id, std::move(handler));
}

}  // namespace nimbo
