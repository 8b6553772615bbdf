#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/draw/Texture.h"

namespace nimbo {

class Value;

/// Sprites hold their own textures, so both caches may be emptied at any time.
class TextureCache {
public:
    /// Null, reported as missing, when the file cannot be had.
    TexturePtr load(std::string_view file);
    TexturePtr find(std::string_view file) const;
    void drop(std::string_view file);
    void dropUnused();
    void dropAll();

private:
    std::map<std::string, TexturePtr, std::less<>> textures_;
};

class FrameCache {
public:
    /// Without a picture, the one that the list names, else the list's own name with ".png". Adding a sheet that is
    /// there costs nothing. Of two frames with one name the first stays.
    bool addSheet(std::string_view list, std::string_view picture = {});
    bool addSheet(std::string_view list, TexturePtr picture);
    void add(std::string name, SpriteFrame frame);
    /// Null, and not reported, when there is none. Good until the cache changes.
    const SpriteFrame* find(std::string_view name) const;
    void dropSheet(std::string_view list);
    /// Drops the frames of the textures that no sprite shows.
    void dropUnused();
    void dropAll();

private:
    bool addFrames(std::string_view list, const Value& sheet, const TexturePtr& picture);
    /// So that adding them again brings their frames back.
    void forgetIncompleteSheets();

    std::map<std::string, SpriteFrame, std::less<>> frames_;
    std::map<std::string, std::set<std::string>, std::less<>> sheets_;
};

TextureCache& textureCache();
FrameCache& frameCache();

}  // namespace nimbo
