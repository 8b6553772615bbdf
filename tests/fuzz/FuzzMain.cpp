#include <cstdio>
#include <cstdlib>

#include "fuzz/support/Target.h"

// A fuzz program links one target; libFuzzer's main hands it every input.

namespace {

const nimbo::fuzz::Target& theTarget() {
    if (nimbo::fuzz::targets().size() != 1) {
        std::fprintf(stderr, "a fuzz program takes one target, not %zu\n", nimbo::fuzz::targets().size());
        std::abort();
    }
    return nimbo::fuzz::targets().front();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    if (const auto prepare = theTarget().prepare) prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const nimbo::fuzz::Entry entry = theTarget().entry;
    entry({data, size});
    return 0;
}
