/*
 * Feeds a hand-written memory map listing in the form of Linux's smaps to
 * ResidentKinds::fromSmaps() and compares the megabytes of each kind, and their total, with sums
 * worked out by hand.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "support/soak/ResidentKinds.h"

namespace nimbo {
namespace {

/// Each map's resident pages go to the kind of what it maps, the fields under its header counted once; a path with
/// spaces, a named anonymous map and the header's hexadecimal fields do not throw the kinds off.
TEST(ResidentKinds, SumsEachMapsResidentPagesByWhatItMaps) {
    // The Pss and Anonymous lines are there to be passed over: counting the heap's Anonymous line
    // as well would give 4 MB instead of 2.
    std::istringstream smaps(R"(55d0c000-55d0d000 r-xp 00000000 08:01 1234   /opt/game/nimbo
Size:                  4 kB
Rss:                1024 kB
Pss:                 512 kB
55d0e000-55d9e000 rw-p 00000000 00:00 0      [heap]
Rss:                2048 kB
Anonymous:          2048 kB
7f0000000000-7f0000400000 rw-p 00000000 00:00 0 
Rss:                3072 kB
7f0000400000-7f0000500000 rwxp 00000000 00:00 0 
Rss:                 512 kB
7f0000500000-7f0000600000 rw-p 00000000 00:00 0      [anon:scudo]
Rss:                 256 kB
7f1000000000-7f1000100000 r-xp 00000000 08:01 99     /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
Rss:                1024 kB
7f1000100000-7f1000200000 r-xp 00000000 08:01 98     /usr/lib/x86_64-linux-gnu/libLLVM-14.so.1
Rss:                2048 kB
7f1000200000-7f1000300000 r--p 00000000 08:01 97     /usr/lib/x86_64-linux-gnu/libfreetype.so.6.18.3
Rss:                 256 kB
7f1000300000-7f1000400000 r--p 00000000 08:01 96     /home/a player/pack/fonts/SiC.ttf
Rss:                 768 kB
7ffd00000000-7ffd00021000 rw-p 00000000 00:00 0      [stack]
Rss:                 128 kB
7ffd00030000-7ffd00032000 r-xp 00000000 00:00 0      [vdso]
Rss:                   8 kB
)");
    // Anonymous is 3072 + 256 kB, the unnamed map and the named one, so 3.25 MB; the unnamed map
    // that is writable and executable counts as compiled code. The rasteriser is 1024 + 2048 kB
    // from two of the shared libraries, and files are the program's 1024 and the font's 768 kB, so
    // 1.75 MB.
    const ResidentKinds kinds = ResidentKinds::fromSmaps(smaps);
    const struct {
        const char* kind;
        double mb;
        double expected;
    } cases[] = {
        {"heap", kinds.heap, 2.0},
        {"anonymous", kinds.anonymous, 3.25},
        {"compiled code", kinds.code, 0.5},
        {"rasteriser", kinds.rasteriser, 3.0},
        {"libraries", kinds.libraries, 0.25},
        {"files", kinds.files, 1.75},
        {"other", kinds.other, 128.0 / 1024 + 8.0 / 1024},
    };
    for (const auto& each : cases) EXPECT_DOUBLE_EQ(each.mb, each.expected) << each.kind;
    // The total repeats each Rss once, so a map that falls into no kind, or into two, shows here.
    EXPECT_DOUBLE_EQ(kinds.total(), (1024 + 2048 + 3072 + 512 + 256 + 1024 + 2048 + 256 + 768 + 128 + 8) / 1024.0);
}

}  // namespace
}  // namespace nimbo
