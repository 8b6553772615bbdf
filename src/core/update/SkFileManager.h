#pragma once

#include <optional>
#include <string>

#include "core/wire/ByteArray.h"
#include "platform/Singleton.h"

namespace nimbo {

/// Saves and reads whole local files.
class SkFileManager : public Singleton<SkFileManager> {
public:
    /// Saves the readable bytes. False, with the old file left whole, when there are none or they cannot be written.
    bool saveFileToPath(const std::string& path, const ByteArray& data);
    /// Nothing for an unreadable or empty file.
    std::optional<ByteArray> readFileFromPath(const std::string& path);

    static bool isExistAsFile(const std::string& path);
    static bool isExistAsDirectory(const std::string& path);
    /// 0 when it cannot be examined.
    static int64_t getFileSize(const std::string& path);
    static bool removeFile(const std::string& path);
    /// Times are in the form of `ctime`, and "0" when the file cannot be examined. This is its last change of status.
    static std::string getCreateTime(const std::string& path);
    static std::string getModifiedTime(const std::string& path);

    /// The last file saved or read, and whether that went well.
    std::string fullPathFileName;
    bool succeeded = true;
};

}  // namespace nimbo
