/*
 * Builds and reads single command messages, and bundles them into packages. In a message, append
 * and take move the write and read positions over the body, while the header fields are stored at
 * fixed offsets. Push asks a message for its wire bytes, copies them behind the package header and
 * updates the total and the count; PopNext measures the next message by its own header and hands
 * it to Copy. Messages made by copy construction share one buffer, so what one writes there shows
 * in the other, while assignment copies the bytes across.
 */
#include "core/wire/CommandMessage.h"

#include <algorithm>
#include <numeric>

namespace nimbo {

namespace {

// Counted from the start of the buffer. On the wire each lies four lower: the id at 0, the
// checksum at 12, the body's length at 20 and the body at 24.
constexpr size_t idOffset = 4;
constexpr size_t reservedOffset = 8;
constexpr size_t checkSumOffset = 16;
constexpr size_t lengthOffset = 24;
constexpr size_t firstMessageCapacity = 512;
constexpr size_t messageGrowth = 256;

constexpr size_t countOffset = 4;
constexpr size_t usualPackageSize = 8192;
constexpr size_t uselessPackageSize = 32;

}  // namespace

CommandMessage::CommandMessage(uint16_t id) : buffer_(std::make_shared<std::vector<uint8_t>>(firstMessageCapacity)) {
    store(idOffset, toLittleEndian(id));
}

CommandMessage& CommandMessage::operator=(const CommandMessage& other) {
    // Messages that share a buffer already have the same bytes, and only the positions need
    // copying.
    if (buffer_ != other.buffer_) store(0, other.written());
    read_ = other.read_;
    write_ = other.write_;
    return *this;
}

void CommandMessage::Reset() {
    read_ = write_ = bodyOffset;
    failed_ = false;
    // Body bytes are left in place and merely fall outside the positions; Duplicate relies on this
    // when it restores the write position afterwards.
    std::fill(buffer_->data() + reservedOffset, buffer_->data() + bodyOffset, 0);
}

void CommandMessage::Duplicate(const CommandMessage& other) {
    // Saved first, because Reset moves the write position back and `other` may be this very
    // message.
    const size_t end = other.write_;
    *this = other;
    Reset();
    write_ = end;
}

void CommandMessage::Copy(ByteView wire) {
    Reset();
    store(idOffset, wire);
    const auto claimed = bodyLength(wire);
    // A claim exists only when the wire holds a full header, so the subtraction cannot wrap. A
    // wire of 30 bytes may claim up to 6; a larger claim leaves the body empty.
    failed_ = !claimed || *claimed > wire.size() - headerSize;
    if (!failed_) write_ += *claimed;
}

void CommandMessage::Resize(size_t size) {
    // Another message may share the buffer and have written more of it.
    if (size > buffer_->size()) buffer_->resize(size);
}

ByteView CommandMessage::wireBytes() {
    // The length is current only as of this call, so it belongs after the last write. The checksum
    // is not filled in here: AddCheckSum has to come before.
    store(lengthOffset, toLittleEndian(static_cast<uint32_t>(write_ - bodyOffset)));
    return written().subspan(idOffset);
}

std::optional<size_t> CommandMessage::bodyLength(ByteView wire) {
    if (wire.size() < headerSize) return std::nullopt;
    return fromLittleEndian<uint32_t>(wire.subspan(lengthOffset - idOffset));
}

uint16_t CommandMessage::id() const {
    return fromLittleEndian<uint16_t>(written().subspan(idOffset));
}

void CommandMessage::WriteBinary(ByteView bytes) {
    if (bytes.size() > UINT16_MAX) {
        failed_ = true;
        return;
    }
    WriteUShort(static_cast<uint16_t>(bytes.size()));
    append(bytes);
}

void CommandMessage::WriteString(const std::string& text) {
    // The zero counts towards the length: "ab" is sent as the length 3 and three bytes, and the
    // longest text that passes has 65534.
    WriteBinary(bytesOf({text.c_str(), text.size() + 1}));
}

void CommandMessage::WriteWString(const std::u32string& text) {
    WriteBinary({reinterpret_cast<const uint8_t*>(text.c_str()), (text.size() + 1) * sizeof(char32_t)});
}

std::string CommandMessage::ReadString() {
    const std::string_view field = textOf(ReadBinary());
    return std::string(field.substr(0, field.find('\0')));
}

std::u32string CommandMessage::ReadWString() {
    std::u32string text;
    for (ByteView rest = ReadBinary(); const auto character = fromLittleEndian<char32_t>(rest);) {
        text += character;
        rest = rest.subspan(sizeof character);
    }
    return text;
}

uint32_t CommandMessage::CalCheckSum(ByteView bytes) {
    // The 32-bit start value makes the sum wrap at 32 bits.
    const uint32_t sum = std::accumulate(bytes.begin(), bytes.end(), uint32_t{0});
    // The low half of the sum goes into both halves of the result and the high half is added on: a
    // sum of 0x00012345 gives 0x23452345 + 1 = 0x23452346.
    return (sum >> 16) + (sum & 0xFFFF) * 0x10001;
}

void CommandMessage::AddCheckSum() {
    store(checkSumOffset, toLittleEndian(bodyCheckSum()));
}

bool CommandMessage::CheckSum() const {
    return fromLittleEndian<uint32_t>(written().subspan(checkSumOffset)) == bodyCheckSum();
}

uint32_t CommandMessage::bodyCheckSum() const {
    // Starts at the body's first byte whatever has been read; reading only shortens the span. The
    // min gives length 0 once a read has gone past the end.
    return CalCheckSum(written().subspan(bodyOffset, write_ - std::min(read_, write_)));
}

ByteView CommandMessage::take(size_t count) {
    // Moving on even when refused makes later reads fail too. ReadBinary depends on it: a failed
    // length comes back as 65535, and the read of that many bytes is then refused as well.
    read_ += count;
    if (read_ <= write_) return written().subspan(read_ - count, count);
    failed_ = true;
    return {};
}

void CommandMessage::append(ByteView bytes) {
    store(write_, bytes);
    write_ += bytes.size();
}

void CommandMessage::store(size_t offset, ByteView bytes) {
    // Leaves slack so that small writes do not each resize: 4 bytes at offset 510 need 514, and
    // the buffer becomes 770. Growing invalidates views from wireBytes and ReadBinary.
    if (offset + bytes.size() > buffer_->size()) Resize(offset + bytes.size() + messageGrowth);
    std::ranges::copy(bytes, buffer_->data() + offset);
}

CommandPackage::CommandPackage(size_t size) {
    // Sizes up to 32, the default 0 among them, are replaced by 8192.
    makeRoom(size > uselessPackageSize ? size : usualPackageSize);
    Reset();
}

CommandPackage::CommandPackage(std::span<uint8_t> bytes, size_t filled) : data_(bytes), ownsData_(false) {
    // No Reset here, since it would overwrite the header of the package already in the caller's
    // bytes.
    SetWPos(filled);
}

void CommandPackage::Reset() {
    failed_ = !makeRoom(headerSize);
    read_ = headerSize;
    SetWPos(headerSize);
    storeHeader(0);
}

void CommandPackage::Push(CommandMessage& message) {
    // Holds after Release, or for caller's bytes with less than a header filled; the header must
    // exist before a message can follow it.
    if (write_ < headerSize) Reset();
    const ByteView wire = message.wireBytes();
    if (!makeRoom(write_ + wire.size())) {
        failed_ = true;
        return;
    }
    std::ranges::copy(wire, data_.subspan(write_).begin());
    write_ += wire.size();
    // The write position has to be moved first, because storeHeader records it as the total.
    storeHeader(CommandCount() + 1);
}

bool CommandPackage::PopNext(CommandMessage& message) {
    const ByteView wire = messageAt(read_, write_);
    // The read position stays put, so further calls keep returning false.
    if (wire.empty()) return false;
    message.Copy(wire);
    read_ += wire.size();
    return true;
}

bool CommandPackage::Duplicate(ByteView bytes) {
    Reset();
    if (bytes.size() < headerSize || !makeRoom(bytes.size())) return false;
    // The header is copied as it stands; comparing its total and count with the contents is left
    // to CheckIntegrity.
    std::ranges::copy(bytes, data_.begin());
    write_ = bytes.size();
    return true;
}

bool CommandPackage::CheckIntegrity() const {
    const size_t total = fromLittleEndian<uint32_t>(data_);
    // Bounding the total by the data keeps the walk below inside the bytes.
    if (total < headerSize || total > data_.size()) return false;

    size_t offset = headerSize;
    // An excessive count ends early, since each message uses up at least 24 bytes of the total.
    for (uint32_t left = CommandCount(); left > 0; --left) {
        const ByteView wire = messageAt(offset, total);
        if (wire.empty()) return false;
        offset += wire.size();
    }
    return true;
}

void CommandPackage::Release() {
    // Assigning a new vector gives up the memory, which clear() would keep. An owning package can
    // still be filled again, as makeRoom allocates anew.
    owned_ = std::vector<uint8_t>();
    data_ = {};
    write_ = 0;
}

uint32_t CommandPackage::CommandCount() const {
    return data_.size() < headerSize ? 0 : fromLittleEndian<uint32_t>(data_.subspan(countOffset));
}

ByteView CommandPackage::DataBytes() {
    // SetWPos may have moved the end without touching the header, so the total is written afresh.
    storeHeader(CommandCount());
    return data_.first(write_);
}

void CommandPackage::SetWPos(size_t position) {
    write_ = std::min(position, data_.size());
}

bool CommandPackage::makeRoom(size_t size) {
    if (ownsData_ && size > owned_.size()) {
        owned_.resize(size);
        // Resizing may move the bytes, so the span must be pointed at them again.
        data_ = owned_;
    }
    return size <= data_.size();
}

void CommandPackage::storeHeader(uint32_t count) {
    if (data_.size() < headerSize) return;
    std::ranges::copy(toLittleEndian(static_cast<uint32_t>(write_)), data_.begin());
    std::ranges::copy(toLittleEndian(count), data_.begin() + countOffset);
}

ByteView CommandPackage::messageAt(size_t offset, size_t end) const {
    if (offset >= end) return {};
    const ByteView rest = data_.subspan(offset, end - offset);
    const auto body = CommandMessage::bodyLength(rest);
    // A body length exists only if `rest` holds a full header, so the subtraction cannot wrap. A
    // message that is returned has at least 24 bytes, which lets callers take an empty view as
    // failure.
    if (!body || *body > rest.size() - CommandMessage::headerSize) return {};
    return rest.first(CommandMessage::headerSize + *body);
}

}  // namespace nimbo
