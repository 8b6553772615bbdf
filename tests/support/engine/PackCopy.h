#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace nimbo {

/// A copy of the placeholder pack made of links to its files, in which a file can be damaged or taken away without
/// touching the pack itself. It is deleted with the object.
class PackCopy {
public:
    /// With the files that `keep` takes, by their names in the pack; all of them when it is empty.
    explicit PackCopy(const std::function<bool(std::string_view name)>& keep = {});
    ~PackCopy();
    PackCopy(const PackCopy&) = delete;
    PackCopy& operator=(const PackCopy&) = delete;

    /// Ends in "/".
    const std::string& directory() const { return directory_; }
    /// Puts these bytes in place of the file, or takes it away when there are none.
    void put(std::string_view name, const std::optional<std::string>& contents) const;
    /// As the pack has it.
    static std::string original(std::string_view name);

private:
    std::string directory_;
};

/// One damaged form of a file: what was done to it, and what is left; nothing when the file is missing.
struct Damage {
    std::string what;
    std::optional<std::string> bytes;
};

/// The good file missing, cut at many lengths, and garbled: random bytes, flipped bytes, and counts at their extremes
/// in each width near the start, where a file's counts are, and here and there after it.
std::vector<Damage> damagedForms(const std::string& good, std::mt19937& random);

/// Writes the file, and its folders, or takes it away when there are no bytes.
void putFile(const std::string& path, const std::optional<std::string>& contents);

}  // namespace nimbo
