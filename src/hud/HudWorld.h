#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "world/objects/ChatStore.h"

namespace nimbo {

/// What the control panel and its windows ask of the world, which lies below them. The application sets these while a
/// world lives; unset, each asks nothing and does nothing.
struct HudWorld {
    enum class Counter { mission, activity, hangMachine, skill };

    /// A newly opened feature is flying to its icon.
    std::function<bool()> cartoonPlaying;
    std::function<void(Counter)> clearCounter;
    /// The role is being moved to another map.
    std::function<bool()> inTransfer;
    std::function<void()> stopFindPoint;
    std::function<bool()> musicOn;
    std::function<void(bool on)> setMusic;

    /// The first loudspeaker message not yet shown, taken from the queue when `take` is set.
    std::function<std::optional<ChatInfo>(bool take)> loudspeakerLine;

    /// A quick-equip offer was taken: the world drops the first offer of that item.
    std::function<void(int32_t itemId)> offerTaken;
    /// The world's floating line of text.
    std::function<void(std::string_view text)> textPopup;

    bool asks(const std::function<bool()>& question) const { return question && question(); }
};

HudWorld& hudWorld();

}  // namespace nimbo
