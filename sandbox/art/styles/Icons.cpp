/*
 * Draws the small pictures: emblems on rims, discs and glows, and borders and washes of light.
 * Every style function takes an image, a box and a Look, and paints from back to front. The emblem
 * comes from the name in the Look or, failing that, from its number. The image keeps its path
 * after painting, and several functions stroke or fill it again. The table at the end registers
 * the functions, which have internal linkage.
 */
#include <array>

#include "styles/Brushes.h"
#include "styles/Emblem.h"

namespace sandbox::art {
namespace {

using namespace palette;

// The length of each list shares no factor with the number of colours, so neighbours differ in both.
constexpr std::array goods{"sword",   "armour", "helmet", "boots",   "ring",  "necklace", "potion", "gem",
                           "chest",   "scroll", "axe",    "bow",     "staff", "shield",   "glove",  "belt",
                           "cloak",   "book",   "ore",    "crystal", "gift",  "bag",      "key",    "egg",
                           "feather", "flower", "leaf",   "orb",     "card",  "meat"};
constexpr std::array spells{"sword", "flame", "bolt", "snow", "swirl", "claw", "shield", "star", "moon", "swords"};

template <size_t count>
const Emblem& emblemOf(const Look& look, const std::array<const char*, count>& choices) {
    // The remainder wraps a number into the list: with the 30 goods, number 31 gives index 1,
    // armour.
    return Emblem::named(look.emblem.empty() ? choices[look.number % count] : look.emblem);
}

void drawFootnote(Image& image, Rect box, const Look& look) {
    drawText(image, box.portion(0, 0.64, 1, 0.36), look.caption, look.lettering(std::max(11.0, box.height / 4)));
}

void cell(Image& image, Rect box, const Look& look) {
    const Color metal = look.edge.value_or(look.state == State::pressed ? yellow : bronze.darker(0.12));
    const Rect hollow = drawRim(image, box.inset(box.shortSide() / 36), 5, metal, 2.5);
    const Color ground = look.color.value_or(dark);
    image.rect(hollow, 2.5)
        .fill(Paint::radial(box.centre(), box.width * 0.6, {ground.lighter(0.1), ground.darker(0.3)}));
    image.faded(0.45, [&] { drawContent(image, hollow.inset(hollow.shortSide() / 8), look); });
}

/// Light that spreads inward from a border.
void drawInnerGlow(Image& image, Rect border, double radius, Color color, double depth) {
    // Six strokes centred on the border are clipped so that just their inner halves show, piling
    // up at the border and thinning out inward. With depth 4 their widths run from 1.3 to 8, so
    // the light ends 4 points in. Leaving the scope lifts the clip but keeps the border as the
    // path, which both callers go on to stroke.
    image.scoped([&] {
        image.rect(border, radius).clip();
        for (int step = 1; step <= 6; ++step) image.stroke(color.alpha(0.11), depth * step / 3);
    });
}

void quality(Image& image, Rect box, const Look& look) {
    constexpr std::array grades{grey, silver, rgb(0x4fd648), rgb(0x4aa8ff), rgb(0xc565ee), rgb(0xff9226), red, yellow};
    const Color color = look.color.value_or(grades[look.number % grades.size()]);
    // Sizes follow a box of 27: at 54 the unit is 2, the border lies 3 in and the glow is 8 deep.
    const double unit = box.shortSide() / 27;
    drawInnerGlow(image, box.inset(1.5 * unit), 2 * unit, color, 4 * unit);
    image.stroke(color, unit);
}

void selection(Image& image, Rect box, const Look& look) {
    const Color color = look.color.value_or(yellow);
    drawInnerGlow(image, box.inset(2), 4, color, 4);
    // Wide to narrow, as each stroke covers the middle of the one before. The widest reaches 2
    // points outward from a border 2 points in, so it ends at the box's edge.
    image.stroke(color.alpha(0.35), 4).stroke(color, 2).stroke(white.alpha(0.8), 0.7);
}

void emblem(Image& image, Rect box, const Look& look) {
    const double size = look.state == State::pressed ? 0.9 : 1;
    emblemOf(look, goods).draw(image, box.square(size), look.color);
    drawText(image, box.inset(box.width * 0.1, box.height * 0.2), look.caption, look.lettering(0, white));
}

/// An emblem with its caption to the right.
void label(Image& image, Rect box, const Look& look) {
    emblemOf(look, goods).draw(image, {box.x, box.y, box.height, box.height}, look.color);
    drawText(image, {box.x + box.height, box.y, box.width - box.height, box.height}, look.caption, look.lettering());
}

void item(Image& image, Rect box, const Look& look) {
    const Color color = variedColor(look);
    drawGlow(image, box.centre(), box.shortSide() / 2, color.alpha(0.45));
    emblemOf(look, goods).draw(image, box.square(0.92), color);
    drawFootnote(image, box, look);
}

void skill(Image& image, Rect box, const Look& look) {
    const Color color = variedColor(look);
    const Rect face = drawRim(image, box.square(), box.width, look.edge.value_or(silver), 2);
    image.ellipse(face).fill(Paint::radial(face.centre(), face.width / 2, {color.lighter(0.2), color.darker(0.6)}));
    image.star(face.centre(), face.width / 2, face.width / 5, 10).fill(white.alpha(0.14));
    emblemOf(look, spells).draw(image, face.square(0.76), color.lighter(0.6));
    drawFootnote(image, box, look);
}

void feature(Image& image, Rect box, const Look& look) {
    // A caption gets 30 percent of the height, held between 12 and 18, and the disc gives up half
    // of that. In a box 80 high the caption is 18 and the disc's area 71, so they overlap by 9 and
    // the caption is drawn last.
    const double captionHeight = look.caption.empty() ? 0 : std::clamp(box.height * 0.3, 12.0, 18.0);
    const Rect disc = Rect{box.x, box.y, box.width, box.height - captionHeight * 0.5}.square();
    const Rect face = drawRim(image, disc.square(0.94), disc.width, look.edge.value_or(gold), 2.2);
    drawGloss(image, face, face.width, variedColor(look).darker(0.4), look.state);
    emblemOf(look, goods).draw(image, disc.square(look.state == State::pressed ? 0.66 : 0.74));
    drawText(image, {box.x, box.bottom() - captionHeight, box.width, captionHeight}, look.caption, look.lettering());
}

void badge(Image& image, Rect box, const Look& look) {
    // A square box becomes a circle, while other boxes get corners of at most 5: 20 by 20 has
    // radius 10, 40 by 16 has 5.
    const double radius = std::min(box.shortSide() / 2, box.width == box.height ? box.width : 5);
    const Rect face = drawRim(image, box, radius, look.edge.value_or(gold), 1.5);
    drawGloss(image, face, radius - 1.5, look.color.value_or(red), look.state);
    drawContent(image, face.inset(box.width == box.height ? face.width / 10 : 0.5), look, box.shortSide());
}

void rosette(Image& image, Rect box, const Look& look) {
    const Color color = look.color.value_or(red);
    // The 0.8 leaves room for the outer half of the 1.5 outline.
    const double radius = box.shortSide() / 2 - 0.8;
    image.star(box.centre(), radius, radius * 0.8, 12).stroke(ink, 1.5);
    image.fill(Paint::vertical(box, {color.lighter(0.35), color.darker(0.3)}));
    image.circle(box.centre(), radius * 0.68).stroke(look.edge.value_or(yellow).alpha(0.7), 0.7);
    drawContent(image, box.square(0.66), look, radius);
}

void stamp(Image& image, Rect box, const Look& look) {
    const Color color = look.color.value_or(red).lighter(0.15);
    constexpr double tilt = 0.2;
    const double width = box.width * 0.9 - 2;
    // Tilting adds about width times tilt to the height taken up, so the strip gives up that much,
    // down to half the box. A box of 100 by 50 gets a strip of 88 by 30.4. std::clamp needs half
    // the box's height to be no more than width.
    const Rect face = Rect::around({}, width, std::clamp(box.height - width * tilt - 2, box.height / 2, width));
    image.translate(box.centre()).rotate(-tilt);
    image.rect(face, 3).fill(ink.alpha(0.55)).stroke(color, 1.5);
    drawText(image, face.inset(1.5), look.caption, look.lettering(0, color.lighter(0.2)));
}

void glow(Image& image, Rect box, const Look& look) {
    // Scaling by both sides turns the circle of radius 0.5 into an ellipse that touches all four
    // edges.
    image.translate(box.centre()).scale(box.width, box.height);
    drawGlow(image, {}, 0.5, look.color.value_or(yellow));
}

/// Clear in the middle, coloured toward the edges.
void vignette(Image& image, Rect box, const Look& look) {
    const Color color = look.color.value_or(red);
    image.translate(box.centre()).scale(box.width, box.height).rect({-0.5, -0.5, 1, 1});
    // The clear stops are the same colour at alpha 0, so the hue holds while it fades in. The
    // radius is about the distance from the middle to a corner of the unit square.
    image.fill(Paint::radial({}, 0.7, {color.alpha(0), color.alpha(0), color.alpha(0.05), color.alpha(0.8)}));
}

const Styles styles{{"cell", cell},        {"quality", quality}, {"select", selection}, {"emblem", emblem},
                    {"label", label},      {"item", item},       {"skill", skill},      {"feature", feature},
                    {"badge", badge},      {"rosette", rosette}, {"stamp", stamp},      {"glow", glow},
                    {"vignette", vignette}};

}  // namespace
}  // namespace sandbox::art
