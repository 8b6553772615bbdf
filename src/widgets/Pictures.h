#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Sprite.h"
#include "engine/text/StripLabel.h"

// A picture's *name* is its path without suffix or extension ("npic/npic_1221"); its *file* has both
// ("npic/npic_1221@2x.png"). Parameters say which they take. Whatever cannot be loaded comes back null.

namespace nimbo {

std::string npic(int number);        ///< "npic/npic_1221"
std::string pic(int number);         ///< "pic/pic_1012"
std::string digitStrip(int number);  ///< "npic/digit03"

std::string FIT_STR(std::string_view name, std::string_view extension, bool hd = true);
std::string HD_NAME(std::string_view name, std::string_view extension);
std::string HD_PNG(std::string_view name);

/// A downloaded copy wins over the installed one. A name that leads out of the resources counts as missing.
Sprite* getSprite(std::string_view name);
Sprite* getSkSprite(std::string_view file);
TexturePtr getTexture(std::string_view name);
TexturePtr getSkTexture(std::string_view file);

/// A frame of the sheet whose property list is `atlasFile`, downloaded or installed.
Sprite* getSkSprite(std::string_view frame, std::string_view atlasFile);
/// `path` is "folder/frame"; the sheet is "folder/atlas", or "folder/folder" without an atlas.
Sprite* getSkSpriteFromFrame(std::string_view path, std::string_view atlas = {});
/// A frame of the control panel's sheets, by its full frame name.
Sprite* getSpriteWithFileNameFromCache(std::string_view frame);
/// Puts the frames of an installed sheet in the frame cache.
bool loadSheet(std::string_view name);

/// Adds `child` with its position at the middle of `parent`, moved by `offset`. Either may be null.
template <class T>
T* addCentered(Node* parent, T* child, Point offset = {}) {
    return parent ? parent->add(child, {.at = parent->size().center() + offset}) : child;
}
/// A picture with another centred on it, as a button's face is; null without the background.
Sprite* getCaptionedSprite(std::string_view backgroundName, std::string_view captionName);

/// Text from a strip of `glyphCount` equal glyphs, `first` first; anchored at its lower left corner.
StripLabel* makeStripLabel(std::string_view name, std::string_view text, int glyphCount, char first = '0');
/// `makeNumberFrame(digitStrip(3), 25, 11)`. With `colon` the eleventh glyph goes before the number.
StripLabel* makeNumberFrame(std::string_view name, int64_t number, int glyphCount = 10, bool colon = false);

/// A panel tiled from the nine thirds of a picture, anchored at its lower left corner. Odd sides grow by a point, and
/// a panel that fits inside its picture is the picture itself. Never null: without the picture it is a bare node.
Node* getSkScale9Tile(std::string_view name, Size size);
Node* getSkScale9Tile(TexturePtr texture, Size tile, Size size);

}  // namespace nimbo
