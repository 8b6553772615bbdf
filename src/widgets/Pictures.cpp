/*
 * Turns picture names and numbers into textures, sprites, strip labels and panels. FIT_STR makes a
 * file out of a name, and getSkTexture looks for that file among the downloaded copies before the
 * installed ones. Frames take another path: a lookup asks the shared frame cache first and loads a
 * sheet only on a miss, so frame names have to be unique across sheets.
 */
#include "widgets/Pictures.h"

#include <fmt/format.h>

#include "engine/draw/Caches.h"
#include "engine/services/Files.h"
#include "engine/services/System.h"
#include "engine/services/Value.h"
#include "widgets/frames/TiledPanel.h"

namespace nimbo {
namespace {

/// The full path of the copy that the updater has downloaded, if there is one.
std::optional<std::string> downloaded(std::string_view file) {
    if (file.empty() || !staysInside(file)) return std::nullopt;
    return files().find(files().writableDirectory() + std::string(file));
}

bool addDownloadedSheet(const std::string& list, std::string_view atlasFile) {
    const std::string picture = readPropertyList(list)["metadata"]["textureFileName"].asString();
    if (picture.empty() || !staysInside(picture)) {
        showMessageBox("load plist error", atlasFile);
        return false;
    }
    // Sheets name their picture either from the resource root or from their own folder.
    const std::string beside = std::string(atlasFile.substr(0, atlasFile.rfind('/') + 1)) + picture;
    // The order is: downloaded at the root, downloaded beside the list, installed at the root,
    // installed beside the list. For "shop/items.plist" with the picture "items.png", beside is
    // "shop/items.png"; a list without a slash gives an empty folder, as npos + 1 is 0.
    const bool fromRoot = downloaded(picture) || (!downloaded(beside) && files().exists(picture));
    TexturePtr texture = getSkTexture(fromRoot ? picture : beside);
    return texture && frameCache().addSheet(list, std::move(texture));
}

}  // namespace

std::string npic(int number) {
    return fmt::format("npic/npic_{}", number);
}

std::string pic(int number) {
    return fmt::format("pic/pic_{}", number);
}

std::string digitStrip(int number) {
    return fmt::format("npic/digit{:02}", number);
}

std::string FIT_STR(std::string_view name, std::string_view extension, bool hd) {
    return fmt::format("{}{}.{}", name, hd ? "@2x" : "", extension);
}

std::string HD_NAME(std::string_view name, std::string_view extension) {
    return FIT_STR(name, extension);
}

std::string HD_PNG(std::string_view name) {
    return FIT_STR(name, "png");
}

TexturePtr getSkTexture(std::string_view file) {
    if (!staysInside(file)) return nullptr;
    if (const auto path = downloaded(file)) {
        // A downloaded copy that fails to load falls through to the installed one.
        if (TexturePtr texture = textureCache().load(*path)) return texture;
    }
    return textureCache().load(file);
}

TexturePtr getTexture(std::string_view name) {
    // An empty name would otherwise ask for "@2x.png".
    return name.empty() ? nullptr : getSkTexture(HD_PNG(name));
}

Sprite* getSkSprite(std::string_view file) {
    return Sprite::fromTexture(getSkTexture(file));
}

Sprite* getSprite(std::string_view name) {
    return Sprite::fromTexture(getTexture(name));
}

Sprite* getSkSprite(std::string_view frame, std::string_view atlasFile) {
    // Any loaded sheet with a frame of this name answers, and atlasFile is then not looked at.
    if (!frameCache().find(frame)) {
        if (!staysInside(atlasFile)) return nullptr;
        const auto list = downloaded(atlasFile);
        if (!(list ? addDownloadedSheet(*list, atlasFile) : frameCache().addSheet(atlasFile))) return nullptr;
    }
    return Sprite::fromFrame(frame);
}

bool loadSheet(std::string_view name) {
    return staysInside(name) && frameCache().addSheet(HD_NAME(name, "plist"), HD_PNG(name));
}

Sprite* getSkSpriteFromFrame(std::string_view path, std::string_view atlas) {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return nullptr;
    // Only the first slash divides: "shop/icons/coin.png" means the frame "icons/coin.png" from
    // the sheet "shop/shop".
    const std::string_view folder = path.substr(0, slash), frame = path.substr(slash + 1);
    if (!frameCache().find(frame)) loadSheet(fmt::format("{}/{}", folder, atlas.empty() ? folder : atlas));
    return Sprite::fromFrame(frame);
}

Sprite* getSpriteWithFileNameFromCache(std::string_view frame) {
    if (!frameCache().find(frame)) {
        loadSheet("ncontrolPanel/controlPanel");
        loadSheet("ncontrolPanel/controlPanel_2");
    }
    return Sprite::fromFrame(frame);
}

Sprite* getCaptionedSprite(std::string_view backgroundName, std::string_view captionName) {
    Sprite* background = getSprite(backgroundName);
    addCentered(background, getSprite(captionName));
    return background;
}

StripLabel* makeStripLabel(std::string_view name, std::string_view text, int glyphCount, char first) {
    TexturePtr strip = getTexture(name);
    if (!strip || glyphCount <= 0) return nullptr;
    // Whole points only: a strip 205 wide with 10 glyphs gives 20 each and leaves 5 over; one
    // narrower than its glyph count gives 0 and so no label.
    const Size glyph{static_cast<int>(strip->size().width) / glyphCount, static_cast<int>(strip->size().height)};
    if (glyph.width < 1 || glyph.height < 1) return nullptr;
    return make<StripLabel>(text, std::move(strip), glyph, first);
}

StripLabel* makeNumberFrame(std::string_view name, int64_t number, int glyphCount, bool colon) {
    // The colon follows '9' in ASCII, so it falls on index 10 and needs a glyphCount of 11: 25
    // becomes ":25", which is glyphs 10, 2 and 5.
    return makeStripLabel(name, fmt::format("{}{}", colon ? ":" : "", number), glyphCount);
}

Node* getSkScale9Tile(std::string_view name, Size size) {
    TexturePtr texture = getTexture(name);
    const Size tile = texture ? texture->size() / 3 : Size{};
    return getSkScale9Tile(std::move(texture), tile, size);
}

Node* getSkScale9Tile(TexturePtr texture, Size tile, Size size) {
    const auto even = [](float length) { return static_cast<int>(length) % 2 == 0 ? length : length + 1; };
    size = {even(size.width), even(size.height)};
    // Compared after the rounding: with a picture of 100 x 50, a wish for 99 x 40 becomes 100 x 40
    // and gets the picture at its own 100 x 50, so the node can be larger than asked.
    if (texture && size.width <= texture->size().width && size.height <= texture->size().height) {
        auto* panel = make<Node>();
        panel->setSize(texture->size());
        addCentered(panel, Sprite::fromTexture(std::move(texture)));
        return panel;
    }
    return make<TiledPanel>(std::move(texture), tile, size);
}

}  // namespace nimbo
