/*
 * Turns model names and texture numbers into shared objects, reading each from disk on the first
 * request and handing out the same pointer until the maps are cleared. Both public readers use one
 * lookup and differ only in the parser they pass to it; a model's sheets get their textures during
 * that load. Failures are not stored, so a missing file is looked for again at the next request.
 */
#include "world/actors/GameModelCache.h"

#include <fmt/format.h>

#include "engine/scene/Stage.h"
#include "engine/services/Files.h"

namespace nimbo {

GameModelCache::Model GameModelCache::readKK(std::string_view name) {
    return read(name, &ModelData::readModel);
}

GameModelCache::Model GameModelCache::readAvatar(std::string_view name) {
    return read(name, &ModelData::readAvatar);
}

TexturePtr GameModelCache::setTexture(int id) {
    // Recorded before the load, so an id whose picture fails still counts as asked for.
    shown_.insert(id);
    return load(id);
}

TexturePtr GameModelCache::load(int id) {
    if (const auto known = textures_.find(id); known != textures_.end()) return known->second;

    // Kept here for the whole game, so they share pages with none of the pictures that come and go.
    TexturePtr texture = Texture::load(fmt::format("action/imgs/{}@2x.png", id), PageKind::kept);
    if (!texture) return nullptr;
    texture->setFilter(Filter::nearest);
    return textures_[id] = texture;
}

std::vector<int> GameModelCache::textureIds() const {
    std::vector<int> ids;
    for (const auto& [id, texture] : textures_) ids.push_back(id);
    return ids;
}

void GameModelCache::prepareTexture(int id) {
    // Goes past `setTexture`, so a sheet unpacked ahead does not count among the shown ones.
    if (TexturePtr texture = load(id)) texture->unpack();
}

size_t GameModelCache::dumpCachedTextureInfo() const {
    constexpr size_t bytesPerPixel = 4;
    size_t bytes = 0;
    for (const auto& [id, texture] : textures_) {
        bytes += static_cast<size_t>(texture->pixelSize().width * texture->pixelSize().height) * bytesPerPixel;
    }
    return bytes;
}

GameModelCache::Model GameModelCache::read(std::string_view name, Reader reader) {
    // Models and avatar parts share this map by name alone, so a name must belong to one kind.
    if (const auto known = models_.find(name); known != models_.end()) return known->second;

    auto file = files().read(fmt::format("{}action_{}@2x.ani", files().writableDirectory(), name));
    if (!file) file = files().read(fmt::format("action/{}@2x.ani", name));
    if (!file || file->empty()) return nullptr;

    auto model = std::make_shared<ModelData>(reader(*file, stage().contentScale()));
    for (ModelData::Sheet& sheet : model->sheets) sheet.texture = setTexture(sheet.textureID);
    return models_[std::string(name)] = std::move(model);
}

}  // namespace nimbo
