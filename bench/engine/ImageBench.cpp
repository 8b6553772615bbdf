#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/draw/Image.h"

namespace nimbo {
namespace {

namespace fs = std::filesystem;

/// The files that a window's first frame unpacks, by their kinds: the windows' pictures, the actors' sheets, the maps.
std::vector<std::vector<uint8_t>> packFiles(const fs::path& folder, const char* extension) {
    const fs::path pack = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources" / folder;
    std::vector<fs::path> paths;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(pack, error)) {
        if (entry.path().extension() == extension) paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    std::vector<std::vector<uint8_t>> files;
    for (const fs::path& path : paths) {
        std::ifstream file(path, std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return files;
}

/// Unpacks every file of a folder of the placeholder pack once a round, as the pictures of windows, sheets and maps
/// are unpacked when they are first shown.
void unpackPictures(benchmark::State& state, const fs::path& folder, const char* extension) {
    const auto files = packFiles(folder, extension);
    if (files.empty()) return state.SkipWithError("the placeholder pack is not built; scripts/build release builds it");
    double pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const auto& file : files) {
            const auto image = decodeImage(file);
            if (image) pixels += static_cast<double>(image->width) * image->height;
            benchmark::DoNotOptimize(image);
        }
    }
    state.counters["pictures"] = static_cast<double>(files.size());
    state.counters["megapixels"] = pixels / 1e6;
}

BENCHMARK_CAPTURE(unpackPictures, windows, "npic", ".png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(unpackPictures, sheets, "action/imgs", ".png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(unpackPictures, maps, "mapData", ".jpg")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nimbo
