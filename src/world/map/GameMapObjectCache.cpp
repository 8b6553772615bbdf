/*
 * Finds scenery pictures on disk and keeps their textures by path, so that items sharing a picture
 * share one texture.
 */
#include "world/map/GameMapObjectCache.h"

#include "engine/services/Files.h"

namespace nimbo {

TexturePtr GameMapObjectCache::getSceneTextureByKey(std::string_view name) {
    auto key = files().find(files().writableDirectory() + std::string(name));
    if (!key) key = files().find(name);
    if (!key) {
        files().reportMissing(name);
        return nullptr;
    }
    // The key is the path that was found, so a copy downloaded later is loaded anew and not taken
    // from the installed one's entry.
    if (const auto known = textures_.find(*key); known != textures_.end()) return known->second;

    TexturePtr texture = Texture::load(*key);
    addTexture2dWithKey(texture, std::move(*key));
    return texture;
}

void GameMapObjectCache::addTexture2dWithKey(TexturePtr texture, std::string key) {
    // A failed load is not stored: the next request tries again, and the byte count can rely on
    // entries that are not null.
    if (texture) textures_[std::move(key)] = std::move(texture);
}

void GameMapObjectCache::removeTexture2dByKey(const std::string& key) {
    textures_.erase(key);
}

void GameMapObjectCache::removeUnuseTexture() {
    // A count of 1 is the cache's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

size_t GameMapObjectCache::dumpCachedTextureInfo() const {
    constexpr size_t bytesPerPixel = 4;
    size_t bytes = 0;
    for (const auto& [key, texture] : textures_) {
        // A picture of 256 x 256 pixels counts as 262144 bytes.
        bytes += static_cast<size_t>(texture->pixelSize().width * texture->pixelSize().height) * bytesPerPixel;
    }
    return bytes;
}

}  // namespace nimbo
