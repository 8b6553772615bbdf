#pragma once

#include <map>
#include <string>

#include "engine/draw/Texture.h"
#include "platform/Singleton.h"
#include "widgets/text/CStringHTML.h"

namespace nimbo {

/// Single characters as white textures of their own, for code that wants a letter as a sprite. Labels have no need of
/// it: they draw from the engine's glyph atlas.
class CStringHTMLCache : public Singleton<CStringHTMLCache> {
public:
    /// "text<&>font<&>size"
    static std::string keyOf(const CStringHTML& item);

    /// Rendered on first use; a key may leave out its size, or its font and size.
    TexturePtr getTexture2dByKey(std::string_view key);
    TexturePtr getTexture2dByStringHTMLKey(const CStringHTML& item) { return getTexture2dByKey(keyOf(item)); }
    void addTexture2dWithKey(TexturePtr texture, std::string key) { textures_[std::move(key)] = std::move(texture); }
    void removeTexture2dByKey(const std::string& key) { textures_.erase(key); }
    void removeTexture2dByStringHTMLKey(const CStringHTML& item) { removeTexture2dByKey(keyOf(item)); }
    /// Drops those that only the cache holds.
    void removeUnuseTexture();

    static size_t getUTF8Count(std::string_view text);
    /// An estimate of the height of mark-up wrapped at that width (0 for none), which takes every character beyond
    /// ASCII for a Chinese one.
    int getStringHeightByWidth(std::string_view text, std::string_view fontName, int fontSize, float width);

private:
    Size measure(CStringHTML item, std::string_view fontName, int fontSize);

    std::map<std::string, TexturePtr, std::less<>> textures_;
};

}  // namespace nimbo
