/*
 * Splits the process's resident memory by kind of mapping, in MB, and adds the allocator's own
 * figures under glibc. The parser carries one piece of state from line to line: a mapping's header
 * picks the total that the Rss line under it adds to. The malloc figures are a second view of much
 * the same memory, counting allocated rather than resident bytes, so they are not to be summed
 * with the others.
 */
#include "support/soak/ResidentKinds.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include <fmt/format.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace nimbo {

namespace {

constexpr double kbPerMb = 1024.0;
constexpr double bytesPerMb = 1024.0 * 1024.0;

bool isRasteriser(std::string_view path) {
    return path.find("/dri/") != std::string_view::npos || path.find("libLLVM") != std::string_view::npos ||
           path.find("libgallium") != std::string_view::npos || path.find("libglapi") != std::string_view::npos;
}

}  // namespace

ResidentKinds ResidentKinds::fromSmaps(std::istream& smaps) {
    ResidentKinds kinds;
    // Null until the first header, so that an Rss line before it is dropped.
    double* into = nullptr;
    std::string line;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first.empty()) continue;
        if (first == "Rss:") {
            double kb = 0;
            if (into && fields >> kb) *into += kb / kbPerMb;
            continue;
        }
        // A map's header, "start-end perms offset device inode [path]", is the only line whose first field has a dash
        // between two hexadecimal numbers; the fields under it end in a colon.
        if (first.back() == ':' || first.find('-') == std::string::npos) continue;
        // These four are read off first, so that the rest of the line is the path, spaces
        // included, or empty for an unnamed mapping.
        std::string perms, offset, device, inode;
        fields >> perms >> offset >> device >> inode;
        std::string path;
        std::getline(fields >> std::ws, path);
        // The order of the tests matters: the heap and "[anon" names come before the general '['
        // case, and the rasteriser before ".so", as a libLLVM library matches both.
        if (path == "[heap]")
            into = &kinds.heap;
        else if (path.empty() || path.starts_with("[anon"))
            into = perms.find('x') != std::string::npos ? &kinds.code : &kinds.anonymous;
        else if (path.starts_with('['))
            into = &kinds.other;
        else if (isRasteriser(path))
            into = &kinds.rasteriser;
        else if (path.find(".so") != std::string::npos)
            into = &kinds.libraries;
        else
            into = &kinds.files;
    }
    return kinds;
}

ResidentKinds ResidentKinds::now() {
    std::ifstream smaps("/proc/self/smaps");
    ResidentKinds kinds = fromSmaps(smaps);
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    // In glibc uordblks leaves out blocks that malloc mapped singly, so hblkhd is added;
    // mallocMapped is thus a part of mallocInUse.
    kinds.mallocInUse = static_cast<double>(info.uordblks + info.hblkhd) / bytesPerMb;
    kinds.mallocFree = static_cast<double>(info.fordblks) / bytesPerMb;
    kinds.mallocMapped = static_cast<double>(info.hblkhd) / bytesPerMb;
#endif
    return kinds;
}

std::string ResidentKinds::text() const {
    return fmt::format(
        "heap {:.1f}, anonymous {:.1f}, compiled code {:.1f}, rasteriser {:.1f}, libraries {:.1f}, files {:.1f}, "
        "other {:.1f} MB; allocated {:.1f} MB ({:.1f} in blocks of their own), held free {:.1f} MB",
        heap, anonymous, code, rasteriser, libraries, files, other, mallocInUse, mallocMapped, mallocFree);
}

}  // namespace nimbo
