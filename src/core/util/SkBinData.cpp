/*
 * Reads a big-endian image into flat tables: after a 7-byte header, counts tell how many entries
 * follow. One fault flag serves the whole pass: once a read or check fails, counts come back as 0
 * and the loops end, so `LoadSkBinData` tests the flag just once, at the end. The tables must be
 * read in their stored order, since nothing else marks where one begins.
 */
#include "core/util/SkBinData.h"

namespace nimbo {

namespace {

constexpr size_t headerBytes = 7;

/// Reads signed big-endian values. After the first fault everything reads as 0.
class ImageReader {
public:
    explicit ImageReader(std::span<const uint8_t> bytes) : rest_(bytes) {}

    bool sound() const { return sound_; }
    void require(bool condition) { sound_ = sound_ && condition; }

    template <class T>
    T read() {
        require(rest_.size() >= sizeof(T));
        if (!sound_) return 0;
        uint32_t value = 0;
        // The bytes FF FE build up 65534, which the cast to `int16_t` turns into -2.
        for (const uint8_t byte : rest_.first(sizeof(T))) value = value << 8 | byte;
        rest_ = rest_.subspan(sizeof(T));
        return static_cast<T>(value);
    }

    template <class T = int16_t>
    int count() {
        const int value = read<T>();
        require(value >= 0);
        return sound_ ? value : 0;
    }

    /// Appends that many entries, each made of `Fields`.
    template <class... Fields, class Value>
    void entries(int number, std::vector<Value>& table) {
        // The comma fold reads the fields in their listed order. A fault inside an entry leaves
        // zeros in the table, but the image is then refused.
        for (; number > 0 && sound_; --number) (table.push_back(read<Fields>()), ...);
    }

private:
    std::span<const uint8_t> rest_;
    bool sound_ = true;
};

void readRanges(ImageReader& in, SkBinData& data) {
    const int announcedValues = in.count();
    for (int left = in.count(); left > 0; --left) {
        // Bounds count values, not entries: a range of two entries and then one of a single entry
        // give 0, 7 and 8, 11. An empty range ends one before its start.
        data.ranges.push_back(static_cast<int16_t>(data.rangeItems.size()));
        in.entries<int16_t, int16_t, int16_t, int8_t>(in.count(), data.rangeItems);
        data.ranges.push_back(static_cast<int16_t>(std::ssize(data.rangeItems) - 1));
    }
    in.require(std::ssize(data.rangeItems) <= announcedValues);
}

void readGroups(ImageReader& in, SkBinData& data) {
    const int announcedItems = in.count();
    for (int left = in.count<int8_t>(); left > 0; --left) {
        data.groupSizes.push_back(static_cast<int16_t>(in.count()));
        in.entries<int16_t, int16_t, int16_t, int16_t>(data.groupSizes.back(), data.groupItems);
    }
    // This total counts entries of 4 values, whereas the one in `readRanges` counts single values.
    in.require(std::ssize(data.groupItems) <= 4 * announcedItems);
}

}  // namespace

std::optional<SkBinData> SkBinData::LoadSkBinData(std::span<const uint8_t> image) {
    if (image.size() < headerBytes) return std::nullopt;
    ImageReader in(image.subspan(headerBytes));
    SkBinData data;
    in.entries<int16_t, int16_t>(in.count<int8_t>(), data.pairs);
    in.entries<int16_t, int8_t, int16_t, int16_t>(in.count(), data.records);
    readRanges(in, data);
    readGroups(in, data);
    in.entries<int16_t, int16_t, int16_t, int16_t, int32_t>(in.count(), data.longRecordsA);
    in.entries<int16_t, int16_t, int32_t>(in.count(), data.shortRecordsA);
    in.entries<int16_t, int16_t, int32_t>(in.count(), data.shortRecordsB);
    in.entries<int16_t, int16_t, int16_t, int16_t, int32_t>(in.count(), data.longRecordsB);
    in.entries<int16_t, int16_t>(in.count(), data.secondPairs);
    if (!in.sound()) return std::nullopt;
    return data;
}

}  // namespace nimbo
