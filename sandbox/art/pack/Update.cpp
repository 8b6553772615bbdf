/*
 * Compares each recipe's hash with the manifest left by the last build and runs only the recipes
 * that are new, changed or short of a file. Workers share the stale jobs, each job gathering its
 * own files and fault, and one thread then settles clashes and removes leftovers. The manifest is
 * written before the work, naming only what is certain, and again after it with the outcome. The
 * folder stays locked from before the first read to the end.
 */
#include "pack/Update.h"

#include <algorithm>
#include <atomic>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "pack/Files.h"

namespace sandbox::art {
namespace {

namespace fs = std::filesystem;

/// Two presets may build at once; the second waits, then finds nothing to do.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : descriptor_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (descriptor_ < 0 || flock(descriptor_, LOCK_EX) != 0) throw std::runtime_error("cannot lock the pack");
    }
    // A copy would close the same descriptor twice.
    FolderLock(const FolderLock&) = delete;
    // Closing the descriptor also releases the lock.
    ~FolderLock() { close(descriptor_); }

private:
    int descriptor_;
};

/// The files in the pack, under the hash of the recipe that made them. On disk, "HASH FILE" a line.
using Manifest = std::map<size_t, std::vector<std::string>>;

Manifest readManifest(const fs::path& path) {
    Manifest manifest;
    std::istringstream lines(fs::exists(path) ? readFile(path) : "");
    size_t hash = 0;
    // Skipping the space and then taking the rest of the line keeps file names with spaces whole.
    for (std::string file; lines >> hash >> std::ws && std::getline(lines, file);) manifest[hash].push_back(file);
    return manifest;
}

void writeManifest(const fs::path& path, const Manifest& manifest) {
    std::string text;
    for (const auto& [hash, files] : manifest) {
        for (const auto& file : files) text += fmt::format("{} {}\n", hash, file);
    }
    writeFile(path, text);
}

struct Job {
    const Recipe* recipe = nullptr;
    size_t hash = 0;
    std::vector<std::string> files;
    std::string fault;

    void run(const fs::path& folder) {
        // A fault is kept as text, because an exception leaving a worker thread would end the
        // program.
        try {
            Output output;
            recipe->make(output);
            for (const auto& [name, bytes] : output.files) {
                writeFile(folder / name, bytes);
                // Noted only after the write, so after a fault the list holds just what reached
                // the disk.
                files.push_back(name);
            }
        } catch (const std::exception& error) {
            fault = fmt::format("{}: {}", recipe->origin, error.what());
        }
    }
};

/// What holds should the run be interrupted: files of recipes that are not up to date may have been overwritten.
Manifest trustingOnly(const std::vector<Job>& jobs, Manifest manifest) {
    // Files of stale or dropped recipes go under this key, so a later build still knows them as
    // its own and can remove them.
    constexpr size_t noRecipe = 0;
    Manifest trusted;
    for (const Job& job : jobs) {
        // Before the run, only up-to-date jobs have files. Extracting their entries leaves the
        // doubtful ones behind in the copy.
        if (!job.files.empty()) trusted.insert(manifest.extract(job.hash));
    }
    for (const auto& [hash, files] : manifest) std::ranges::copy(files, std::back_inserter(trusted[noRecipe]));
    return trusted;
}

void runAll(const std::vector<Job*>& jobs, const fs::path& folder) {
    std::atomic<size_t> next = 0;
    // No more threads than jobs: 3 jobs on 8 cores get 3. The core count may be reported as 0,
    // hence the max. Declared after `next`, the threads join before the counter they share is
    // destroyed.
    std::vector<std::jthread> workers(std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            // Each increment hands out an index once, so no two threads touch the same job.
            for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]->run(folder);
        });
    }
}

}  // namespace

UpdateReport update(const fs::path& folder, const Pack& pack, const std::string& code) {
    fs::create_directories(folder);
    const FolderLock lock(folder);
    const fs::path manifestPath = folder / ".manifest";
    const Manifest before = readManifest(manifestPath);
    const auto present = listFiles(folder);
    const auto isPresent = [&](const std::string& file) { return std::ranges::binary_search(present, file); };

    const std::hash<std::string> hashOf;
    const std::string codeHash = std::to_string(hashOf(code));
    std::vector<Job> jobs;
    for (const auto& [name, recipe] : pack.recipes()) {
        // The line break keeps name "a" with inputs "bc" apart from "ab" with "c".
        jobs.push_back({&recipe, hashOf(codeHash + name + '\n' + recipe.inputs)});
    }
    // Holds pointers into `jobs`, so that vector must not grow from here on.
    std::vector<Job*> stale;
    for (Job& job : jobs) {
        const auto known = before.find(job.hash);
        // One missing file is enough to run the whole recipe again.
        if (known != before.end() && std::ranges::all_of(known->second, isPresent)) {
            job.files = known->second;
        } else {
            stale.push_back(&job);
        }
    }
    if (!stale.empty()) writeManifest(manifestPath, trustingOnly(jobs, before));
    runAll(stale, folder);

    UpdateReport report{.made = stale.size()};
    std::map<std::string, const Job*> makers;
    for (Job& job : jobs) {
        for (const auto& file : job.files) {
            // Jobs follow the order of recipe names, so the first maker by name keeps its claim
            // and the later one gets the fault.
            const auto [maker, isFirst] = makers.emplace(file, &job);
            if (isFirst) continue;
            job.fault =
                fmt::format("{}: {} is also made by {}", job.recipe->origin, file, maker->second->recipe->origin);
            fs::remove(folder / file);  // whichever recipe stays must make it again
        }
    }
    Manifest after;
    for (const Job& job : jobs) {
        // A faulty job is left out of the manifest, which makes it stale in the next build.
        if (job.fault.empty()) {
            after[job.hash] = job.files;
        } else {
            report.faults.push_back(job.fault);
        }
    }
    for (const auto& [hash, files] : before) {
        // The removal is tried only for files without a maker, and counts only if the file was
        // still there.
        for (const auto& file : files) report.removed += !makers.contains(file) && fs::remove(folder / file);
    }
    // After a run the provisional manifest must be replaced even if nothing differs from before.
    // Without one, a dropped recipe still changes the record.
    if (!stale.empty() || after != before) writeManifest(manifestPath, after);
    return report;
}

}  // namespace sandbox::art
