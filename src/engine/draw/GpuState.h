#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/Image.h"

namespace nimbo {

/// Something in a GL context. It reads as absent once that context is lost, and may end with no context current: the
/// deletion waits for the next frame.
class GpuObject {
public:
    using Deleter = void (*)(unsigned name);
    struct Ended {
        unsigned name;
        Deleter deleter;
    };
    /// One to a context, and it ends with the context.
    using Bin = std::vector<Ended>;

    GpuObject() = default;
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    ~GpuObject() { reset(); }

    void reset(unsigned name = 0, Deleter deleter = nullptr, std::weak_ptr<Bin> bin = {}) {
        if (const auto old = bin_.lock()) old->push_back({name_, deleter_});
        name_ = name;
        deleter_ = deleter;
        bin_ = std::move(bin);
    }
    explicit operator bool() const { return !bin_.expired(); }
    unsigned name() const { return name_; }

private:
    unsigned name_ = 0;
    Deleter deleter_ = nullptr;
    std::weak_ptr<Bin> bin_;
};

/// A texture keeps what it takes to build it again: its file's bytes, its pixels, or what was painted on it.
struct Texture::State {
    struct Paintings {
        Rgba background;
        std::vector<DrawList> lists;
        size_t done = 0;  ///< How many of them the GPU has.
    };

    std::string file;
    float pixelsPerPoint = 1;
    Filter filter = Filter::linear;
    Image image;  ///< Has the size always, and the pixels of a texture made from pixels.
    std::vector<uint8_t> encoded;
    std::optional<Paintings> paintings;

    GpuObject object;
    /// The rows of `image` that have changed since they were uploaded.
    int staleFrom = 0;
    int staleTo = 0;
};

struct Shader::State {
    std::string source;
    GpuObject program;  ///< Its name is 0 when the source does not compile.
    int viewUniform = -1;
};

}  // namespace nimbo
