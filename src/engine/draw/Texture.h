#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/draw/FrameName.h"

namespace nimbo {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class Filter { linear, nearest };

/// Which pages a picture shares. The pictures of a window come and go with it, while an actor's sheet stays for the
/// whole game and a glyph for as long as text may want it: one of those placed while a window's pictures fill the
/// pages would hold a whole page after they have gone, so that pages would pile up, one by one, with every window that
/// happens to be open as a new sheet or a new character comes.
enum class PageKind {
    /// Pictures that their holders let go of.
    shown,
    /// Pictures that their owner keeps for as long as the game runs.
    kept,
    /// The font's, which it keeps for the text to come and gives back in handfuls.
    glyphs,
};

/// A picture with premultiplied alpha, which knows its size at once. A small one is copied into a shared page as it
/// is made, and the frames cut from a larger one as they are first drawn; a texture of its own goes to the GPU when it
/// is first drawn, and every page and texture again after the context is lost.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// PNG or JPEG, outside the cache. Null, reported as missing, when absent or damaged.
    static TexturePtr load(std::string_view file, PageKind kind = PageKind::shown);
    static TexturePtr decode(std::span<const uint8_t> encoded);
    /// Premultiplied RGBA, top row first.
    static TexturePtr fromPixels(int width, int height, std::span<const uint8_t> pixels);

    struct State;
    explicit Texture(std::unique_ptr<State> state);
    ~Texture();

    /// In points.
    Size size() const;
    Size pixelSize() const;
    float pixelsPerPoint() const;
    /// The name it was loaded by; empty for one made in memory.
    const std::string& file() const;
    void setFilter(Filter filter);
    /// Unpacks now a picture that would be unpacked when its frames are first drawn (a sheet too large to share a
    /// page whole), so that the frame that first shows it does not pay for it. Nothing for any other.
    void unpack();

    State& state() { return *state_; }
    static size_t liveCount();

private:
    std::unique_ptr<State> state_;
};

/// Where an upright picture lies in its texture, in texture coordinates.
struct TextureWindow {
    Point corner{0, 1};  ///< The picture's lower left.
    Point across{1, 0};
    Point up{0, -1};

    /// Fractions count from the picture's lower left.
    constexpr Point at(Point fraction) const { return corner + across * fraction.x + up * fraction.y; }
    /// A negative side mirrors.
    constexpr TextureWindow part(Rect fractions) const {
        return {at(fractions.origin), across * fractions.size.width, up * fractions.size.height};
    }
};

/// A picture within a texture. Rectangles in textures are in points from the top left.
struct SpriteFrame {
    TexturePtr texture;
    Rect area;             ///< Its size is the upright one, also when rotated.
    Point offset;          ///< Of the trimmed picture's centre from the untrimmed one's, y up.
    Size fullSize;         ///< Before trimming.
    FrameName name;        ///< In its sheet; empty for other frames.
    bool rotated = false;  ///< Stored a quarter turn clockwise.

    /// Of null: an empty frame.
    static SpriteFrame whole(TexturePtr texture);
    static SpriteFrame part(TexturePtr texture, Rect area);

    TextureWindow window() const;
    /// Where it lies in its texture as stored, turned when rotated.
    Rect stored() const { return rotated ? Rect{area.origin, {area.size.height, area.size.width}} : area; }
    /// Where the trimmed picture lies within the untrimmed one, from its lower left.
    Rect placedArea() const { return Rect::around(fullSize.center() + offset, area.size); }
};

}  // namespace nimbo
