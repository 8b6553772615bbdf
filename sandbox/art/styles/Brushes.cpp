/*
 * Layers simple filled shapes into borders, shiny faces and glows, and places emblems and
 * captions. A control usually calls drawRim first, paints the box it returns with drawGloss, and
 * puts drawContent on top. The functions paint straight onto the image, so the order of calls
 * decides what covers what.
 */
#include "styles/Brushes.h"

#include <array>

#include "styles/Emblem.h"

namespace sandbox::art {

using namespace palette;

// With a width of 2, ink shows from 0 to 0.5, metal to 1.5 and ink again to 2. The last fill
// darkens the whole middle as well, so the caller has to paint over the returned box.
Rect drawRim(Image& image, Rect box, double radius, Color metal, double width) {
    image.rect(box, radius).fill(ink);
    // Only a circle is shaded from top to bottom: a rectangle may be cut into tiles that repeat.
    if (radius * 2 >= std::max(box.width, box.height)) {
        image.rect(box.inset(0.5), radius).fill(Paint::vertical(box, {metal.lighter(0.5), metal, metal.darker(0.4)}));
    } else {
        image.rect(box.inset(0.5), radius - 0.5).fill(metal.lighter(0.4));
        // Starts half a unit lower than the light layer, which leaves a light line at the top; the
        // next fill leaves this dark one at the sides and the bottom.
        image.rect({box.x + 0.5, box.y + 1, box.width - 1, box.height - 1.5}, radius - 0.5).fill(metal.darker(0.3));
        image.rect(box.inset(1), radius - 1).fill(metal);
    }
    image.rect(box.inset(width - 0.5), radius - width + 0.5).fill(ink.alpha(0.8));
    return box.inset(width);
}

void drawGloss(Image& image, Rect box, double radius, Color color, State state) {
    if (state == State::pressed) {
        image.rect(box, radius).fill(Paint::vertical(box, {color.darker(0.6), color.darker(0.3), color.darker(0.1)}));
        return;
    }
    image.scoped([&] {
        // The clip keeps the highlight below within the rounded outline.
        image.rect(box, radius).fill(Paint::vertical(box, {color.lighter(0.1), color, color.darker(0.42)})).clip();
        const Rect upper = box.inset(0.5).portion(0, 0, 1, 0.5);
        image.rect(upper, radius).fill(Paint::vertical(upper, {white.alpha(0.3), white.alpha(0.03)}));
    });
}

void drawGlow(Image& image, Point centre, double radius, Color color) {
    // Animated sparks shrink to a radius of 0, which leaves no glow to draw.
    if (radius <= 0) return;
    image.circle(centre, radius).fill(Paint::radial(centre, radius, {color, color.alpha(0.45), color.alpha(0)}));
}

void drawFacing(Image& image, Rect box, Direction direction, const std::function<void(Rect)>& draw) {
    const bool upright = direction == Direction::up || direction == Direction::down;
    image.scoped([&] {
        image.translate(box.centre());
        if (upright) image.rotate(pi / 2);
        // Mirrors instead of turning by half a circle, so the top stays at the top for `left`.
        // Text drawn inside `draw` would come out mirrored too; callers add captions afterwards.
        if (direction == Direction::left || direction == Direction::up) image.scale(-1, 1);
        // The box is centred on the origin, with its sides swapped when upright: 20 x 60 arrives
        // as 60 x 20. `draw` must use it and not the original box.
        draw(upright ? Rect::around({}, box.height, box.width) : Rect::around({}, box.width, box.height));
    });
}

void drawContent(Image& image, Rect box, const Look& look, double fontSize) {
    if (!look.emblem.empty()) {
        const double side = box.shortSide();
        Emblem::named(look.emblem).draw(image, look.caption.empty() ? box : Rect{box.x, box.y, side, box.height});
        box = {box.x + side, box.y, box.width - side, box.height};
    }
    TextStyle lettering = look.lettering(fontSize);
    lettering.vertical = box.height > 1.5 * box.width;
    drawText(image, box, look.caption, lettering);
}

Color variedColor(const Look& look) {
    constexpr std::array colors{purple, red, blue, green, orange, teal, pink};
    return look.color.value_or(colors[look.number % colors.size()]);
}

}  // namespace sandbox::art
