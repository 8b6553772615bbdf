#include "core/util/Cipher.h"

#include <algorithm>
#include <array>

#include "core/storage/Settings.h"
#include "core/util/Strings.h"
#include "core/wire/ByteArray.h"
#include "core/wire/LittleEndian.h"

namespace nimbo {

namespace {

// The tables of FIPS 46. Bit 1 of each is the lowest bit of the value that it is applied to.
// clang-format off
constexpr uint8_t initialPermutation[] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4, 62, 54, 46, 38, 30, 22, 14, 6,
    64, 56, 48, 40, 32, 24, 16, 8, 57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr uint8_t finalPermutation[] = {
    40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31, 38, 6, 46, 14, 54, 22, 62, 30,
    37, 5, 45, 13, 53, 21, 61, 29, 36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
    34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41,  9, 49, 17, 57, 25};
constexpr uint8_t expansion[] = {
    32,  1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9, 10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32,  1};
constexpr uint8_t roundPermutation[] = {
    16, 7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};
constexpr uint8_t keyChoice1[] = {
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18, 10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22, 14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};
constexpr uint8_t keyChoice2[] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr uint8_t keyShifts[] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
constexpr uint8_t sBoxes[8][4][16] = {
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on
constexpr uint8_t rowBits[] = {6, 1};
constexpr uint8_t columnBits[] = {5, 4, 3, 2};

constexpr size_t blockSize = 8;
constexpr int halfKeyBits = 28;
constexpr uint64_t halfKeyMask = (1 << halfKeyBits) - 1;
using Subkeys = std::array<uint64_t, std::size(keyShifts)>;

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

uint64_t permute(uint64_t bits, ByteView table) {
    uint64_t result = 0;
    for (size_t i = 0; i < table.size(); ++i) result |= (bits >> (table[i] - 1) & 1) << i;
    return result;
}

/// The eight bytes at that offset, with zeros for those that are not there.
uint64_t blockAt(ByteView bytes, size_t offset) {
    std::array<uint8_t, blockSize> block{};
    for (size_t i = 0; i < blockSize && offset + i < bytes.size(); ++i) block[i] = bytes[offset + i];
    return fromLittleEndian<uint64_t>(block);
}

Subkeys scheduleKeys(uint64_t key, bool reversed) {
    const uint64_t chosen = permute(key, keyChoice1);
    std::array halves{chosen & halfKeyMask, chosen >> halfKeyBits};

    Subkeys subkeys;
    for (size_t round = 0; round < subkeys.size(); ++round) {
        const int shift = keyShifts[round];
        for (uint64_t& half : halves) half = (half >> shift | half << (halfKeyBits - shift)) & halfKeyMask;
        subkeys[round] = permute(halves[0] | halves[1] << halfKeyBits, keyChoice2);
    }
    if (reversed) std::ranges::reverse(subkeys);
    return subkeys;
}

uint64_t scramble(uint64_t half, uint64_t subkey) {
    const uint64_t mixed = permute(half, expansion) ^ subkey;
    uint64_t substituted = 0;
    for (size_t box = 0; box < std::size(sBoxes); ++box) {
        const uint64_t six = mixed >> (6 * box);
        substituted |= uint64_t{sBoxes[box][permute(six, rowBits)][permute(six, columnBits)]} << (4 * box);
    }
    return permute(substituted, roundPermutation);
}

uint64_t des(uint64_t block, const Subkeys& subkeys) {
    block = permute(block, initialPermutation);
    uint64_t left = block & UINT32_MAX, right = block >> 32;
    for (const uint64_t subkey : subkeys) left = std::exchange(right, left ^ scramble(right, subkey));
    return permute(right | left << 32, finalPermutation);
}

}  // namespace

std::vector<uint8_t> Des_Go(ByteView input, std::string_view key, CipherDirection direction) {
    const bool decrypts = direction == CipherDirection::decrypt;
    const Subkeys outer = scheduleKeys(blockAt(bytesOf(key), 0), decrypts);
    const Subkeys inner = scheduleKeys(blockAt(bytesOf(key), blockSize), !decrypts);

    std::vector<uint8_t> output;
    for (size_t offset = 0; offset < input.size(); offset += blockSize) {
        uint64_t block = des(blockAt(input, offset), outer);
        if (key.size() > blockSize) block = des(des(block, inner), outer);
        std::ranges::copy(toLittleEndian(block), std::back_inserter(output));
    }
    return output;
}

std::string base64_encode(ByteView bytes) {
    std::string text;
    for (size_t offset = 0; offset < bytes.size(); offset += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - offset);
        uint32_t group = 0;
        for (size_t i = 0; i < count; ++i) group |= bytes[offset + i] << (16 - 8 * i);
        for (size_t i = 0; i < 4; ++i) text += i <= count ? alphabet[group >> (18 - 6 * i) & 0x3F] : '~';
    }
    return text;
}

std::optional<std::vector<uint8_t>> base64_decode(std::string_view text) {
    while (text.ends_with('~') || text.ends_with('=')) text.remove_suffix(1);

    std::vector<uint8_t> bytes;
    size_t bits = 0;
    int heldBits = 0;
    for (const char c : text) {
        const size_t digit = alphabet.find(c);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | digit;
        heldBits += 6;
        if (heldBits < 8) continue;
        heldBits -= 8;
        bytes.push_back(static_cast<uint8_t>(bits >> heldBits));
    }
    return bytes;
}

std::string charReplace(std::string text) {
    Replace_all_distinct(text, "+", "%2b");
    Replace_all_distinct(text, "/", "%2f");
    Replace_all_distinct(text, "~", "%7e");
    return text;
}

std::string DES_String(std::string_view text) {
    const std::string key = Settings::getInstance().cipherKey.substr(0, blockSize);
    return charReplace(base64_encode(Des_Go(bytesOf(text), key, CipherDirection::encrypt)));
}

}  // namespace nimbo
