#pragma once

#include "engine/draw/Texture.h"
#include "engine/text/TextLabel.h"

namespace nimbo {

/// Text from a strip or grid of equal glyphs that may overlap, as damage numbers do. Anchored at its lower left
/// corner; its width takes no account of the overlap.
class SkLabelAtlasExt : public Label {
public:
    /// Null when the picture cannot be had or the glyph has no size.
    static SkLabelAtlasExt* create(std::string_view text, std::string_view pictureFile, Size glyph, char first = '0',
                                   int spacing = 0);
    /// From a property list with "textureFilename", "itemWidth", "itemHeight" (pixels) and "firstChar".
    static SkLabelAtlasExt* create(std::string_view text, std::string_view fontFile, int spacing);

    /// Each glyph is pulled `spacing` points towards the one before.
    SkLabelAtlasExt(std::string_view text, TexturePtr texture, Size glyph, char first = '0', int spacing = 0);

    const TexturePtr& texture() const { return texture_; }

protected:
    void layOut() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    TexturePtr texture_;
    Size glyph_;
    char first_;
    int spacing_;
};

}  // namespace nimbo
