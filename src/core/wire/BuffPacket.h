#pragma once

#include <functional>
#include <type_traits>

#include "core/wire/ByteArray.h"

namespace nimbo {

using MessageId = int16_t;

/// One message. A request's bytes begin with its id; a reply holds only its payload, and reads past it give zeros.
class BuffPacket : public ByteArray {
public:
    static constexpr size_t usualCapacity = 16384;

    explicit BuffPacket(size_t capacity = usualCapacity) : ByteArray(capacity) {}
    /// A reply.
    BuffPacket(MessageId id, ByteView payload);

    /// Begins a request.
    void Allocate(MessageId id);
    /// Queues the request on the transport.
    void SendData() const;

    MessageId id() const { return id_; }
    /// Payload bytes not yet read.
    size_t remaining() const { return length(); }
    /// Whether a read has gone past the payload, so that what it gave is not the server's.
    bool overran() const { return exhausted() || readPosition() > writePosition(); }
    void skip(size_t count) { rd_skip(count); }

    int8_t ReadInt8() { return read_char(); }
    uint8_t ReadUInt8() { return read_uchar(); }
    bool ReadBool() { return read_bool(); }
    int16_t ReadInt16() { return read_short(); }
    uint16_t ReadUInt16() { return read_ushort(); }
    int32_t ReadInt32() { return read_int(); }
    uint32_t ReadUInt32() { return read_uint(); }
    int64_t ReadInt64() { return read_int64(); }
    uint64_t ReadUInt64() { return read_uint64(); }
    std::string ReadString() { return read_string(); }

    void WriteInt8(int8_t value) { write_char(value); }
    void WriteUInt8(uint8_t value) { write_uchar(value); }
    void Writebool(bool value) { write_bool(value); }
    void WriteInt16(int16_t value) { write_short(value); }
    void WriteUInt16(uint16_t value) { write_ushort(value); }
    void WriteInt32(int32_t value) { write_int(value); }
    void WriteUInt32(uint32_t value) { write_uint(value); }
    void WriteInt64(int64_t value) { write_int64(value); }
    void WriteUInt64(uint64_t value) { write_uint64(value); }
    void WriteString(std::string_view text) { write_string(text); }

private:
    MessageId id_ = 0;
};

/// Reads up to `count` records: `readList(packet, packet.ReadInt8(), Mail::read)`, or `&BuffPacket::ReadInt32` for
/// plain numbers. The list ends with the payload, a record cut short is dropped, and a negative count gives no rows.
template <class Reader>
auto readList(BuffPacket& packet, int64_t count, Reader readRecord) {
    std::vector<std::invoke_result_t<Reader&, BuffPacket&>> records;
    for (; count > 0 && packet.remaining() > 0; --count) {
        auto record = std::invoke(readRecord, packet);
        if (packet.overran()) break;
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace nimbo
