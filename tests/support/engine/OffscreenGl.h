#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace nimbo {

/// A frame read back from the GPU.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  ///< RGBA, top row first.

    /// From the top left.
    Rgb at(int x, int y) const;
    /// Makes the file's folder if need be.
    bool savePng(const std::string& path) const;
    /// How many pixels have a colour more than `levels` off the other's in some channel; all when the sizes differ.
    size_t pixelsApart(const Screenshot& other, int levels) const;

    bool operator==(const Screenshot&) const = default;
};

/// An OpenGL ES 2 context with a stencil buffer and no display, current on this thread while it lives. Throws
/// `std::runtime_error` when the machine has none.
class OffscreenGl {
public:
    OffscreenGl(int width, int height);
    ~OffscreenGl();

    Screenshot read() const;
    /// Replaces the context by an empty one, as a phone does; the engine must then be told `contextLost`.
    void loseContext();

private:
    struct Context;

    int width_;
    int height_;
    std::unique_ptr<Context> context_;
};

}  // namespace nimbo
