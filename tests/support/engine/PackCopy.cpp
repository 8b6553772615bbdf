/*
 * Lets a test run on a pack with damaged files while the real pack stays as it is. PackCopy builds
 * a temporary tree of links, and put swaps a link for a real file through putFile. damagedForms
 * makes the contents to put there from a good file, which PackCopy::original can read. Its random
 * choices come from the caller's generator in a fixed order, so the same seed and file give the
 * same forms.
 */
#include "support/engine/PackCopy.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <stdlib.h>

#include "support/engine/Garble.h"
#include "support/engine/Paths.h"

namespace nimbo {
namespace {

namespace fs = std::filesystem;

}  // namespace

PackCopy::PackCopy(const std::function<bool(std::string_view name)>& keep) {
    std::string path = fs::temp_directory_path() / "nimbo-pack-XXXXXX";
    // Replaces the X's in place and creates the folder under a name not yet taken, so tests
    // running side by side do not share one.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    directory_ = path + "/";

    const fs::path pack = packDirectory();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(pack)) {
        const fs::path name = entry.path().lexically_relative(pack);
        const fs::path copy = fs::path(directory_) / name;
        if (entry.is_directory()) {
            // The iterator gives a folder before its contents, so the place for each link exists
            // by then. `keep` is not asked about folders.
            fs::create_directories(copy);
        } else if (!keep || keep(name.string())) {
            // The target must be absolute, as a relative one would be looked up from the link's
            // own folder.
            fs::create_symlink(fs::absolute(entry.path()), copy);
        }
    }
}

PackCopy::~PackCopy() {
    std::error_code ignored;
    // Removes the links and not the files they lead to. With the error code, a failure does not
    // throw out of the destructor.
    fs::remove_all(directory_, ignored);
}

void PackCopy::put(std::string_view name, const std::optional<std::string>& contents) const {
    putFile(directory_ + std::string(name), contents);
}

std::string PackCopy::original(std::string_view name) {
    std::ifstream file(fs::path(packDirectory()) / name, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("the pack has no {}", name));
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

void putFile(const std::string& path, const std::optional<std::string>& contents) {
    std::error_code ignored;
    // The old entry has to go first: opening a link for writing would write through it into the
    // real pack. No contents ends here with the file gone, while an empty string goes on to make
    // an empty file.
    fs::remove(path, ignored);
    if (!contents) return;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << *contents;
}

std::vector<Damage> damagedForms(const std::string& good, std::mt19937& random) {
    std::vector<Damage> forms{{.what = "missing", .bytes = std::nullopt}, {.what = "empty", .bytes = ""}};
    // Needs a size above zero, since size - 1 would wrap around. An empty file therefore returns
    // before the first use.
    const auto at = [&](size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(random); };

    // Every length up to the first counts, then spread over the rest.
    constexpr size_t everyLengthUpTo = 8;
    constexpr size_t spreadCuts = 10;
    std::vector<size_t> cuts;
    for (size_t length = 1; length <= std::min(everyLengthUpTo, good.size()); ++length) cuts.push_back(length);
    // For 110 bytes these are 10, 20 and so on to 100.
    for (size_t cut = 1; cut <= spreadCuts; ++cut) cuts.push_back(good.size() * cut / (spreadCuts + 1));
    if (!good.empty()) cuts.push_back(good.size() - 1);
    std::ranges::sort(cuts);
    const auto [first, last] = std::ranges::unique(cuts);
    cuts.erase(first, last);
    for (size_t length : cuts) {
        // Length 0 is already there as "empty", and the full length would be no damage. A file of
        // 5 bytes is left with cuts to 1, 2, 3 and 4.
        if (length > 0 && length < good.size())
            forms.push_back({fmt::format("cut to {} of {} bytes", length, good.size()), good.substr(0, length)});
    }

    // Shorter or longer than the file, and just its size. For an empty file the lengths are 16, 1
    // and 1.
    for (size_t length : {size_t{16}, good.size(), 2 * good.size() + 1}) {
        std::string bytes = randomBytes(random, std::max<size_t>(length, 1));
        forms.push_back(
            {fmt::format("{} random bytes, beginning {}", bytes.size(), hexOf(bytes.substr(0, 16))), bytes});
    }
    if (good.empty()) return forms;

    for (size_t flips : {1, 8, 64}) {
        std::string bent = good;
        std::string where;
        for (size_t flip = 0; flip < flips; ++flip) {
            const size_t offset = at(bent.size());
            // XOR with 1 to 255, never 0, so each flip alters the byte it hits.
            bent[offset] = static_cast<char>(bent[offset] ^ std::uniform_int_distribution<int>(1, 255)(random));
            if (flip < 8) where += fmt::format(" {}", offset);
        }
        forms.push_back({fmt::format("{} bytes flipped, at{}{}", flips, where, flips > 8 ? " ..." : ""), bent});
    }

    constexpr size_t countsWithin = 16;
    constexpr size_t laterPlaces = 6;
    std::vector<size_t> places;
    for (size_t offset = 0; offset < std::min(countsWithin, good.size()); ++offset) places.push_back(offset);
    for (size_t place = 0; place < laterPlaces; ++place) places.push_back(at(good.size()));
    for (size_t offset : places) {
        const std::string& value = extremes()[at(extremes().size())];
        // A value that would run past the end is skipped, so the size stays the same: in 20 bytes,
        // offset 18 takes two bytes but not four.
        if (offset + value.size() > good.size()) continue;
        std::string bent = good;
        bent.replace(offset, value.size(), value);
        forms.push_back({fmt::format("{} at {}", hexOf(value), offset), std::move(bent)});
    }
    return forms;
}

}  // namespace nimbo
