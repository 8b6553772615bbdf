#pragma once

#include <optional>

#include "core/wire/ByteArray.h"

namespace nimbo {

inline constexpr std::string_view TAG_SOCK = "SOCK";
inline constexpr std::string_view TAG_SDAT = "SDAT";

struct FrameHeader {
    std::optional<int8_t> socketByte;  ///< From the log-in reply; a frame for HTTP has none.
    std::string sessionId;
};

/// Packs requests, each with its id first, into as few frames as their 16-bit lengths allow. One that fits no frame
/// is left out.
std::vector<std::vector<uint8_t>> packFrames(const FrameHeader& header, std::span<const std::vector<uint8_t>> requests);

bool IsValidResponseData(ByteView frame);

/// What follows the header of a whole reply frame; nothing when it is not one.
std::optional<ByteArray> messageSection(ByteView frame);

/// Cuts a socket's stream into reply frames, however it was split or joined on the way.
class FrameCutter {
public:
    static constexpr uint32_t largestSection = 16 << 20;

    /// Appends the message section of each frame that is now complete. False when something that is not a frame was
    /// met: all that has arrived from there on is dropped.
    bool feed(ByteView chunk, std::vector<ByteArray>& sections);

private:
    std::vector<uint8_t> pending_;
};

}  // namespace nimbo
