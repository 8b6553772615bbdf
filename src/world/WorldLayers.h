#pragma once

#include "engine/scene/Node.h"

namespace nimbo {

/// The children of the world layer: each number is both the tag and the z order.
enum class WorldChild {
    backdrop = 0,
    map = 1,
    sprites = 2,
    foreground = 3,
    clouds = 4,
    hud = 5,
    instanceHud = 6,
    windows = 7,
    storyDialogue = 8,
    guide = 9,
    sevenDayGift = 10,
    npcDialogue = 11,
    effects = 12,
    textNotices = 14,
    /// The numbers of hits and gains: drawn with the instance HUD's z, over the HUD and under the windows; the instance
    /// HUD, added later, covers them.
    hitNumbers = 15,
    loading = 16,
    reconnect = 17,
    touchFilter = 18,
};

/// The tag under which an instance panel holds the panel of its end (a result, a lost stage): it covers the map as a
/// window does.
inline constexpr int instanceEndTag = 2;

/// The world as a plain node, for code that only hangs things in it. Null outside the world scene, and then the
/// functions below find, add and remove nothing.
Node* worldLayer();

Node* worldChild(WorldChild which);
/// The child as what it is, or null when it is not there or is something else.
template <class T>
T* worldChildAs(WorldChild which) {
    return dynamic_cast<T*>(worldChild(which));
}
void removeFromWorld(WorldChild which);

template <class T>
T* addToWorld(T* node, WorldChild as) {
    if (Node* world = worldLayer()) world->add(node, {.z = static_cast<int>(as), .tag = static_cast<int>(as)});
    return node;
}

}  // namespace nimbo
