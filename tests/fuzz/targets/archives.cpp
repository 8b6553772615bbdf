#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "core/util/LZARI.h"
#include "fuzz/support/Target.h"
#include "fuzz/support/Town.h"
#include "widgets/util/Zip.h"

// What an update brings: an LZARI stream, and a zip package unpacked into the data directory, whose entries must all
// stay inside the folder that it is unpacked into. The first byte chooses which.

namespace nimbo::fuzz {
namespace {

namespace fs = std::filesystem;

/// Every file and folder under the root, with the time it last changed.
std::map<fs::path, fs::file_time_type> everything(const fs::path& root) {
    std::map<fs::path, fs::file_time_type> all;
    std::error_code ignored;
    for (auto at = fs::recursive_directory_iterator(root, ignored); at != fs::recursive_directory_iterator();
         at.increment(ignored)) {
        all.emplace(at->path(), at->last_write_time(ignored));
    }
    return all;
}

void unpack(Town& town, std::string_view archive) {
    const fs::path data = town.writableDirectory();
    const std::string zip = town.writeFile("fuzz/update.zip", archive);
    const fs::path into = data / "fuzz/out/update/";
    fs::create_directories(into);
    const auto before = everything(data);

    uncompress(zip, into.string());
    getUnzipFilesList(zip);
    std::map<std::string, std::string> contents;
    getZipFileDatas(zip, contents);

    for (const auto& [path, changed] : everything(data)) {
        const auto relative = path.lexically_relative(into);
        const auto earlier = before.find(path);
        const bool touched = earlier == before.end() || earlier->second != changed;
        if (touched && (relative.empty() || *relative.begin() == "..")) {
            std::fprintf(stderr, "an entry of the package was written outside it: %s\n", path.c_str());
            std::abort();
        }
    }
    std::error_code ignored;
    fs::remove_all(data / "fuzz/out", ignored);
}

const Registered archives(
    "archives",
    [](std::span<const uint8_t> input) {
        if (input.empty()) return;
        Town& town = Town::stage();
        const std::string_view bytes(reinterpret_cast<const char*>(input.data()) + 1, input.size() - 1);
        if (input[0] % 2 == 0) {
            LZARI::UnCompress(bytes);
        } else {
            unpack(town, bytes);
        }
    },
    [] { Town::stage(); });

}  // namespace
}  // namespace nimbo::fuzz
