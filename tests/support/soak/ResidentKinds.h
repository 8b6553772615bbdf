#pragma once

#include <istream>
#include <string>

namespace nimbo {

/// The process's resident memory summed by what holds it, in MB, and the C library's own account of its heap: so that
/// memory that grows is told apart as the heap's, the rasteriser's, the libraries' or the files read.
struct ResidentKinds {
    /// The C library's main heap.
    double heap = 0;
    /// Anonymous maps that can be written: blocks mapped on their own, the threads' heaps, the rasteriser's textures.
    double anonymous = 0;
    /// Anonymous maps that can run: the rasteriser's compiled shaders.
    double code = 0;
    /// The rasteriser's own libraries, its compiler's included.
    double rasteriser = 0;
    double libraries = 0;
    /// Every other file mapped: the pack's, the font's.
    double files = 0;
    /// Stacks and the kernel's pages.
    double other = 0;

    /// What the allocator has handed out and not had back, what it holds free among it, and the part of the first
    /// that lies in blocks mapped on their own.
    double mallocInUse = 0;
    double mallocFree = 0;
    double mallocMapped = 0;

    static ResidentKinds now();
    /// The maps' part from the text of `/proc/<pid>/smaps`; the allocator's is left at 0.
    static ResidentKinds fromSmaps(std::istream& smaps);
    double total() const { return heap + anonymous + code + rasteriser + libraries + files + other; }
    std::string text() const;
};

}  // namespace nimbo
