/*
 * Unpacks zip archives to disk or into memory through minizip. The functions share one walk over
 * the entries, which hands each name to a visitor; the visitor may read the entry at hand and ends
 * the walk by giving false. Contents are held in memory whole before they are written or stored,
 * and an archive is deleted after its last entry has succeeded.
 */
#include "widgets/util/Zip.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <minizip/unzip.h>

#include "engine/services/Files.h"

namespace nimbo {
namespace {

namespace fs = std::filesystem;

// Owns one minizip handle, whose cursor marks the current entry. `read` takes the entry under that
// cursor, so it belongs inside `visit`.
class Archive {
public:
    // A `unique_ptr` does not call its deleter on null, so an archive that failed to open is not
    // closed.
    explicit Archive(const std::string& path) : file_(unzOpen(path.c_str()), unzClose) {}

    /// False when the archive cannot be read, or as soon as `visit` gives false.
    bool forEachEntry(const std::function<bool(const std::string& name)>& visit) {
        unz_global_info info;
        if (!file_ || unzGetGlobalInfo(file_.get(), &info) != UNZ_OK) return false;
        for (uLong index = 0; index < info.number_entry; ++index) {
            if ((index == 0 ? unzGoToFirstFile(file_.get()) : unzGoToNextFile(file_.get())) != UNZ_OK) return false;
            const auto name = entryName();
            if (!name || !visit(*name)) return false;
        }
        return true;
    }

    /// Of the entry being visited; nothing when it fails its checksum.
    std::optional<std::string> read(const std::string& password = {}) {
        if (unzOpenCurrentFilePassword(file_.get(), password.empty() ? nullptr : password.c_str()) != UNZ_OK) return {};
        std::string contents;
        std::array<char, 8192> block;
        int count = 0;
        while ((count = unzReadCurrentFile(file_.get(), block.data(), block.size())) > 0) {
            contents.append(block.data(), count);
        }
        // Closing reports a checksum mismatch once the entry has been read to its end, so its
        // result counts as much as a negative `count`, which is a read error.
        if (unzCloseCurrentFile(file_.get()) != UNZ_OK || count < 0) return {};
        return contents;
    }

private:
    std::optional<std::string> entryName() {
        // Names of up to 512 bytes fit. One that long gets no terminator from minizip, so the
        // zeroed last byte ends it; a longer one is refused rather than cut short.
        std::array<char, 513> name{};
        unz_file_info info;
        const int status =
            unzGetCurrentFileInfo(file_.get(), &info, name.data(), name.size() - 1, nullptr, 0, nullptr, 0);
        if (status != UNZ_OK || info.size_filename >= name.size()) return {};
        return name.data();
    }

    std::unique_ptr<void, int (*)(unzFile)> file_;
};

void deleteFile(const std::string& path) {
    // With an error code `remove` does not throw, so a failed deletion does not change the
    // caller's result.
    std::error_code ignored;
    fs::remove(path, ignored);
}

}  // namespace

bool createDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // `create_directories` also gives false for a directory that was there before, so the answer
    // comes from looking at the path itself.
    return fs::is_directory(path, error);
}

// Entries written before a failure stay on disk.
bool uncompress(const std::string& zipPath, const std::string& destDir) {
    Archive archive(zipPath);
    return archive.forEachEntry([&](const std::string& name) {
        if (name.empty() || !staysInside(name)) return false;
        const fs::path target = fs::path(destDir) / name;
        if (!createDirectory(target.parent_path())) return false;
        // A directory entry: the parent path of `a/b/` is `a/b`, which the line above has just
        // made.
        if (name.ends_with('/')) return true;
        const auto contents = archive.read();
        return contents && writeFileAtomically(target, *contents);
    });
}

bool unzipFilesToPath(const std::string& zipPath, const std::string& destDir, bool deleteZip) {
    if (!uncompress(zipPath, destDir)) return false;
    if (deleteZip) deleteFile(zipPath);
    return true;
}

std::vector<std::string> getUnzipFilesList(const std::string& zipPath, std::string_view prefix) {
    std::vector<std::string> names;
    // The walk's result is dropped: an archive that cannot be opened gives an empty list, and one
    // that breaks off midway gives the names up to there.
    Archive(zipPath).forEachEntry([&](const std::string& name) {
        if (name.starts_with(prefix)) names.push_back(name);
        return true;
    });
    std::ranges::sort(names);
    return names;
}

bool getZipFileDatas(const std::string& zipPath, std::map<std::string, std::string>& contents,
                     const ZipReadOptions& options) {
    Archive archive(zipPath);
    bool allRead = true;
    const bool listed = archive.forEachEntry([&](const std::string& name) {
        if (!name.starts_with(options.prefix)) return true;
        auto data = archive.read(options.password);
        // A failed entry is remembered but does not stop the walk, so the entries after it still
        // reach `contents`.
        if (!data) allRead = false;
        if (data && !data->empty()) contents.try_emplace(name, std::move(*data));
        return true;
    });
    if (listed && allRead && options.deleteZip) deleteFile(zipPath);
    return listed && allRead;
}

}  // namespace nimbo
