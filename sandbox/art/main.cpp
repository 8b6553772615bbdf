/*
 * Runs the program in one of two modes: building a pack folder from a source folder, or drawing a
 * single catalogue as a picture. For a build, recipes from the painters, the verbatim files and
 * the catalogues are gathered in one Pack, and update then applies it to the folder. Faults come
 * back as text and are printed here. The exit code is 0 for success, 1 for faults and 2 for wrong
 * usage.
 */
#include <set>

#include <fmt/core.h>

#include "kit/Text.h"
#include "pack/Catalogue.h"
#include "pack/ContactSheet.h"
#include "pack/Files.h"
#include "pack/Update.h"

namespace fs = std::filesystem;

namespace sandbox::art {
namespace {

/// Tables are kept with plain line ends and shipped with CR LF.
std::string withCarriageReturns(const std::string& text) {
    std::string result;
    for (const char c : text) {
        // Line ends that already have their CR are left alone, so converting twice changes
        // nothing.
        if (c == '\n' && !result.ends_with('\r')) result += '\r';
        result += c;
    }
    return result;
}

void addVerbatim(Pack& pack, const std::string& name, const std::string& origin, const std::string& bytes) {
    // Name and bytes are captured by value, as the recipe outlives these parameters.
    pack.add({name, origin, bytes, [name, bytes](Output& output) {
                  output.file(name, name.ends_with(".csv") ? withCarriageReturns(bytes) : bytes);
              }});
}

std::vector<std::string> generate(const fs::path& sources, const fs::path& folder) {
    Pack pack;
    pack.add("fonts/SiC.ttf", [](Output& output) { output.file("fonts/SiC.ttf", readFile(fontPath())); });
    for (const auto plan : Painter::plans()) plan(pack);

    // The sources stand for the code, so that the programs of all presets agree on what is up to date.
    std::string code;
    Catalogue catalogue(pack);
    for (const auto& name : listFiles(sources)) {
        // This test comes first, so a .cpp or .h below files/ is copied and does not count as
        // code. "files/data/a.csv" is added as "data/a.csv".
        if (name.starts_with("files/")) {
            addVerbatim(pack, name.substr(name.find('/') + 1), name, readFile(sources / name));
        } else if (name.starts_with("catalogue/") && name.ends_with(".txt")) {
            catalogue.read(name, readFile(sources / name));
        } else if (name.ends_with(".cpp") || name.ends_with(".h")) {
            code += readFile(sources / name);
        }
    }
    // Returns before update, so a faulty catalogue does not get as far as changing the folder.
    if (auto faults = catalogue.finish(); !faults.empty()) return faults;

    const UpdateReport report = update(folder, pack, code);
    if (report.made + report.removed > 0) fmt::print("resources: {} made, {} removed\n", report.made, report.removed);
    return report.faults;
}

}  // namespace
}  // namespace sandbox::art

int main(int argc, char** argv) {
    using namespace sandbox::art;
    // The count is tested first, so argv[1] exists when it is read.
    const bool showing = argc == 4 && argv[1] == std::string_view("--show");
    if (argc != 3 && !showing) {
        fmt::print(stderr, "usage: nimbo-art SOURCES PACK\n       nimbo-art --show CATALOGUE.txt PICTURE.png\n");
        return 2;
    }
    try {
        if (showing) {
            writeFile(fs::absolute(argv[3]), drawContactSheet(readFile(argv[2])).png());
            return 0;
        }
        const auto faults = generate(argv[1], argv[2]);
        // The set sorts the faults and prints equal ones once.
        for (const auto& fault : std::set(faults.begin(), faults.end())) fmt::print(stderr, "error: {}\n", fault);
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
