#pragma once

#include <memory>
#include <optional>

#include "core/wire/ByteArray.h"
#include "core/wire/LittleEndian.h"

namespace nimbo {

/// A little-endian message: a 24-byte header, with the command id, a checksum and the body's length, and the body.
/// Positions count from four bytes before the header, which are not sent. A read past the end gives -1, raises the
/// error flag and moves on all the same.
class CommandMessage {
public:
    static constexpr size_t headerSize = 24;
    static constexpr size_t bodyOffset = 28;

    explicit CommandMessage(uint16_t id = 0);
    /// Shares the other's bytes, with positions of its own.
    CommandMessage(const CommandMessage&) = default;
    /// Copies them.
    CommandMessage& operator=(const CommandMessage& other);

    /// Empties the body and the header but for the id.
    void Reset();
    /// Takes the other's id and body, to be read from the start.
    void Duplicate(const CommandMessage& other);
    /// Takes a message as it travels. One shorter than its header claims raises the error flag.
    void Copy(ByteView wire);
    /// Only ever grows.
    void Resize(size_t size);
    /// As it travels: this fills in the body's length.
    ByteView wireBytes();
    /// The body's length by the header at the start of `wire`; nothing when the header is cut short.
    static std::optional<size_t> bodyLength(ByteView wire);

    uint16_t id() const;
    size_t readPosition() const { return read_; }
    size_t writePosition() const { return write_; }
    /// 0, or -1 after a failure.
    int CheckError() const { return failed_ ? -1 : 0; }

    void WriteByte(int8_t value) { append(toLittleEndian(value)); }
    void WriteUByte(uint8_t value) { append(toLittleEndian(value)); }
    void WriteShort(int16_t value) { append(toLittleEndian(value)); }
    void WriteUShort(uint16_t value) { append(toLittleEndian(value)); }
    void WriteInt(int32_t value) { append(toLittleEndian(value)); }
    void WriteUInt(uint32_t value) { append(toLittleEndian(value)); }
    void WriteFloat(float value) { append(toLittleEndian(value)); }
    /// More than 65535 bytes are refused with the error flag.
    void WriteBinary(ByteView bytes);
    /// Texts travel with their terminating zero, wide ones at 4 bytes a character.
    void WriteString(const std::string& text);
    void WriteWString(const std::u32string& text);

    int8_t ReadByte() { return read<int8_t>(-1); }
    uint8_t ReadUByte() { return read<uint8_t>(UINT8_MAX); }
    int16_t ReadShort() { return read<int16_t>(-1); }
    uint16_t ReadUShort() { return read<uint16_t>(UINT16_MAX); }
    int32_t ReadInt() { return read<int32_t>(-1); }
    uint32_t ReadUInt() { return read<uint32_t>(UINT32_MAX); }
    float ReadFloat() { return read<float>(0.00001f); }
    /// Points into the message; empty on failure.
    ByteView ReadBinary() { return take(ReadUShort()); }
    std::string ReadString();
    std::u32string ReadWString();

    static uint32_t CalCheckSum(ByteView bytes);
    /// Both cover as much of the body as is unread, so they belong before the first read.
    void AddCheckSum();
    bool CheckSum() const;

private:
    template <class T>
    T read(T failure) {
        const ByteView field = take(sizeof(T));
        return field.empty() ? failure : fromLittleEndian<T>(field);
    }
    ByteView take(size_t count);
    void append(ByteView bytes);
    void store(size_t offset, ByteView bytes);
    ByteView written() const { return ByteView(*buffer_).first(write_); }
    uint32_t bodyCheckSum() const;

    std::shared_ptr<std::vector<uint8_t>> buffer_;
    size_t read_ = bodyOffset;
    size_t write_ = bodyOffset;
    bool failed_ = false;
};

/// Many messages after a total length and a count, both 32-bit and little-endian.
class CommandPackage {
public:
    /// Owns its bytes, and grows.
    explicit CommandPackage(size_t size = 0);
    /// Works in the caller's bytes, of which `filled` hold a package, and cannot grow.
    CommandPackage(std::span<uint8_t> bytes, size_t filled);
    CommandPackage(const CommandPackage&) = delete;
    CommandPackage& operator=(const CommandPackage&) = delete;

    void Reset();
    /// Without room it raises the error flag instead.
    void Push(CommandMessage& message);
    /// False at the end, and at a message that is cut short.
    bool PopNext(CommandMessage& message);
    /// Takes a copy of a package's bytes; false when they are too few for one, or too many for the room.
    bool Duplicate(ByteView bytes);
    /// Whether all the messages that it counts lie within its length.
    bool CheckIntegrity() const;
    /// Lets go of the bytes.
    void Release();

    uint32_t CommandCount() const;
    ByteView DataBytes();
    size_t DataSize() const { return write_; }
    void SetWPos(size_t position);
    int CheckError() const { return failed_ ? -1 : 0; }

private:
    static constexpr size_t headerSize = 8;

    bool makeRoom(size_t size);
    void storeHeader(uint32_t count);
    /// The message at that offset; empty unless the whole of it lies before `end`.
    ByteView messageAt(size_t offset, size_t end) const;

    std::vector<uint8_t> owned_;
    std::span<uint8_t> data_;
    size_t read_ = headerSize;
    size_t write_ = 0;
    bool ownsData_ = true;
    bool failed_ = false;
};

}  // namespace nimbo
