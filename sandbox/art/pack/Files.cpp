/*
 * Moves whole files between disk and byte strings and lists folders, turning failed reads and
 * writes into exceptions.
 */
#include "pack/Files.h"

#include <algorithm>
#include <fstream>

namespace sandbox::art {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The draft lies beside its target, so the rename stays on one file system and readers see the
    // old file or the new one, whole.
    const fs::path draft = path.string() + ".draft";
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(draft, path);
}

std::vector<std::string> listFiles(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    // Joining with "" ends the folder in a slash, so "pack" cuts 5 characters and "pack/pic/a.png"
    // becomes "pic/a.png".
    const size_t prefix = (folder / "").native().size();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().native().substr(prefix));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace sandbox::art
