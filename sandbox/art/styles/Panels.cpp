/*
 * Draws the surfaces that text and pictures lie on: frames, sheets, rows, bars, speech bubbles and
 * tables. Soft edges are nested shapes, filled from the outside in, each covering all but a thin
 * ring of the last. Some styles build on others: a dialog is a window with an inset laid in, and a
 * grid starts from a panel. These pass on just the options the inner style should see and draw the
 * caption themselves. The table at the end registers the functions by name.
 */
#include "styles/Brushes.h"

namespace sandbox::art {
namespace {

using namespace palette;

/// Light enough for the few black and blue texts, dark enough for the many white and yellow ones.
constexpr Color writingGround = rgb(0x69523a);
/// How high a dialog's title band is, the title picture's height.
constexpr double titleBand = 17;

// window, panel, inset, tip, field and paper are even along their edges and flat inside, so they can be tiled.

void window(Image& image, Rect box, const Look& look) {
    const Color metal = look.edge.value_or(gold.mixed(bronze, 0.45));
    image.rect(drawRim(image, box, 6, metal, 3), 3).fill(look.color.value_or(wood));
    for (const double across : {0, 1}) {
        for (const double down : {0, 1}) {
            image.scoped([&] {
                // The corner piece is drawn once, for the top left, and mirrored by a scale of 1
                // or -1 on each axis. The scope keeps the four transforms from adding up. The
                // piece has a fixed size of about 9 points, so a window under 19 wide or high
                // would have its corners overlap.
                image.translate(box.at(across, down)).scale(1 - 2 * across, 1 - 2 * down);
                image.path("M 0.6 0.6 L 9.4 0.6 L 8.6 3.8 Q 5 5 3.8 8.6 L 0.6 9.4 Z").fill(metal.lighter(0.3));
                image.stroke(ink, 0.7).circle({3.4, 3.4}, 1.4).fill(red).stroke(ink, 0.5);
            });
        }
    }
    drawContent(image, box.inset(5), look);
}

void panel(Image& image, Rect box, const Look& look) {
    // Set in by half the stroke's width, so that the border ends at the box's edge.
    image.rect(box.inset(0.5), 4).fill(look.color.value_or(dark)).stroke(look.edge.value_or(bronze.darker(0.3)), 1);
    drawContent(image, box.inset(2), look);
}

void inset(Image& image, Rect box, const Look& look) {
    const Color ground = look.color.value_or(writingGround);
    image.rect(box, 4).fill(look.edge.value_or(ink));
    image.rect(box.inset(0.5), 3.5).fill(ground.lighter(0.2));
    // Each step lies 1 point further in and is less dark, by 0.24, 0.16, 0.08 and then nothing,
    // which makes a shadow along the edge that ends in the plain ground.
    for (int step = 0; step < 4; ++step) image.rect(box.inset(1 + step), 3).fill(ground.darker(0.24 - 0.08 * step));
    drawContent(image, box.inset(2), look);
}

// The game lays a dialog's title over its top left corner, so the frame gives it a band of its own up there rather
// than a rim to cross.
void dialog(Image& image, Rect box, const Look& look) {
    // Only the edge is handed on: the Look's colour is meant for the inset, and the caption must
    // wait until both surfaces are down.
    window(image, box, {.edge = look.edge});
    const Rect band{box.x + 2, box.y + 1.5, box.width - 4, titleBand};
    image.rect(band, 2).fill(Paint::vertical(band, {wood.darker(0.45), wood.darker(0.6)}));
    // The inset runs from 20 points below the top to 5.5 above the bottom, so a box 200 high gives
    // it 174.5. The box has to be more than 25.5 high for anything to remain.
    inset(image, {box.x + 5.5, band.bottom() + 1.5, box.width - 11, box.bottom() - 5.5 - band.bottom() - 1.5},
          {.color = look.color});
    // This spans 8 to 26 points below the top and so crosses from the band onto the inset, which
    // is why it comes last.
    drawText(image, {box.x + 20, box.y + 8, box.width - 40, 18}, look.caption, look.lettering(14, yellow));
}

void tip(Image& image, Rect box, const Look& look) {
    image.rect(box.inset(0.75), 4).fill(look.color.value_or(dark.darker(0.4)).alpha(0.92));
    // Both strokes follow the path just filled. The wider one goes first and stays visible as a
    // dark line on either side of the metal.
    image.stroke(ink, 1.5).stroke(look.edge.value_or(gold.darker(0.15)), 0.8);
    drawContent(image, box.inset(2), look);
}

void field(Image& image, Rect box, const Look& look) {
    image.rect(box, 3).fill(look.edge.value_or(bronze.darker(0.2)));
    image.rect(box.inset(0.5), 2.5).fill(ink.darker(0.5));
    image.rect(box.inset(1.5), 2).fill(look.color.value_or(dark));
    drawContent(image, box.inset(2), look);
}

void parchment(Image& image, Rect box, const Look& look) {
    const Color sheet = look.color.value_or(paper);
    image.rect(box, 3).fill(look.edge.value_or(wood));
    // The share of brown falls from 0.4 to 0 in five steps, so the sheet darkens toward its edge.
    for (int step = 0; step < 5; ++step) image.rect(box.inset(1 + step), 2).fill(sheet.mixed(brown, 0.4 - 0.1 * step));
    drawContent(image, box.inset(3), look);
}

void card(Image& image, Rect box, const Look& look) {
    const bool chosen = look.state == State::pressed;
    // Being chosen tints even a colour set in the Look, whereas in a row such a colour replaces
    // the chosen one.
    const Color ground = look.color.value_or(leather.darker(0.12)).mixed(orange, chosen ? 0.28 : 0);
    const Rect face = drawRim(image, box.inset(0.5), 5, look.edge.value_or(chosen ? yellow : bronze.darker(0.15)), 2);
    image.rect(face, 3).fill(Paint::vertical(face, {ground.lighter(0.07), ground.darker(0.25)}));
    drawContent(image, face.inset(1), look);
}

void row(Image& image, Rect box, const Look& look) {
    const bool chosen = look.state == State::pressed;
    image.rect(box.inset(0.5), 3).fill(look.color.value_or(chosen ? orange.darker(0.3) : dark).alpha(0.62));
    image.stroke(look.edge.value_or(chosen ? yellow : bronze.alpha(0.45)), 0.8);
    drawContent(image, box.inset(2), look);
}

Paint fadingAtEnds(Rect box, Color color) {
    // The ends are the same colour at alpha 0, so the hue holds as it fades. The fade runs along
    // the longer side, and a square counts as wide.
    const std::vector colors{color.alpha(0), color, color, color, color, color.alpha(0)};
    return box.width >= box.height ? Paint::horizontal(box, colors) : Paint::vertical(box, colors);
}

void band(Image& image, Rect box, const Look& look) {
    image.rect(box).fill(fadingAtEnds(box, look.color.value_or(dark).alpha(0.8)));
    image.rect({box.x, box.y, box.width, 0.5}).rect({box.x, box.bottom() - 0.5, box.width, 0.5});
    image.fill(fadingAtEnds(box, look.edge.value_or(gold)));
    drawContent(image, box.inset(1), look);
}

void divider(Image& image, Rect box, const Look& look) {
    image.rect(box).fill(fadingAtEnds(box, ink.alpha(0.7)));
    // The second strip covers the lower half of a wide box or the right half of a tall one,
    // leaving the dark half beside it like a groove.
    image.rect(box.width >= box.height ? box.portion(0, 0.5, 1, 0.5) : box.portion(0.5, 0, 0.5, 1));
    image.fill(fadingAtEnds(box, look.color.value_or(bronze.lighter(0.15))));
}

void plate(Image& image, Rect box, const Look& look) {
    const Color metal = look.edge.value_or(gold);
    const Color color = look.color.value_or(red.darker(0.3));
    const double end = std::min(box.height * 0.55, box.width / 5);
    for (const auto side : {Direction::left, Direction::right}) {
        drawFacing(image, box.inset(0.6), side, [&](Rect wing) {
            // Written for a wing that points right, as drawFacing is given the side. The tip is
            // 1.6 times end wide but the face starts just end in, so the rim drawn later hides the
            // joint. At 200 by 20, end is 11 and the tip 17.6.
            const Rect tip{wing.right() - 1.6 * end, wing.y, 1.6 * end, wing.height};
            image.moveTo(tip.at(0, 0.1)).curveTo(tip.at(0.6, 0.12), tip.at(0.6, 0.45), tip.at(1, 0.5));
            image.curveTo(tip.at(0.6, 0.55), tip.at(0.6, 0.88), tip.at(0, 0.9)).close();
            image.fill(Paint::vertical(tip, {metal.lighter(0.5), metal.darker(0.4)})).stroke(ink, 0.8);
        });
    }
    const Rect face = drawRim(image, box.inset(end, 0), box.height * 0.36, metal, 2.5);
    drawGloss(image, face, box.height * 0.36 - 2.5, color);
    drawText(image, face.inset(3, 0), look.caption, look.lettering(0, yellow));
}

void ribbon(Image& image, Rect box, const Look& look) {
    const Color cloth = look.color.value_or(red);
    const double end = std::min(box.height * 0.7, box.width / 6);
    for (const auto side : {Direction::left, Direction::right}) {
        drawFacing(image, box.inset(0.6), side, [&](Rect wing) {
            const Rect tail{wing.right() - 1.5 * end, wing.y, 1.5 * end, wing.height};
            image.polygon({tail.at(0, 0.25), tail.at(1, 0.25), tail.at(0.7, 0.62), tail.at(1, 1), tail.at(0, 1)});
            image.fill(cloth.darker(0.4)).stroke(ink, 0.8);
        });
    }
    // The face takes the upper 84 percent, while the tails start a quarter down and reach the
    // bottom, so they show below it as well as beside it.
    const Rect face = box.inset(end, 0.6).portion(0, 0, 1, 0.84);
    drawGloss(image, face, 1.5, cloth);
    image.rect(face, 1.5).stroke(ink, 1.2).stroke(look.edge.value_or(gold), 0.6);
    drawText(image, face.inset(2, 0.5), look.caption, look.lettering(0, yellow));
}

void bubble(Image& image, Rect box, const Look& look) {
    const double tail = std::min(7.0, box.shortSide() / 5);
    drawFacing(image, box.inset(1), look.direction.value_or(Direction::down), [&](Rect whole) {
        const Rect body{whole.x, whole.y, whole.width - tail, whole.height};
        // The tail begins 1 point inside the body, and the fill follows the stroke to cover the
        // lines where the two overlap. Across the facing direction, coordinates count from the
        // middle, hence the tip at 0.
        image.rect(body, 6).polygon({{body.right() - 1, -tail}, {whole.right(), 0}, {body.right() - 1, tail}});
        image.stroke(look.edge.value_or(gold), 2).fill(look.color.value_or(dark));
    });
    // Without a direction the tail points down and the content moves up by half its length. With
    // one set, the content stays centred.
    drawContent(image, box.inset(3, 2).moved(0, look.direction ? 0 : -tail / 2), look);
}

/// A table. The caption, cut at commas, heads the columns in a row 26 points high.
void grid(Image& image, Rect box, const Look& look) {
    constexpr double headHeight = 26;
    panel(image, box, {.color = look.color.value_or(leather.darker(0.2))});
    const double width = box.width / look.columns;
    if (!look.caption.empty()) {
        drawGloss(image, Rect{box.x, box.y, box.width, headHeight}.inset(1), 3, brown);
        std::string_view heads = look.caption;
        // From "Name,Level" the first turn draws Name and removes five characters; the second
        // finds no comma, draws Level and removes the rest, as the min stops at the end. Two
        // commas in a row leave a column without a head. The caption ends the loop, not the column
        // count, so it should have no more heads than columns.
        for (Rect head{box.x, box.y, width, headHeight}; !heads.empty(); head.x += width) {
            const auto text = heads.substr(0, heads.find(','));
            drawText(image, head.inset(2), text, look.lettering(12));
            heads.remove_prefix(std::min(text.size() + 1, heads.size()));
        }
        box = {box.x, box.y + headHeight, box.width, box.height - headHeight};
    }
    // The counter is a double so that the division by the whole number of columns keeps its
    // fraction: four columns give lines at 0.25, 0.5 and 0.75, and one column gives none.
    for (double i = 1; i < look.columns; ++i) image.line({box.at(i / look.columns, 0), box.at(i / look.columns, 1)});
    for (double i = 1; i < look.rows; ++i) image.line({box.at(0, i / look.rows), box.at(1, i / look.rows)});
    image.stroke(look.edge.value_or(bronze.alpha(0.5)), 0.6);
}

void solid(Image& image, Rect box, const Look& look) {
    image.rect(box).fill(look.color.value_or(black));
    drawContent(image, box, look);
}

void pill(Image& image, Rect box, const Look& look) {
    image.rect(box, box.shortSide() / 2).fill(look.color.value_or(ink.alpha(0.7)));
    drawContent(image, box.inset(1), look);
}

void frame(Image& image, Rect box, const Look& look) {
    if (look.band > 0) image.rect({box.x, box.y, box.width, std::min(look.band, box.height)}, 4).fill(ink.alpha(0.85));
    // No ground is filled, so whatever lies behind stays visible. The ink is 3 wide and the colour
    // 1.8, which leaves 0.6 of ink on either side.
    image.rect(box.inset(1.5), 4).stroke(ink, 3).stroke(look.color.value_or(gold), 1.8);
}

// The strings are the names to look up, and they can differ from the functions': parchment answers
// to paper, which in this code is already a palette colour.
const Styles styles{{"window", window},
                    {"dialog", dialog},
                    {"panel", panel},
                    {"inset", inset},
                    {"tip", tip},
                    {"field", field},
                    {"paper", parchment},
                    {"card", card},
                    {"row", row},
                    {"band", band},
                    {"divider", divider},
                    {"plate", plate},
                    {"ribbon", ribbon},
                    {"bubble", bubble},
                    {"grid", grid},
                    {"solid", solid},
                    {"pill", pill},
                    {"frame", frame},
                    {"blank", [](Image&, Rect, const Look&) {}}};

}  // namespace
}  // namespace sandbox::art
