/*
 * Sets a label and a row of star sprites side by side, and shows a perfection by swapping the
 * stars' textures, so the layout is made just once.
 */
#include "windows/PerfectionStars.h"

#include "core/texts/CommonTexts.h"
#include "widgets/Pictures.h"
#include "widgets/text/SkLabelExtHTML.h"

namespace nimbo {
namespace {

constexpr int litStar = 5288, unlitStar = 5289;
constexpr float labelGap = 4;

}  // namespace

PerfectionStars::PerfectionStars(int perfection) {
    setAnchor(anchor::center);
    auto* label = add(make<SkLabelExtHTML>(text::perfectionLabel, RichTextStyle{.size = 12}));
    float x = label->width() + labelGap;
    float height = label->height();
    for (Sprite*& star : stars_) {
        star = getSprite(npic(unlitStar));
        const Size size = sizeOf(star);
        add(star, {.at = {x + size.width / 2, 0}});
        x += size.width;
        height = std::max(height, size.height);
    }
    setSize({x, height});
    label->setPosition({0, (height - label->height()) / 2});
    // The stars are centred in a second pass, since the full height is known only after the
    // tallest has been measured.
    for (Sprite* star : stars_) {
        if (star) star->setY(height / 2);
    }
    setPerfection(perfection);
}

void PerfectionStars::setPerfection(int perfection) {
    perfection_ = perfection;
    const TexturePtr on = getTexture(npic(litStar));
    const TexturePtr off = getTexture(npic(unlitStar));
    for (int index = 0; index < stars; ++index) {
        // A star picture that does not load leaves the stars with the texture they had.
        const TexturePtr& look = lit(index) ? on : off;
        if (stars_[index] && look) stars_[index]->setTexture(look);
    }
}

bool PerfectionStars::lit(int star) const {
    // Stars count from 0, so a perfection of 3 lights 0, 1 and 2.
    return star < perfection_;
}

}  // namespace nimbo
