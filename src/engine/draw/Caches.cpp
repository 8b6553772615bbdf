/*
 * Keeps loaded textures by file and sprite frames by name, and remembers which names each sheet
 * brought. A sheet is read, its picture goes through the texture cache, and each readable entry
 * becomes a frame that shares that texture. Dropping frames ends in forgetting the sheets that are
 * no longer whole, as a sheet on record is not read again.
 */
#include "engine/draw/Caches.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>

#include "engine/services/Files.h"
#include "engine/services/Value.h"

namespace nimbo {
namespace {

/// Reads the numbers out of "{1,2}" or "{{1,2},{3,4}}".
template <size_t count>
std::optional<std::array<float, count>> numbersIn(const Value& value) {
    const std::string text = value.asString();
    std::array<float, count> numbers{};
    size_t next = 0;
    for (float& number : numbers) {
        // Braces, commas and spaces all count as separators, so the nesting is ignored:
        // "{{1,2},{3,4}}" reads as 1, 2, 3, 4. Too few numbers give nothing at all.
        next = text.find_first_not_of("{}, ", next);
        if (next == std::string::npos) return std::nullopt;
        const auto [end, error] = std::from_chars(&text[next], text.data() + text.size(), number);
        if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
        next = end - text.data();
    }
    return numbers;
}

/// Sheet packers have written the same four facts, in pixels, under two sets of keys.
std::optional<SpriteFrame> readFrame(const Value& entry, const TexturePtr& picture) {
    const auto either = [&](std::string_view key, std::string_view newerKey) {
        // The older key wins when an entry has both.
        return entry[key].isNull() ? entry[newerKey] : entry[key];
    };
    const auto area = numbersIn<4>(either("frame", "textureRect"));
    if (!area) return std::nullopt;
    const auto [x, y, width, height] = *area;
    // An untrimmed frame may leave both facts out: no offset, and a full size equal to its area.
    const auto offset = numbersIn<2>(either("offset", "spriteOffset")).value_or(std::array{0.f, 0.f});
    const auto full = numbersIn<2>(either("sourceSize", "spriteSourceSize")).value_or(std::array{width, height});
    // The list counts pixels and the frame points: at 2 pixels per point, a width of 64 becomes
    // 32.
    const float scale = picture->pixelsPerPoint();
    return SpriteFrame{.texture = picture,
                       .area = {Point{x, y} / scale, Size{width, height} / scale},
                       .offset = Point{offset[0], offset[1]} / scale,
                       .fullSize = Size{full[0], full[1]} / scale,
                       .rotated = either("rotated", "textureRotated").asBool()};
}

/// Null, and reported, when it is no sheet.
Value readSheet(std::string_view list) {
    Value sheet = readPropertyList(list);
    if (sheet["frames"].isDictionary()) return sheet;
    files().reportMissing(list);
    return {};
}

std::string pictureOf(const Value& sheet, std::filesystem::path list) {
    const std::string named = sheet["metadata"]["textureFileName"].asString();
    // For the list ui/a.plist, the name b.png gives ui/b.png. An empty name, or one that
    // staysInside refuses, gives ui/a.png.
    return named.empty() || !staysInside(named) ? list.replace_extension(".png") : list.replace_filename(named);
}

}  // namespace

TexturePtr TextureCache::load(std::string_view file) {
    if (TexturePtr known = find(file)) return known;
    TexturePtr texture = Texture::load(file);
    // A failure is not kept, so the next call tries the file again.
    if (texture) textures_.emplace(file, texture);
    return texture;
}

TexturePtr TextureCache::find(std::string_view file) const {
    const auto found = textures_.find(file);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::drop(std::string_view file) {
    textures_.erase(std::string(file));
}

void TextureCache::dropUnused() {
    // A count of 1 is the cache's own hold. Frames in the frame cache hold their textures too, so
    // unused frames have to go first for their pictures to follow.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::dropAll() {
    textures_.clear();
}

bool FrameCache::addSheet(std::string_view list, std::string_view picture) {
    if (sheets_.contains(list)) return true;
    const Value sheet = readSheet(list);
    if (sheet.isNull()) return false;
    return addFrames(list, sheet, textureCache().load(picture.empty() ? pictureOf(sheet, list) : std::string(picture)));
}

bool FrameCache::addSheet(std::string_view list, TexturePtr picture) {
    return sheets_.contains(list) || addFrames(list, readSheet(list), picture);
}

bool FrameCache::addFrames(std::string_view list, const Value& sheet, const TexturePtr& picture) {
    if (sheet.isNull() || !picture) return false;
    // Entered even if no frame proves readable; such a sheet has no names to lose and stays on
    // record.
    std::set<std::string>& names = sheets_[std::string(list)];
    for (const auto& [name, entry] : sheet["frames"].entries()) {
        auto frame = readFrame(entry, picture);
        if (!frame) continue;
        // Noted also when an earlier sheet's frame of that name stays. Dropping either sheet then
        // erases the shared frame, and the other is forgotten as incomplete.
        names.insert(name);
        if (!find(name)) add(name, std::move(*frame));
    }
    return true;
}

void FrameCache::add(std::string name, SpriteFrame frame) {
    // Made before the next line moves the name away.
    frame.name = FrameName(name);
    frames_.insert_or_assign(std::move(name), std::move(frame));
}

const SpriteFrame* FrameCache::find(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : &found->second;
}

void FrameCache::dropSheet(std::string_view list) {
    const auto sheet = sheets_.find(list);
    if (sheet == sheets_.end()) return;
    for (const std::string& name : sheet->second) frames_.erase(name);
    sheets_.erase(sheet);
    forgetIncompleteSheets();
}

void FrameCache::dropUnused() {
    std::map<const Texture*, long> otherOwners;
    for (const auto& [name, frame] : frames_) {
        const TexturePtr& texture = frame.texture;
        const bool cached = texture && textureCache().find(texture->file()) == texture;
        // Starts from all owners but the texture cache and takes off one for each frame. A cached
        // texture with 3 frames and 1 sprite has 5 owners: 5 - 1 - 3 leaves 1, so its frames stay.
        // Without the sprite 0 is left and they go.
        --otherOwners.try_emplace(texture.get(), texture.use_count() - cached).first->second;
    }
    // The counts are complete before the first frame is erased, since erasing changes the owners.
    std::erase_if(frames_, [&](const auto& entry) { return otherOwners[entry.second.texture.get()] <= 0; });
    forgetIncompleteSheets();
}

void FrameCache::forgetIncompleteSheets() {
    std::erase_if(sheets_, [this](const auto& sheet) {
        return !std::ranges::all_of(sheet.second, [this](const std::string& name) { return frames_.contains(name); });
    });
}

void FrameCache::dropAll() {
    frames_.clear();
    sheets_.clear();
}

}  // namespace nimbo
