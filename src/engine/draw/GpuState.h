#pragma once

#include <map>
#include <memory>
#include <set>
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
    struct Bin {
        std::vector<Ended> ended;
        std::set<const GpuObject*> alive;
        size_t textureBytes = 0;  ///< Of the textures alive in it.
    };

    GpuObject() = default;
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    ~GpuObject() { reset(); }

    /// `textureBytes` is what a texture takes of the GPU's memory.
    void reset(unsigned name = 0, Deleter deleter = nullptr, std::weak_ptr<Bin> bin = {}, size_t textureBytes = 0) {
        if (const auto old = bin_.lock()) {
            old->ended.push_back({name_, deleter_});
            old->alive.erase(this);
            old->textureBytes -= textureBytes_;
        }
        if (const auto fresh = bin.lock()) {
            fresh->alive.insert(this);
            fresh->textureBytes += textureBytes;
        }
        name_ = name;
        deleter_ = deleter;
        bin_ = std::move(bin);
        textureBytes_ = textureBytes;
    }
    explicit operator bool() const { return !bin_.expired(); }
    unsigned name() const { return name_; }
    Deleter deleter() const { return deleter_; }

private:
    unsigned name_ = 0;
    Deleter deleter_ = nullptr;
    std::weak_ptr<Bin> bin_;
    size_t textureBytes_ = 0;
};

class PagePiece;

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
    PageKind pageKind = PageKind::shown;
    /// Has the size always; the pixels too of a texture of its own made from pixels, and of one whose frames are cut
    /// into pages.
    Image image;
    std::vector<uint8_t> encoded;
    std::optional<Paintings> paintings;
    /// A small picture lies whole in a page.
    std::shared_ptr<const PagePiece> piece;
    /// The frames cut from a larger one, by where they lie in it.
    std::map<TexelArea, std::shared_ptr<const PagePiece>> parts;
    bool isPage = false;

    GpuObject object;
    /// The parts of `image` that have changed since they were sent.
    std::vector<TexelArea> stale;
};

struct Shader::State {
    std::string source;
    GpuObject program;  ///< Its name is 0 when the source does not compile.
    int viewUniform = -1;
};

}  // namespace nimbo
