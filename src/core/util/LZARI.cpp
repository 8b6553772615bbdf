/*
 * Packs bytes by replacing repeats with a length and a distance, then arithmetic-coding these and
 * the remaining literals into bits. `encode` asks `MatchFinder` for a repeat, gets the symbol's
 * rank from `SymbolModel` and hands it to `Encoder`; `decode` reverses this and copies matches out
 * of its own output. Both sides start from the same window, model and interval and must update
 * them in the same order, since the stream carries none of that state.
 */
#include "core/util/LZARI.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/services/Files.h"

namespace nimbo::LZARI {

namespace {

// Lengths 3 to 60 become symbols 256 to 313, so there are 314 symbols. These sizes shape the
// stream: changing one makes existing streams unreadable.
constexpr size_t windowSize = 4096, longestMatch = 60, shortestMatch = 3;
/// A symbol is a byte or, from 256 on, the length of a match.
constexpr size_t lengthToSymbol = 256 - shortestMatch, symbolCount = lengthToSymbol + longestMatch + 1;
constexpr size_t headerBytes = 4;

constexpr int codeBits = 17;
// After `narrow` the interval is still wider than a quarter, so a frequency total of at most a
// quarter, 32768, leaves an entry with a nonzero count at least one unit of width.
constexpr uint64_t wholeRange = 1 << codeBits, half = wholeRange / 2, quarter = wholeRange / 4;

/// Frequencies summed from the end: entry i takes [sums[i + 1], sums[i]) of sums[0].
using Sums = std::span<const uint32_t>;

/// Fixed, and in favour of near matches. Entry i is the distance i + 1.
constexpr auto distanceSums = [] {
    std::array<uint32_t, windowSize + 1> sums{};
    // Distance 1 weighs 10000 / 201 = 49 and distance 4096 weighs 10000 / 4296 = 2, so none has an
    // empty share, and the total stays under a quarter.
    for (size_t i = windowSize; i > 0; --i) sums[i - 1] = sums[i] + static_cast<uint32_t>(10000 / (i + 200));
    return sums;
}();

/// Learns how often each symbol comes, and keeps them ranked with the commonest first.
class SymbolModel {
public:
    SymbolModel() {
        std::iota(symbols_.begin(), symbols_.end(), 0);
        std::iota(ranks_.begin(), ranks_.end(), 0);
        counts_.fill(1);
        addUp();
    }

    Sums sums() const { return sums_; }
    size_t rankOf(size_t symbol) const { return ranks_[symbol]; }
    size_t symbolAt(size_t rank) const { return symbols_[rank]; }

    // Moves the symbol to the first rank that shares its count before adding one, which keeps the
    // counts in falling order without a sort. With counts 5, 3, 3, 3 and rank 3, it swaps with
    // rank 1 and the counts become 5, 4, 3, 3; only sums 0 and 1 grow.
    void count(size_t rank) {
        // Halving keeps the total below a quarter, and rounding up keeps each count at least 1, so
        // a rare symbol can still be coded.
        if (sums_[0] >= quarter - 1) {
            for (auto& count : counts_) count = (count + 1) / 2;
            addUp();
        }
        size_t first = rank;
        while (first > 0 && counts_[first - 1] == counts_[rank]) --first;
        std::swap(ranks_[symbols_[first]], ranks_[symbols_[rank]]);
        std::swap(symbols_[first], symbols_[rank]);
        ++counts_[first];
        for (size_t i = 0; i <= first; ++i) ++sums_[i];
    }

private:
    void addUp() { std::partial_sum(counts_.rbegin(), counts_.rend(), sums_.rbegin() + 1); }

    std::array<size_t, symbolCount> symbols_{};
    std::array<size_t, symbolCount> ranks_{};
    std::array<uint32_t, symbolCount> counts_{};
    std::array<uint32_t, symbolCount + 1> sums_{};
};

/// The interval that encoder and decoder narrow in step.
struct Interval {
    uint64_t low = 0;
    uint64_t high = wholeRange;

    /// Narrows to the entry, then doubles for as long as the interval lies in the lower, upper or middle half, telling
    /// `doubled` where that half began.
    template <class Doubled>
    void narrow(Sums sums, size_t entry, Doubled doubled) {
        // `high` is set first because it needs the old `low`. From the full range with 314 equal
        // counts, entry 0 gets [130654, 131072), which lies in the upper half and doubles to
        // [130236, 131072).
        const uint64_t range = high - low;
        high = low + range * sums[entry] / sums[0];
        low += range * sums[entry + 1] / sums[0];
        while (high <= half || low >= half || (low >= quarter && high <= half + quarter)) {
            const uint64_t start = high <= half ? 0 : low >= half ? half : quarter;
            low = 2 * (low - start);
            high = 2 * (high - start);
            doubled(start);
        }
    }
};

// Turns doublings into bits. One of the middle half settles nothing yet, so it is only counted,
// and the next settled bit is followed by that many opposite bits: two middle doublings and then
// an upper one give 1, 0, 0.
class Encoder {
public:
    explicit Encoder(std::string& out) : out_(out) {}

