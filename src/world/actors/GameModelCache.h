#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Singleton.h"
#include "world/actors/ModelData.h"

namespace nimbo {

/// Models, avatar parts and their textures. Actors share what they use, so `purgeInstance()` is safe at any time.
class GameModelCache : public Singleton<GameModelCache> {
public:
    using Model = std::shared_ptr<const ModelData>;

    /// By stem, such as "role01" or "weapon3"; a downloaded file goes before the installed one. Null when the file is
    /// missing or empty.
    Model readKK(std::string_view name);
    Model readAvatar(std::string_view name);
    /// Loads a texture once; null when its picture cannot be had.
    TexturePtr setTexture(int id);

    /// The sheets loaded, in the order of their numbers.
    std::vector<int> textureIds() const;
    /// Those that an actor asked for.
    std::vector<int> shownTextureIds() const { return {shown_.begin(), shown_.end()}; }
    /// Loads a sheet and unpacks it whole, ahead of the actor that will show it.
    void prepareTexture(int id);

    void removeAllTexture() {
        textures_.clear();
        shown_.clear();
    }
    void removeAllData() { models_.clear(); }
    /// The bytes that the textures take up.
    size_t dumpCachedTextureInfo() const;

private:
    using Reader = ModelData (*)(std::span<const uint8_t>, float);

    Model read(std::string_view name, Reader reader);
    TexturePtr load(int id);

    std::map<int, TexturePtr> textures_;
    std::set<int> shown_;
    std::map<std::string, Model, std::less<>> models_;
};

}  // namespace nimbo
