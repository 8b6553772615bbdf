#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/draw/DrawList.h"

namespace nimbo {

/// Records a frame, which needs no GL context, and submits it. Consecutive quads of one material leave in one draw
/// call, whichever nodes they come from; quads that cannot be seen are dropped.
///
///     renderer.begin();  scene->render(renderer, {});  renderer.submit();
class Renderer {
public:
    struct Statistics {
        size_t drawCalls = 0;
        size_t quads = 0;
    };

    /// Starts a frame of what the stage shows, on black.
    void begin();
    /// Starts a picture of the world rectangle `view`, `pixels` large.
    void begin(Rect view, Size pixels);
    /// Draws what was recorded into the current GL context's frame buffer, and lets go of it.
    void submit();
    /// The GL context is a new one; whatever lived in the old one is rebuilt when next drawn.
    void contextLost();

    /// Of what was recorded since `begin`.
    Statistics statistics() const { return statistics_; }
    DrawList takeList() { return std::move(list_); }

    void fill(Rect area, const Transform& toWorld, Rgba color);
    /// A convex polygon.
    void fill(std::span<const Point> corners, const Transform& toWorld, Rgba color);
    /// Stretches the `source` part of the material's texture over `area`.
    void picture(const Material& material, const TextureWindow& source, Rect area, const Transform& toWorld, Rgba tint);
    /// Corners in world points.
    void quad(const Material& material, const Quad& corners);

    /// Until the matching pop, draws only inside that world rectangle and those pushed before it.
    void pushClip(Rect world);
    void popClip();
    /// What is drawn between `beginMask` and `applyMask` is not shown: it becomes the area to which drawing is held
    /// until `endMask`, or with `hole` the area that is spared. Masks nest.
    void beginMask(bool hole);
    void applyMask();
    void endMask();

    float pixelsPerPoint() const { return list_.pixels.width / list_.view.size.width; }
    /// The nearest corner of a pixel.
    Point snap(Point world) const;
    /// Whether any of that world rectangle can be seen.
    bool sees(const Rect& world) const { return clips_.back().intersects(world); }

private:
    void startBatch(const Material& material);
    void setMask(Mask mask);
    void coverMask(Mask mask);
    void forget();

    DrawList list_;
    Statistics statistics_;
    std::vector<Rect> clips_{Rect{}};  ///< The view is the first.
    Mask mask_;
    std::vector<Mask> outerMasks_;
    bool stateChanged_ = true;
};

}  // namespace nimbo
