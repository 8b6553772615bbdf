#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Sliding-window compression with arithmetic coding. A stream is the plain size in 4 little-endian bytes, then the
/// coded bits.
namespace nimbo::LZARI {

std::string Compress(std::string_view plain);
/// Nothing for a stream that is cut short.
std::optional<std::string> UnCompress(std::string_view stream);

/// From file to file, with progress on standard output. A failure leaves the output file as it was.
bool Compress(const std::string& inPath, const std::string& outPath);
bool UnCompress(const std::string& inPath, const std::string& outPath);

}  // namespace nimbo::LZARI
