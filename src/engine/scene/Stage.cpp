#include "engine/scene/Stage.h"

#include <algorithm>

namespace nimbo {

Stage::Stage(Size surfacePixels) : surface_(surfacePixels) {}

Stage::~Stage() {
    clear();
}

void Stage::setSurfaceSize(Size pixels) {
    if (pixels.width > 0 && pixels.height > 0) surface_ = pixels;
}

void Stage::setDesignSize(Size points) {
    if (points.width > 0 && points.height > 0) design_ = points;
}

float Stage::pixelsPerPoint() const {
    const Size design = designSize();
    return std::max(surface_.width / design.width, surface_.height / design.height);
}

Point Stage::surfaceToWorld(Point pixel) const {
    const Point fromCenter = (pixel - surface_.center()) / pixelsPerPoint();
    return designSize().center() + Point{fromCenter.x, -fromCenter.y};
}

Point Stage::worldToSurface(Point world) const {
    const Point fromCenter = (world - designSize().center()) * pixelsPerPoint();
    return surface_.center() + Point{fromCenter.x, -fromCenter.y};
}

void Stage::show(Scene* next) {
    next_ = next;
}

void Stage::switchScenes() {
    const Ref<Scene> next = std::move(next_);
    if (!next || next.get() == scene_.get()) return;
    dismissScene();
    scene_ = next;
    next->enterStage();
}

void Stage::clear() {
    dismissScene();
    next_ = nullptr;
}

void Stage::dismissScene() {
    if (!scene_) return;
    scene_->leaveStage();
    scene_->stopActivity();
    scene_ = nullptr;
}

Size windowSize() {
    return stage().designSize();
}

}  // namespace nimbo
