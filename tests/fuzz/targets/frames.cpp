#include "core/wire/Frames.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/net/Connection.h"
#include "core/net/GameNetEngine.h"
#include "core/net/PublicMsgHandler.h"
#include "fuzz/support/Target.h"
#include "fuzz/support/Town.h"

// The bytes that come from the game server, as the socket hands them over in pieces of any size, through the frame
// cutter; and a reply frame as the HTTP road hands it over whole. Both then go through the reply queue and the
// dispatcher.
//
// The first byte chooses where the stream is cut; the rest is the stream.

namespace nimbo::fuzz {
namespace {

/// The lengths of the pieces, from the first byte: 0 sends it whole.
class Cuts {
public:
    explicit Cuts(uint8_t seed) : seed_(seed), state_(seed) {}
    size_t next(size_t left) {
        if (seed_ == 0) return left;
        state_ = state_ * 1103515245u + 12345u;
        return std::min<size_t>(left, 1 + (state_ >> 16) % (4u * seed_));
    }

private:
    uint32_t seed_;
    uint32_t state_;
};

/// A section that the socket's cutter gave into the reply queue, as the link's thread puts it there: the queue takes
/// it in the reply frame that it came in, its tag, a byte and its size before it.
void queueSection(ByteView section) {
    ByteArray frame;
    frame.write_chars(TAG_SDAT);
    frame.write_char(0);
    frame.write_uint(static_cast<uint32_t>(section.size()));
    frame.copy(section);
    PublicMsgHandler::getInstance().dispenseNetData(frame.readable());
}

void throughTheSocket(uint8_t seed, ByteView stream) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return;
    fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    Connection connection(ends[0]);
    Cuts cuts(seed);
    for (size_t at = 0; at < stream.size();) {
        const size_t length = cuts.next(stream.size() - at);
        if (write(ends[1], stream.data() + at, length) != static_cast<ssize_t>(length)) break;
        at += length;
        int waiting = 0;
        bool garbled = false;
        while (!garbled && ioctl(ends[0], FIONREAD, &waiting) == 0 && waiting > 0) {
            Connection::Received received = connection.receive();
            garbled = received.garbled;
            // Each section into the reply queue as the link's thread puts it there, then through the dispatcher.
            for (const ByteArray& section : received.sections) queueSection(section.readable());
            GameNetEngine::getInstance().netWorkOperation();
        }
        if (garbled) break;
    }
    close(ends[1]);
}

void throughTheQueue(ByteView frame) {
    IsValidResponseData(frame);
    PublicMsgHandler::getInstance().dispenseNetData(frame);
    GameNetEngine::getInstance().netWorkOperation();
}

const Registered frames(
    "frames",
    [](std::span<const uint8_t> input) {
        if (input.empty()) return;
        Town::stage();
        // A listener of one id, so that the dispatcher hands some replies over; it lasts as long as the process.
        static const auto* listening = new Subscription(
            GameNetEngine::getInstance().subscribe(static_cast<MessageId>(1234), [](BuffPacket& packet) {
                packet.ReadString();
                packet.ReadInt32();
            }));
        (void)listening;
        const ByteView stream = input.subspan(1);
        throughTheSocket(input[0], stream);
        throughTheQueue(stream);
    },
    [] { Town::stage(); });

}  // namespace
}  // namespace nimbo::fuzz