    void encode(Sums sums, size_t entry) {
        interval_.narrow(sums, entry, [this](uint64_t start) {
            if (start == quarter) {
                ++undecided_;
            } else {
                decide(start == half);
            }
        });
    }

    // The closing bits name a quarter that lies wholly inside the interval, so whatever the
    // decoder reads after them cannot change the result.
    void finish() {
        ++undecided_;
        decide(interval_.low >= quarter);
    }

private:
    void decide(bool bit) {
        put(bit);
        for (; undecided_ > 0; --undecided_) put(!bit);
    }

    void put(bool bit) {
        if (bits_ % 8 == 0) out_ += '\0';
        if (bit) out_.back() = static_cast<char>(out_.back() | 0x80 >> bits_ % 8);
        ++bits_;
    }

    std::string& out_;
    Interval interval_;
    size_t undecided_ = 0;
    size_t bits_ = 0;
};

// Holds in `value_` the 17 stream bits that match the current interval and shifts them in step
// with it, so that for a whole stream `value_` stays within [low, high).
class Decoder {
public:
    explicit Decoder(std::string_view in) : in_(in) {
        for (int i = 0; i < codeBits; ++i) value_ = 2 * value_ + nextBit();
    }

    size_t decode(Sums sums) {
        // Maps the value back to the scale of the frequencies. As the sums fall, the entry sought
        // is the last one whose sum is still above the target.
        const uint64_t target = ((value_ - interval_.low + 1) * sums[0] - 1) / (interval_.high - interval_.low);
        const auto past = std::ranges::partition_point(sums, [&](uint32_t sum) { return sum > target; });
        const auto entry = static_cast<size_t>(past - sums.begin() - 1);
        interval_.narrow(sums, entry, [this](uint64_t start) { value_ = 2 * (value_ - start) + nextBit(); });
        return entry;
    }

    /// It looks a code's length ahead, of which the encoder's last two bits are in the stream.
    bool ranOut() const { return bits_ > in_.size() * 8 + codeBits - 2; }

private:
    // Gives 0 past the end yet still counts the bit, which is how `ranOut` notices a short stream.
    unsigned nextBit() {
        const size_t bit = bits_++;
        return bit / 8 < in_.size() ? static_cast<uint8_t>(in_[bit / 8]) >> (7 - bit % 8) & 1 : 0;
    }

    std::string_view in_;
    Interval interval_;
    uint64_t value_ = 0;
    size_t bits_ = 0;
};

/// What both sides take to lie before the first byte.
std::string startingWindow() {
    // A distance reaches back at most 4096, so with this window in front the decoder's copy cannot
    // start before the text.
    return std::string(longestMatch, '\0') + std::string(windowSize - longestMatch, ' ');
}

struct Match {
    size_t length = 0;
    size_t distance = 0;
};

/// Finds the longest earlier match, the nearest of equals, through chains of the places that begin alike.
class MatchFinder {
public:
    explicit MatchFinder(std::string_view text) : text_(text) {}

    /// Places must be asked for in rising order.
    Match longestAt(size_t place) {
        const auto ahead = text_.substr(place, longestMatch);
        if (ahead.size() < shortestMatch) return {};
        // Indexes the places passed since the last call, those inside a match included. `place`
        // itself is left out, or it would match itself.
        for (; indexed_ < place; ++indexed_) {
            earlier_[indexed_ % windowSize] = std::exchange(latest_[hashAt(indexed_)], indexed_);
        }

        Match best;
        // The chain leads to ever earlier places. The reach of 4096 - 60 = 4036 is less than the
        // ring's size, so a link followed here has not been overwritten yet.
        for (size_t from = latest_[hashAt(place)];
             place - from <= windowSize - longestMatch && best.length < ahead.size();
             from = earlier_[from % windowSize]) {
            // Places that share a hash may still differ, so the bytes decide; a result under 3
            // becomes a literal in `encode`. The comparison may run past `place`, which lets a run
            // of one byte match at distance 1.
            const auto length =
                static_cast<size_t>(std::ranges::mismatch(ahead, text_.substr(from)).in1 - ahead.begin());
            if (length > best.length) best = {length, place - from};
        }
        return best;
    }

private:
    size_t hashAt(size_t place) const {
        size_t hash = 0;
        for (const char c : text_.substr(place, shortestMatch)) hash = hash * 131 + static_cast<uint8_t>(c);
        return hash % latest_.size();
    }

