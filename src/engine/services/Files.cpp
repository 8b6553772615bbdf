#include "engine/services/Files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <stdlib.h>
#include <unistd.h>

#include "platform/Log.h"

namespace nimbo {
namespace {

namespace fs = std::filesystem;

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

/// Absolute, so that a path which `find` gave can be given to it again.
std::string asDirectory(const fs::path& path) {
    std::error_code error;
    return (fs::absolute(path.empty() ? "." : path, error) / "").string();
}

template <class Buffer>
std::optional<Buffer> readWhole(const std::optional<std::string>& path) {
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    const std::streamsize size = file.tellg();
    if (size < 0) return std::nullopt;

    Buffer contents(static_cast<size_t>(size), 0);
    if (!file.seekg(0).read(reinterpret_cast<char*>(contents.data()), size)) return std::nullopt;
    return contents;
}

bool writeAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

Files::Files(std::string resourceDirectory, std::string writableDirectory)
    : root_(asDirectory(resourceDirectory)), writable_(asDirectory(writableDirectory)) {
    std::error_code error;
    fs::create_directories(writable_, error);
    if (error) logLine("files", "cannot make {}: {}", writable_, error.message());
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    for (auto& path : paths) path = asDirectory(fs::path(root_) / path);
    searchPaths_ = std::move(paths);
}

std::optional<std::string> Files::find(std::string_view name) const {
    if (name.empty() || name.find('\0') != name.npos) return std::nullopt;
    const auto under = [name](std::string path) -> std::optional<std::string> {
        if (isFile(path.append(name))) return path;
        return std::nullopt;
    };

    if (name.starts_with('/')) return under({});
    for (const auto& directory : searchPaths_) {
        if (auto path = under(directory)) return path;
    }
    return under(root_);
}

std::optional<Bytes> Files::read(std::string_view name) const {
    return readWhole<Bytes>(find(name));
}

std::optional<std::string> Files::readText(std::string_view name) const {
    return readWhole<std::string>(find(name));
}

void Files::reportMissing(std::string_view name) {
    logLine("files", "missing: {}", name);
    missing.emit(name);
}

bool staysInside(std::string_view relativeName) {
    if (relativeName.find('\0') != relativeName.npos) return false;
    std::string name(relativeName);
    std::ranges::replace(name, '\\', '/');
    const fs::path path(name);
    return !path.is_absolute() && std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

bool writeFileAtomically(const std::string& path, std::string_view contents) {
    std::string draft = path + ".XXXXXX";
    const int descriptor = ::mkstemp(draft.data());
    if (descriptor < 0) return false;

    const bool written = writeAll(descriptor, contents) && ::fdatasync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

}  // namespace nimbo
