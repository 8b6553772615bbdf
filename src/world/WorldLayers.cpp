/*
 * Finds and detaches the world's children by tag; a missing world layer or child comes out as
 * null, and removal then does nothing.
 */
#include "world/WorldLayers.h"

#include "core/data/GameData.h"

namespace nimbo {

Node* worldLayer() {
    const GameData& data = GameData::getInstance();
    return data.worldScreen ? data.getCurLayer() : nullptr;
}

Node* worldChild(WorldChild which) {
    const Node* world = worldLayer();
    return world ? world->child(static_cast<int>(which)) : nullptr;
}

void removeFromWorld(WorldChild which) {
    if (Node* node = worldChild(which)) node->detach();
}

}  // namespace nimbo
