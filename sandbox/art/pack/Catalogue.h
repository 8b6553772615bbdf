#pragma once

#include <string>
#include <vector>

#include "pack/Entry.h"
#include "pack/Pack.h"

namespace sandbox::art {

/// Turns catalogue files into recipes. README.md describes the format.
class Catalogue {
public:
    explicit Catalogue(Pack& pack) : pack_(pack) {}

    void read(const std::string& fileName, const std::string& text);
    /// Adds the sheets, whose frames may come from several files, and returns every fault found.
    std::vector<std::string> finish();

private:
    struct Frame {
        Entry entry;
        std::string origin;
    };
    using Frames = std::map<std::string, Frame>;

    void add(const Entry& entry, const std::string& origin);
    void addSheet(const std::string& name, const Frames& frames);

    Pack& pack_;
    std::map<std::string, Frames> sheets_;
    std::vector<std::string> faults_;
};

}  // namespace sandbox::art
