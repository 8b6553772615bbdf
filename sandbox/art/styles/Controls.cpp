/*
 * Paints the clickable and sliding controls and lists them by name in a Styles table. Each painter
 * takes a box and a Look, falls back to its own colours where the look gives none, and works from
 * the back to the front: rim, face, then emblem and caption. State::pressed doubles as "chosen" or
 * "on" for tabs, ticks, radios and switches. Several painters build on others here, so a change to
 * roundButton, triangle or paintPointer shows in more than one control.
 */
#include "styles/Brushes.h"
#include "styles/Emblem.h"

namespace sandbox::art {
namespace {

using namespace palette;

void button(Image& image, Rect box, const Look& look) {
    // A quarter of the short side keeps small buttons from turning into pills: 20 high gives 5,
    // and from 24 on it stays 6.
    const double radius = std::min(6.0, box.shortSide() / 4);
    const Rect face = drawRim(image, box.inset(0.5), radius, look.edge.value_or(gold), 2);
    // The rim is 2 wide, so a radius smaller by 2 keeps the corners concentric.
    drawGloss(image, face, radius - 2, look.color.value_or(orange.darker(0.12)), look.state);
    drawContent(image, face.inset(1.5, 1), look, std::max(12.0, box.shortSide() * 0.45));
}

void roundButton(Image& image, Rect box, const Look& look) {
    const Rect disc = box.square();
    // A radius as large as the disc makes drawRim take its circle branch. The rim grows with the
    // size: 36 across gives 1 + 2 = 3, while 9 or less stays at 1.5.
    const Rect face = drawRim(image, disc, disc.width, look.edge.value_or(gold), std::max(1.5, 1 + disc.width / 18));
    drawGloss(image, face, face.width, look.color.value_or(blue.darker(0.15)), look.state);
    if (look.emblem.empty() || look.caption.empty())
        return drawContent(image, face.square(0.8), look, face.width * 0.6);
    // With both present, the caption overlaps the emblem's lower part instead of standing beside
    // it, as drawContent would have it.
    Emblem::named(look.emblem).draw(image, face.square(0.75));
    drawText(image, disc.portion(0, 0.64, 1, 0.36), look.caption, look.lettering());
}

/// Rounded on the side that faces away from its window.
void tab(Image& image, Rect box, const Look& look) {
    const bool chosen = look.state == State::pressed;
    const Color color = look.color.value_or(chosen ? orange.darker(0.08) : leather.lighter(0.04));
    const auto direction = look.direction.value_or(box.height > box.width ? Direction::left : Direction::up);
    drawFacing(image, box, direction, [&](Rect turned) {
        // In the turned box the window is at the left. The shape starts 8 before it and the clip
        // cuts that off, which leaves the window side square. A chosen tab reaches the right edge;
        // others stop 8 - 6.5 = 1.5 short of it.
        const Rect longer{turned.x - 8, turned.y + 0.5, turned.width + (chosen ? 8 : 6.5), turned.height - 1};
        image.rect(turned).clip();
        image.rect(drawRim(image, longer, 7, look.edge.value_or(chosen ? gold : bronze.darker(0.15)), 2), 5);
        image.fill(Paint::horizontal(turned, {color.darker(0.45), color, color.lighter(0.12)}));
    });
    // Drawn outside drawFacing, so that the caption is neither turned nor mirrored.
    drawContent(image, box.inset(3), look);
}

void closeButton(Image& image, Rect box, const Look& look) {
    // Passes on just state and colour, so an emblem or caption in the look can't end up under the
    // cross.
    roundButton(image, box.inset(1), {.state = look.state, .color = look.color.value_or(red)});
    Emblem::named("cross").draw(image, box.square(0.46), look.lettering().color);
}

// Paints the path that the caller has just added to the image, so nothing may be drawn in between.
// The fill comes after the stroke and hides its inner half.
void paintPointer(Image& image, Rect box, const Look& look) {
    const Color color = look.color.value_or(gold).darker(look.state == State::pressed ? 0.3 : 0);
    image.stroke(ink, 2).fill(Paint::vertical(box, {color.lighter(0.6), color, color.darker(0.3)}));
}

void triangle(Image& image, Rect box, const Look& look) {
    drawFacing(image, box.inset(1.2), look.direction.value_or(Direction::right), [&](Rect r) {
        paintPointer(image.polygon({r.at(0, 0), r.at(1, 0.5), r.at(0, 1), r.at(0.15, 0.5)}), r, look);
    });
}

void arrow(Image& image, Rect box, const Look& look) {
    drawFacing(image, box.inset(1.2), look.direction.value_or(Direction::right), [&](Rect r) {
        // The head is 0.7 of the height long but at most 55% of the width. At 100 x 40 the neck is
        // at 1 - 0.28 = 0.72; at 40 x 40 the limit puts it at 0.45.
        const double neck = 1 - std::min(0.55, r.height * 0.7 / r.width);
        image.polygon(
            {r.at(0, 0.3), r.at(neck, 0.3), r.at(neck, 0), r.at(1, 0.5), r.at(neck, 1), r.at(neck, 0.7), r.at(0, 0.7)});
        paintPointer(image, r, look);
    });
    drawText(image, box.inset(2), look.caption, look.lettering(12));
}

// A wide tick box is a box at the left with room for the caption that the game lays over the middle.
void check(Image& image, Rect box, const Look& look) {
    const Rect tick = box.width > 1.5 * box.height ? Rect{box.x, box.y, box.height, box.height} : box;
    image.rect(drawRim(image, tick.square(0.9), 3.5, look.edge.value_or(bronze), 2), 1.5).fill(dark);
    if (look.state == State::pressed) Emblem::named("tick").draw(image, tick.square(0.85), look.color);
}

void radio(Image& image, Rect box, const Look& look) {
    image.ellipse(drawRim(image, box.square(), box.width, look.edge.value_or(bronze), 1.5)).fill(dark);
    if (look.state == State::pressed) drawGloss(image, box.square(0.56), box.width, look.color.value_or(lime));
}

void toggle(Image& image, Rect box, const Look& look) {
    const bool on = look.state == State::pressed;
    const Rect slot = drawRim(image, box, box.height / 2, bronze, 2);
    // The slot is sunken in both states; its colour and the knob's place tell them apart.
    drawGloss(image, slot, slot.height, on ? look.color.value_or(green.lighter(0.1)) : leather, State::pressed);
    roundButton(image, {on ? box.right() - box.height : box.x, box.y, box.height, box.height}, {.color = paper});
    // The caption gets the part without the knob. In a 60 x 24 box at x = 0 that is 4 to 36 when
    // on, with the knob from 36, and 24 to 56 when off.
    const Rect rest{on ? slot.x + 2 : box.x + box.height, slot.y, slot.width - box.height, slot.height};
    drawText(image, rest, look.caption, look.lettering(12));
}

void bar(Image& image, Rect box, const Look& look) {
    drawGloss(image, box, std::min(3.0, box.shortSide() / 2), look.color.value_or(green).lighter(0.08));
}

void trough(Image& image, Rect box, const Look& look) {
    const double radius = std::min(4.0, box.shortSide() / 2);
    image.rect(box.inset(0.4), radius).fill(Paint::vertical(box, {ink.darker(0.6), look.color.value_or(dark)}));
    image.stroke(look.edge.value_or(bronze), 0.8);
}

void joystick(Image& image, Rect box, const Look& look) {
    const Rect disc = box.square().inset(1.5);
    const Color metal = look.edge.value_or(gold);
    image.ellipse(disc).fill(Paint::radial(disc.centre(), disc.width / 2, {ink.alpha(0.15), ink.alpha(0.55)}));
    // The wide dark stroke and the narrower metal one follow the same path, which leaves a dark
    // edge on both sides of the metal.
    image.stroke(ink.alpha(0.6), 3).stroke(metal.alpha(0.85), 1.5);
    image.ellipse(disc.square(0.55)).stroke(metal.alpha(0.35), 1);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Point at = disc.centre() + polar(disc.width * 0.385, quarter * pi / 2);
        // The cast needs Direction's values to be in the order of the angles, a quarter turn apart
        // and starting at the right.
        triangle(image, Rect::around(at, disc.width / 7, disc.width / 7), {.direction = Direction(quarter)});
    }
}

/// A prize wheel of `columns` sectors, the first one centred at the top.
void wheel(Image& image, Rect box, const Look& look) {
    const int sectors = look.columns > 1 ? look.columns : 8;
    const Rect face = drawRim(image, box.square(), box.width, gold, 2 + box.shortSide() / 30);
    const Color color = look.color.value_or(red);
    const double step = 2 * pi / sectors;
    for (int i = 0; i < sectors; ++i) {
        // Half a step back centres sector 0 on the top, at -90 degrees. With 8 sectors it runs
        // from -112.5 to -67.5.
        const double from = (i - 0.5) * step - pi / 2;
        image.arc(face.centre(), face.width / 2, from, from + step).lineTo(face.centre()).close();
        image.fill(i % 2 ? wood : color.darker(0.3)).stroke(gold, 0.8);
    }
    // Comes last to cover the point where the sectors meet.
    roundButton(image, face.square(0.2), {.caption = look.caption, .color = color});
}

// The names are looked up as text: the "pointer" effect finds "arrow" through Styles::find, so
// renaming a key breaks such callers without a compile error.
const Styles styles{{"button", button},     {"round", roundButton}, {"tab", tab},       {"close", closeButton},
                    {"triangle", triangle}, {"arrow", arrow},       {"check", check},   {"radio", radio},
                    {"switch", toggle},     {"bar", bar},           {"trough", trough}, {"joystick", joystick},
                    {"wheel", wheel}};

}  // namespace
}  // namespace sandbox::art
