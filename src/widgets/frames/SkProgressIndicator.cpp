/*
 * Draws a bar whose length follows a ratio and, on a repeating timer, can run it on through
 * several fills. Each tick does one of four things: counts down a flash, stops at the target,
 * starts a flash on passing 1, or moves the ratio by a step.
 */
#include "widgets/frames/SkProgressIndicator.h"

#include <algorithm>

#include "engine/draw/Caches.h"
#include "widgets/Pictures.h"

namespace nimbo {
namespace {

constexpr std::string_view fillTimer = "fill";
constexpr float tickSeconds = 0.05f;
constexpr int ticksPerFlash = 4;

/// A box a little wider than the bar, to lie around it.
SkStretchBox* surround(const std::string& file, float barWidth) {
    const TexturePtr texture = file.empty() ? nullptr : textureCache().load(file);
    return texture ? make<SkStretchBox>(texture, barWidth + 0.3f * texture->size().width) : nullptr;
}

}  // namespace

SkProgressIndicator* SkProgressIndicator::progressIndicator(const ProgressOptions& options) {
    SkStretchBox* bar = SkStretchBox::stretchBoxWithFile(options.barFile, options.width);
    return bar ? make<SkProgressIndicator>(*bar, options) : nullptr;
}

SkProgressIndicator::SkProgressIndicator(SkStretchBox& bar, const ProgressOptions& options) : bar_(&bar) {
    setAnchor(anchor::center);
    setSize({options.width, bar.height()});
    addCentered(this, surround(options.backFile, width()));
    // Held by its left end, so that the bar grows to the right as it is resized.
    add(bar_, {.at = size().at(anchor::left), .anchor = anchor::left});
    flash_ = addCentered(this, surround(options.flashFile, width()));
    setFlashTicks(0);
    setRatio(options.ratio);
}

void SkProgressIndicator::setRatio(float ratio) {
    ratio_ = ratio;
    // The bar is never narrower than its caps, so a ratio of 0 still shows both of them.
    bar_->resizeToWidth(ratio * width());
}

void SkProgressIndicator::setRatioWithAction(float from, float to, float seconds) {
    setRatio(from);
    target_ = to;
    // One second makes 20 steps. The lower bound of 1 turns a time of zero into a single step.
    // Flashes are not counted in, and each adds its own ticks.
    step_ = (to - from) / std::max(1.f, seconds / tickSeconds);
    setFlashTicks(0);
    every(fillTimer, tickSeconds, [this] { updateTime(); });
}

void SkProgressIndicator::setFlashTicks(int ticks) {
    flashTicks_ = ticks;
    showIf(flash_, flashing());
}

void SkProgressIndicator::updateTime() {
    if (flashing()) {
        setFlashTicks(flashTicks_ - 1);
        if (flashing()) return;
        // One fill is done, so the target drops by 1 and the bar restarts. From 0.5 to 1.5 in
        // steps of 0.25 it shows 0.75 and 1, flashes, then runs from 0 to 0.5.
        target_ -= 1;
        setRatio(0);
    } else if (ratio_ >= target_) {
        stopTimer(fillTimer);
    } else if (const float next = std::min(ratio_ + step_, target_); next > 1) {
        setFlashTicks(ticksPerFlash);
    } else {
        setRatio(next);
    }
}

}  // namespace nimbo