    std::string_view text_;
    size_t indexed_ = windowSize - longestMatch;
    // Place 0 is out of every match's reach, and so ends a chain.
    std::vector<size_t> latest_ = std::vector<size_t>(windowSize);
    std::vector<size_t> earlier_ = std::vector<size_t>(windowSize);
};

class Progress {
public:
    explicit Progress(bool shown) : shown_(shown) {}

    void reach(size_t bytes) {
        if (!shown_ || bytes <= next_) return;
        fmt::print("{:12}\r", bytes);
        next_ += 1024;
    }

private:
    bool shown_;
    size_t next_ = 0;
};

std::string encode(std::string_view plain, Progress progress) {
    std::string stream;
    for (size_t i = 0; i < headerBytes; ++i) stream += static_cast<char>(plain.size() >> 8 * i);
    // An empty text is the header alone; for a size of 0 `decode` does not enter its loop.
    if (plain.empty()) return stream;

    const std::string text = startingWindow().append(plain);
    MatchFinder finder(text);
    SymbolModel model;
    Encoder encoder(stream);
    for (size_t place = windowSize; place < text.size();) {
        const Match match = finder.longestAt(place);
        const bool literal = match.length < shortestMatch;
        const size_t rank = model.rankOf(literal ? static_cast<uint8_t>(text[place]) : match.length + lengthToSymbol);
        encoder.encode(model.sums(), rank);
        // Counted only after coding, because the decoder cannot update its model before it knows
        // the symbol.
        model.count(rank);
        if (!literal) encoder.encode(distanceSums, match.distance - 1);
        place += literal ? 1 : match.length;
        progress.reach(place - windowSize);
    }
    encoder.finish();
    return stream;
}

std::optional<std::string> decode(std::string_view stream, Progress progress) {
    if (stream.size() < headerBytes) return std::nullopt;
    size_t size = 0;
    for (size_t i = 0; i < headerBytes; ++i) size |= size_t{static_cast<uint8_t>(stream[i])} << 8 * i;

    std::string text = startingWindow();
    SymbolModel model;
    Decoder decoder(stream.substr(headerBytes));
    while (text.size() - windowSize < size) {
        const size_t rank = decoder.decode(model.sums());
        const size_t symbol = model.symbolAt(rank);
        model.count(rank);
        if (symbol <= UINT8_MAX) {
            text += static_cast<char>(symbol);
        } else {
            const size_t distance = decoder.decode(distanceSums) + 1;
            // Copies byte by byte, as a match may overlap its own output: distance 1 and length 5
            // repeat the last byte five times.
            for (size_t left = symbol - lengthToSymbol; left > 0; --left) text += text[text.size() - distance];
        }
        // Without this test, zeros from past the end would go on being decoded until the size in
        // the header is reached.
        if (decoder.ranOut()) return std::nullopt;
        progress.reach(text.size() - windowSize);
    }
    return text.substr(windowSize, size);
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

bool fail(std::string_view message) {
    fmt::print("\n{}\n", message);
    return false;
}

}  // namespace

std::string Compress(std::string_view plain) {
    return encode(plain, Progress(false));
}

std::optional<std::string> UnCompress(std::string_view stream) {
    return decode(stream, Progress(false));
}

bool Compress(const std::string& inPath, const std::string& outPath) {
    const auto plain = readFile(inPath);
    if (!plain) return false;
    const auto stream = encode(*plain, Progress(true));
    if (!writeFileAtomically(outPath, stream)) return fail("Write Error");
    fmt::print("In : {} bytes\nOut: {} bytes\n", plain->size(), stream.size());
    if (!plain->empty()) {
        fmt::print("Out/In: {:.3f}\n", static_cast<double>(stream.size()) / static_cast<double>(plain->size()));
    }
    return true;
}

bool UnCompress(const std::string& inPath, const std::string& outPath) {
    const auto stream = readFile(inPath);
    if (!stream) return false;
    const auto plain = decode(*stream, Progress(true));
    // Returning before the write is what keeps a stream that cannot be decoded from touching the
    // output file.
    if (!plain) return fail("Read Error");
    if (!writeFileAtomically(outPath, *plain)) return fail("Write Error");
    fmt::print("{:12}\n", plain->size());
    return true;
}

}  // namespace nimbo::LZARI
