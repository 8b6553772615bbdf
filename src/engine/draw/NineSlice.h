#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace nimbo {

/// A picture stretched to the node's size with its corners kept; below their size the corners shrink. Anchored at its
/// centre, and at first as large as the picture.
class NineSlice : public Node {
public:
    /// Null when there is no such picture.
    static NineSlice* fromFile(std::string_view file, std::optional<Size> size = {});

    /// `middle` is the part that stretches, from the frame's top left; without one the frame is cut in thirds.
    explicit NineSlice(SpriteFrame frame, std::optional<Rect> middle = {});

    const SpriteFrame& frame() const { return frame_; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    SpriteFrame frame_;
    Rect middle_;
};

}  // namespace nimbo
