#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"

namespace nimbo {

using Bytes = std::vector<uint8_t>;

/// Finds resources: an absolute name as it is, any other in the search paths and then in the resource root.
class Files {
public:
    Files(std::string resourceDirectory, std::string writableDirectory);

    /// Relative ones lie under the resource root.
    void setSearchPaths(std::vector<std::string> paths);
    /// Ends in "/".
    const std::string& writableDirectory() const { return writable_; }

    /// The full path, or nothing when there is no such file.
    std::optional<std::string> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }
    std::optional<Bytes> read(std::string_view name) const;
    std::optional<std::string> readText(std::string_view name) const;

    /// Logs that a picture, frame, sheet or sound cannot be had, and tells `missing`.
    void reportMissing(std::string_view name);
    Signal<std::string_view> missing;

private:
    std::string root_;
    std::string writable_;
    std::vector<std::string> searchPaths_;
};

Files& files();

/// False for a name that could lead out of the folder it is joined to: absolute, or with a ".." component.
bool staysInside(std::string_view relativeName);

/// Writes beside the target and renames, so that a failure leaves the old file whole. From any thread.
bool writeFileAtomically(const std::string& path, std::string_view contents);

}  // namespace nimbo
