#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/draw/Texture.h"
#include "platform/Singleton.h"

namespace nimbo {

/// The scenery pictures of the current map, keyed by full path. `purgeInstance()` empties it at a map change.
class GameMapObjectCache : public Singleton<GameMapObjectCache> {
public:
    /// The downloaded picture of that name, else the installed one; null when neither can be had.
    TexturePtr getSceneTextureByKey(std::string_view name);

    void addTexture2dWithKey(TexturePtr texture, std::string key);
    void removeTexture2dByKey(const std::string& key);
    /// Drops the textures that only the cache holds.
    void removeUnuseTexture();
    /// The bytes that the textures take up.
    size_t dumpCachedTextureInfo() const;

private:
    std::map<std::string, TexturePtr> textures_;
};

}  // namespace nimbo
