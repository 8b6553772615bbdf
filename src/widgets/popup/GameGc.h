#pragma once

#include "engine/scene/Layer.h"

namespace nimbo {

/// The z and tag, on the running scene, of the wait overlay and of the pop-up: a pop-up waits while the slot is taken.
inline constexpr int topSlot = 20000;

/// The wait overlay: it darkens the screen and swallows every touch until the reply it waits for has come, or for ten
/// seconds. Call `show(id)` just before a request and `disappear(id)` in the handler of its reply.
class GameGc : public ColorLayer {
public:
    /// An overlay that is already up starts again for the new id.
    static void show(int messageId);
    /// Only when it is up for that id.
    static void disappear(int messageId);
    /// Whatever it waits for.
    static void disappear();
    static bool isShow() { return current() != nullptr; }
    static constexpr bool judgeGc(int messageId) { return messageId == 9999; }
    /// The overlay on the running scene, or null.
    static GameGc* current();

    explicit GameGc(int messageId);

    bool touchBegan(const Touch&) override { return true; }

    /// The id of the awaited reply.
    const int anID;
};

}  // namespace nimbo
