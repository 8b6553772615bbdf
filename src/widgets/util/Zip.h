#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nimbo {

/// With its parents. True when it is there afterwards.
bool createDirectory(const std::string& path);

/// Unpacks every entry under `destDir`, stopping at the first that is damaged, cannot be written, or has a name that
/// leads out of the destination.
bool uncompress(const std::string& zipPath, const std::string& destDir);
/// The same; an archive that could not be unpacked is never deleted.
bool unzipFilesToPath(const std::string& zipPath, const std::string& destDir, bool deleteZip);

/// The names that begin with `prefix`, in byte order.
std::vector<std::string> getUnzipFilesList(const std::string& zipPath, std::string_view prefix = {});

struct ZipReadOptions {
    std::string prefix;
    std::string password;
    bool deleteZip = false;  ///< Once all has been read.
};
/// Adds the entries that are not empty to `contents`, whose keys keep their values. False unless all could be read.
bool getZipFileDatas(const std::string& zipPath, std::map<std::string, std::string>& contents,
                     const ZipReadOptions& options = {});

}  // namespace nimbo
