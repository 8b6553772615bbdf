#pragma once

#include "engine/draw/Texture.h"
#include "engine/text/TextLabel.h"

namespace nimbo {

/// Text from a strip of equal glyphs for consecutive characters; anchored at its lower left corner. A character outside
/// the strip takes its width and draws nothing.
class StripLabel : public Label {
public:
    /// Null when there is no such picture.
    static StripLabel* fromFile(std::string_view text, std::string_view file, Size glyph, char first = '0');

    StripLabel(std::string_view text, TexturePtr strip, Size glyph, char first = '0');

    const TexturePtr& texture() const { return strip_; }

protected:
    void layOut() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    TexturePtr strip_;
    Size glyph_;
    char first_;
};

}  // namespace nimbo
