#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nimbo {

enum class CipherDirection { encrypt, decrypt };

/// DES block by block, the last one padded with zeros; two-key triple DES with a key longer than 8 bytes. Bytes and
/// S-box outputs are taken lowest bit first, so no stock DES agrees with it.
std::vector<uint8_t> Des_Go(std::span<const uint8_t> input, std::string_view key, CipherDirection direction);

/// Pads with "~".
std::string base64_encode(std::span<const uint8_t> bytes);
/// Takes "~" or "=" as padding. Nothing when any other character is outside the alphabet.
std::optional<std::vector<uint8_t>> base64_decode(std::string_view text);
/// Escapes the characters of Base64 that a URL query cannot carry.
std::string charReplace(std::string text);

/// The text under the cipher key of the settings, fit for a URL query.
std::string DES_String(std::string_view text);

}  // namespace nimbo
