/*
 * Saves and loads whole files and answers questions about paths through POSIX calls. Saving and
 * loading leave their path and outcome in fullPathFileName and succeeded; the other calls do not
 * touch these.
 */
#include "core/update/SkFileManager.h"

#include <array>
#include <ctime>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/services/Files.h"
#include "platform/Log.h"

namespace nimbo {

namespace {

std::optional<struct stat> examine(const std::string& path) {
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0) return std::nullopt;
    return facts;
}

// ctime_r needs 26 bytes: 24 characters, a newline and the closing zero. The newline stays in the
// result.
std::string timeText(time_t time) {
    std::array<char, 26> text{};
    return ctime_r(&time, text.data()) ? text.data() : "0";
}

}  // namespace

bool SkFileManager::saveFileToPath(const std::string& path, const ByteArray& data) {
    // Refused input returns before the shared fields change, so they still describe the previous
    // call.
    if (path.empty() || data.length() == 0) return false;
    fullPathFileName = path;
    succeeded = writeFileAtomically(path, textOf(data.readable()));
    if (!succeeded) logLine("files", "open file = {} failed ", path);
    return succeeded;
}

std::optional<ByteArray> SkFileManager::readFileFromPath(const std::string& path) {
    fullPathFileName = path;
    ByteArray contents = ByteArray::load(path);
    succeeded = contents.capacity() > 0;
    if (!succeeded) return std::nullopt;
    return contents;
}

bool SkFileManager::isExistAsFile(const std::string& path) {
    // access also succeeds for a readable directory, hence the second test.
    return access(path.c_str(), R_OK) == 0 && !isExistAsDirectory(path);
}

bool SkFileManager::isExistAsDirectory(const std::string& path) {
    const auto facts = examine(path);
    return facts && S_ISDIR(facts->st_mode);
}

// Gives 0 for an empty file and for a path that cannot be examined alike.
int64_t SkFileManager::getFileSize(const std::string& path) {
    const auto facts = examine(path);
    return facts ? facts->st_size : 0;
}

bool SkFileManager::removeFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

// Reads st_ctime, which on POSIX also moves when a file's permissions or links change.
std::string SkFileManager::getCreateTime(const std::string& path) {
    const auto facts = examine(path);
    return facts ? timeText(facts->st_ctime) : "0";
}

std::string SkFileManager::getModifiedTime(const std::string& path) {
    const auto facts = examine(path);
    return facts ? timeText(facts->st_mtime) : "0";
}

}  // namespace nimbo
