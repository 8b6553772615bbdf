#pragma once

#include <optional>

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace nimbo {

/// Fills its size from a picture of three by three tiles. Edges and middle are repeated, never stretched, and the last
/// piece of each run is cut. Without a picture, or with tiles under a point, it draws nothing.
class TiledPanel : public Node {
public:
    TiledPanel(TexturePtr texture, Size tile, Size size);

    const TexturePtr& texture() const { return texture_; }
    Size tile() const { return tile_; }

protected:
    void resized() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// A column or a row; like the picture's own it is measured from the left or from the top.
    struct Band {
        float start;
        float source;
        float length;
    };

    static std::vector<Band> bands(float length, float tile, float lastSource);

    TexturePtr texture_;
    Size tile_;
    /// Whether the middle tile hides what lies under it; known once the picture's pixels have been read.
    std::optional<bool> opaqueMiddle_;
    std::vector<Band> columns_;
    std::vector<Band> rows_;
};

}  // namespace nimbo
