#pragma once

#include "engine/scene/Layer.h"

namespace nimbo {

/// The screen's geometry and the scene that it shows.
class Stage {
public:
    explicit Stage(Size surfacePixels);
    ~Stage();

    Size surfaceSize() const { return surface_; }
    void setSurfaceSize(Size pixels);
    /// The window in points; it is centred and scaled to cover the surface, which it equals until it is set.
    Size designSize() const { return design_.value_or(surface_); }
    void setDesignSize(Size points);
    float pixelsPerPoint() const;
    /// Surface pixels count from the top left.
    Point surfaceToWorld(Point pixel) const;
    Point worldToSurface(Point world) const;

    /// A texture's points are its pixels divided by this.
    float contentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// Null until the first scene has entered.
    Scene* scene() const { return scene_; }
    /// The switch waits for the current callback to end; the old scene leaves before the new one enters.
    void show(Scene* next);
    /// Carries out a waiting switch. The engine calls it after the timers of each frame.
    void switchScenes();
    /// Takes the scene off at once and forgets a waiting one.
    void clear();

private:
    void dismissScene();

    Size surface_;
    std::optional<Size> design_;
    float contentScale_ = 1;
    float frameInterval_ = 1.f / 60;
    Ref<Scene> scene_;
    Ref<Scene> next_;
};

Stage& stage();

/// The design size, which layouts are measured from.
Size windowSize();

}  // namespace nimbo
