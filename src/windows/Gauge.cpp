/*
 * Builds a bar from up to two pictures and an optional label, then redraws bar and label together
 * whenever a value is set.
 */
#include "windows/Gauge.h"

#include <fmt/format.h>

#include "core/util/Share.h"
#include "engine/draw/ProgressSprite.h"
#include "widgets/Pictures.h"
#include "widgets/text/Labels.h"

namespace nimbo {

Gauge::Gauge(const GaugeOptions& options) {
    Sprite* trough = options.trough.empty() ? nullptr : getSprite(options.trough);
    if (TexturePtr texture = getTexture(options.bar)) {
        bar_ = make<ProgressSprite>(SpriteFrame::whole(std::move(texture)), Fill::fromLeft);
    }
    setSize(trough ? trough->size() : sizeOf(bar_));
    setAnchor(anchor::center);
    addCentered(this, trough);
    addCentered(this, bar_);
    // The label stays empty until the first setValue().
    if (options.textSize > 0) text_ = addCentered(this, getLabelExt("", options.textSize));
}

void Gauge::setValue(int64_t value, int64_t maximum) {
    percent_ = percentOf(value, maximum);
    // A bar picture that failed to load leaves bar_ null, yet percent() still follows the value.
    if (bar_) bar_->setPercent(100 * shareOf(value, maximum));
    if (text_) text_->setString(fmt::format("{}/{}", value, maximum));
}

}  // namespace nimbo
