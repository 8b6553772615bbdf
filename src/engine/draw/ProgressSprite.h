#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace nimbo {

/// The sweeps start at twelve o'clock.
enum class Fill { fromLeft, fromRight, fromBottom, fromTop, clockwise, counterClockwise };

/// Shows a share of a picture; anchored at its centre.
class ProgressSprite : public Node {
public:
    /// Null when there is no such picture.
    static ProgressSprite* fromFile(std::string_view file, Fill fill);

    ProgressSprite(SpriteFrame frame, Fill fill);

    const SpriteFrame& frame() const { return frame_; }
    float percent() const { return percent_; }
    /// Held to 0 to 100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    SpriteFrame frame_;
    Fill fill_;
    float percent_ = 0;
};

}  // namespace nimbo
