/*
 * Turns requests into outgoing frames and cuts incoming bytes back into reply sections. packFrames
 * gathers requests into batches by size and hands each batch to packFrame, which writes the body
 * first because the header carries its checksum and length. Replies have a header of their own, so
 * the two directions share the tag but not the layout. FrameCutter::feed keeps an unfinished frame
 * in pending_ between calls, so chunks must come in the order they arrived.
 */
#include "core/wire/Frames.h"

#include "core/wire/BuffPacket.h"
#include "core/wire/Crc32.h"
#include "platform/Log.h"

namespace nimbo {

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t largestBody = UINT16_MAX;
constexpr size_t countSize = sizeof(uint16_t);
/// A reply begins with its tag, a byte of no meaning, and the size of its message section.
constexpr size_t sectionSizeOffset = 5;
constexpr size_t replyHeaderSize = 9;

Bytes copyOf(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes packFrame(const FrameHeader& header, std::span<const ByteView> requests) {
    ByteArray body(BuffPacket::usualCapacity);
    body.write_ushort(static_cast<uint16_t>(requests.size()));
    for (const ByteView request : requests) {
        // The size leaves out the id, though the id is copied with the rest, so each request must
        // hold at least an id.
        body.write_ushort(static_cast<uint16_t>(request.size() - sizeof(MessageId)));
        body.copy(request);
    }

    ByteArray frame(BuffPacket::usualCapacity);
    if (header.socketByte) {
        frame.write_char(0);
        frame.write_char(*header.socketByte);
        frame.write_chars(TAG_SOCK);
    }
    frame.write_chars(TAG_SDAT);
    frame.write_uint(Crc32::GetCrcLong(body.readable()));
    frame.write_ushort(static_cast<uint16_t>(body.length()));
    frame.write_string(header.sessionId);
    frame.copy(body.readable());
    return copyOf(frame.readable());
}

/// 0 while the header is incomplete.
uint32_t sectionSize(ByteView frame) {
    if (frame.size() < replyHeaderSize) return 0;
    return ByteArray(copyOf(frame.subspan(sectionSizeOffset, sizeof(uint32_t)))).read_uint();
}

// A mere beginning passes too: "SD" matches the tag so far, and its section size still reads as 0.
// No bytes at all pass as well, which is how feed ends when a chunk closes exactly on a frame.
bool mayBeginFrame(ByteView bytes) {
    return TAG_SDAT.starts_with(textOf(bytes).substr(0, TAG_SDAT.size())) &&
           sectionSize(bytes) <= FrameCutter::largestSection;
}

}  // namespace

std::vector<Bytes> packFrames(const FrameHeader& header, std::span<const Bytes> requests) {
    std::vector<Bytes> frames;
    std::vector<ByteView> batch;
    size_t bodySize = countSize;
    for (const Bytes& request : requests) {
        const size_t size = countSize + request.size();
        // A request of 65531 bytes still fits alone: 2 for the count, 2 for its size, 65535 in
        // all.
        if (countSize + size > largestBody) {
            logLine("net", "a request of {} bytes fits no frame", request.size());
            continue;
        }
        // The batch can't be empty here, since a request that passed the check above fits an empty
        // body.
        if (bodySize + size > largestBody) {
            frames.push_back(packFrame(header, batch));
            batch.clear();
            bodySize = countSize;
        }
        batch.emplace_back(request);
        bodySize += size;
    }
    if (!batch.empty()) frames.push_back(packFrame(header, batch));
    return frames;
}

bool IsValidResponseData(ByteView frame) {
    return textOf(frame).starts_with(TAG_SDAT);
}

std::optional<ByteArray> messageSection(ByteView frame) {
    if (frame.size() < replyHeaderSize || !IsValidResponseData(frame)) return std::nullopt;
    return ByteArray(copyOf(frame.subspan(replyHeaderSize)));
}

bool FrameCutter::feed(ByteView chunk, std::vector<ByteArray>& sections) {
    pending_.insert(pending_.end(), chunk.begin(), chunk.end());

    for (ByteView rest = pending_; mayBeginFrame(rest);) {
        const size_t frameSize = replyHeaderSize + sectionSize(rest);
        if (rest.size() < frameSize) {
            // Only the unfinished tail stays. With 40 bytes held and a section of 20, the first 29
            // are cut and 11 wait for the next chunk. The erasing waits until the loop is done
            // because rest points into pending_.
            pending_.erase(pending_.begin(), pending_.end() - std::ssize(rest));
            return true;
        }
        // Never empty here: the frame has its nine header bytes and its whole tag by now.
        sections.push_back(*messageSection(rest.first(frameSize)));
        rest = rest.subspan(frameSize);
    }
    pending_.clear();
    return false;
}

}  // namespace nimbo
