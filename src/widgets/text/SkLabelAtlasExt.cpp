/*
 * Draws text by cutting one cell per byte out of a texture laid out as a grid. The factories load
 * the texture and check the glyph size, one of them after reading both from a property list;
 * drawing then maps each byte to a cell by its distance from the first character.
 */
#include "widgets/text/SkLabelAtlasExt.h"

#include "engine/draw/Caches.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/services/Files.h"
#include "engine/services/Value.h"

namespace nimbo {

SkLabelAtlasExt* SkLabelAtlasExt::create(std::string_view text, std::string_view pictureFile, Size glyph, char first,
                                         int spacing) {
    TexturePtr texture = textureCache().load(pictureFile);
    if (!texture || glyph.width < 1 || glyph.height < 1) return nullptr;
    return make<SkLabelAtlasExt>(text, std::move(texture), glyph, first, spacing);
}

SkLabelAtlasExt* SkLabelAtlasExt::create(std::string_view text, std::string_view fontFile, int spacing) {
    const Value font = readPropertyList(fontFile);
    const std::string picture = font["textureFilename"].asString();
    if (picture.empty() || !staysInside(picture)) return nullptr;
    // With no slash, rfind gives npos, which plus one is 0, so the folder is empty.
    const std::string folder(fontFile.substr(0, fontFile.rfind('/') + 1));
    // The list gives pixels; at a content scale of 2, 32 pixels become 16 points.
    const Size pixels{font["itemWidth"].asInt(), font["itemHeight"].asInt()};
    return create(text, folder + picture, pixels / stage().contentScale(), static_cast<char>(font["firstChar"].asInt()),
                  spacing);
}

SkLabelAtlasExt::SkLabelAtlasExt(std::string_view text, TexturePtr texture, Size glyph, char first, int spacing)
    : texture_(std::move(texture)), glyph_(glyph), first_(first), spacing_(spacing) {
    setText(text);
}

void SkLabelAtlasExt::layOut() {
    // Three glyphs 20 wide with a spacing of 5 get a width of 60, though they cover 50.
    setSize({static_cast<float>(text().size()) * glyph_.width, glyph_.height});
}

void SkLabelAtlasExt::draw(Renderer& renderer, const Transform& toWorld) {
    // The public constructor does not check these, and the divisions below need a glyph size above
    // zero.
    if (!texture_ || glyph_.width < 1 || glyph_.height < 1) return;
    const int columns = static_cast<int>(texture_->size().width / glyph_.width);
    const int rows = static_cast<int>(texture_->size().height / glyph_.height);
    const Material material{.texture = texture_.get()};

    Point corner;
    for (const char character : text()) {
        // The cast turns bytes below the first character into large numbers: with '0' first, '/'
        // gives 255, which a grid of fewer cells skips. In four columns '7' is cell 7, at column 3
        // of row 1.
        if (const int cell = static_cast<uint8_t>(character - first_); cell < columns * rows) {
            const Rect source{glyph_.at({cell % columns, cell / columns}), glyph_};
            renderer.picture(material, SpriteFrame::part(texture_, source).window(), {corner, glyph_}, toWorld,
                             withAlpha(color(), opacity()));
        }
        // Runs for skipped characters too, so they leave a gap.
        corner.x += glyph_.width - static_cast<float>(spacing_);
    }
}

}  // namespace nimbo
