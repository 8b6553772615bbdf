/*
 * Draws people, beasts and smileys whose features all follow from `look.number`, so one number
 * gives one face. The remainders by different divisors choose hair, crests, eyes and so on
 * independently. drawPerson and drawBeast draw just the figure on the grid; the templates `bare`
 * and `framed` place it in a box and add the caption. Shapes are laid from back to front, so
 * moving a line changes what hides what.
 */
#include <array>

#include "styles/Brushes.h"
#include "styles/Emblem.h"
#include "styles/Hair.h"

// Faces are drawn on a 100 x 100 grid.
namespace sandbox::art {
namespace {

using namespace palette;

// Puts the origin at the top left corner, and the image keeps the change. Callers that go on in
// box units wrap it in `scoped`.
void enterGrid(Image& image, Rect square) {
    image.translate(square.at(0, 0)).scale(square.width / 100, square.height / 100);
}

void shape(Image& image, std::string_view path, Color color) {
    image.path(path).stroke(ink, 3.2);
    // The fill hides the inner half of the outline. Its gradient is fixed to the grid and not to
    // the path, so every part is lit from the same place.
    image.fill(Paint::linear({30, 0}, {65, 110}, {color.lighter(0.25), color, color.darker(0.3)}));
}

/// Runs `draw` for the left side and, mirrored, for the right.
void bothSides(Image& image, const std::function<void()>& draw) {
    draw();
    image.scoped([&] {
        image.translate({100, 0}).scale(-1, 1);
        draw();
    });
}

/// Odd numbers have long hair; the rest of the number picks the hair's colour, the clothes and the headgear.
void drawPerson(Image& image, const Look& look) {
    // Number 7 gives long hair, as it is odd, the gold circlet, as 7 % 3 is 1, and purple clothes,
    // as 7 % 7 is 0, unless the look sets a colour.
    const Color hair = faceHair[static_cast<size_t>(look.number) % faceHair.size()];
    const Color cloth = variedColor(look);
    const bool longHair = look.number % 2 == 1;

    // Long hair comes first, so that it falls behind the shoulders and the face.
    if (longHair) shape(image, "M 22 42 C 16 2 84 2 78 42 Q 80 66 88 82 L 12 82 Q 20 66 22 42 Z", hair.darker(0.2));
    shape(image, "M 14 104 Q 16 76 42 72 L 58 72 Q 84 76 86 104 Z", cloth);
    shape(image, "M 42 64 L 58 64 L 59 74 L 50 86 L 41 74 Z", skin.darker(0.1));
    bothSides(image, [&] {
        image.path("M 39 73 L 50 88 L 50 104").stroke(gold, 2.5);
        if (!longHair) shape(image, "M 8 94 Q 8 72 32 74 Q 32 90 8 94 Z", silver);
        shape(image, "O 26 50 4.5", skin);
    });
    shape(image, "M 26 38 C 26 10 74 10 74 38 C 76 60 62 70 50 71 C 38 70 24 60 26 38 Z", skin.lighter(0.25));
    bothSides(image, [&] {
        // The irises take a dark shade of the clothes' colour.
        image.ellipse({33.5, 44, 11, 11}).fill(white).ellipse({36, 44, 7.5, 11}).fill(cloth.darker(0.5));
        image.path(longHair ? "M 31 46 Q 38 41 45 45" : "M 32 44 L 45 45").stroke(ink, 2);
        image.ellipse({30, 56, 8, 4}).fill(pink.alpha(longHair ? 0.55 : 0.25));
    });
    // Not part of bothSides: the glints sit on the same side of each eye, as if from one light,
    // where mirroring would put the second at 61.5 instead of 59.
    image.path("O 38.5 48 1.5 O 59 48 1.5").fill(white);
    image.path("M 46 62 Q 50 65 54 62").stroke(red.darker(0.4), 1.5);
    // The front hair goes over the finished face and frames it.
    shape(image,
          longHair ? "M 23 56 C 10 0 90 0 77 56 Q 72 40 62 28 Q 56 38 44 39 L 45 31 Q 30 36 23 56 Z"
                   : "M 25 48 L 17 32 L 24 29 L 20 15 L 34 16 L 42 5 L 52 12 L 67 7 L 69 17 L 82 20 L 77 30 L 83 35 "
                     "L 75 48 L 68 33 L 61 39 L 54 29 L 45 39 L 40 30 L 32 36 Z",
          hair);
    image.path("M 34 23 Q 42 17 52 18").stroke(white.alpha(0.35), 2.5);

    // Multiples of 3 stay bareheaded.
    if (look.number % 3 == 1) {
        shape(image, "M 25 29 Q 50 20 75 29 L 75 33 Q 50 25 25 33 Z", gold);
        shape(image, "O 50 26 3.5", cloth);
    } else if (look.number % 3 == 2) {
        shape(image, "M 10 32 Q 22 24 30 22 Q 42 0 72 3 Q 62 10 70 22 Q 78 24 90 32 Q 50 26 10 32 Z",
              cloth.darker(0.15));
        image.path("M 31 22 Q 50 19 69 22").stroke(gold, 3);
    }
}

void drawBeast(Image& image, const Look& look) {
    constexpr std::array crests{"M 26 38 Q 6 26 16 5 Q 22 22 40 26 Z", "M 18 48 L 12 10 L 44 26 Z", "O 24 28 13",
                                "M 24 44 L 3 30 Q 4 58 20 62 Z M 42 26 L 50 6 L 50 26 Z"};
    const Color hide = variedColor(look);
    // Four crests and two tempers combine: number 6 has round ears, 6 % 4 = 2, and is gentle,
    // while 7 has crest 3 and is fierce.
    const size_t crest = look.number % crests.size();
    const bool fierce = look.number % 3 != 0;

    // Before the head, which covers the crests' lower ends.
    bothSides(image, [&] { shape(image, crests[crest], crest == 0 ? cream : hide.darker(0.2)); });
    shape(image, "M 50 22 C 84 22 92 56 88 72 C 82 98 18 98 12 72 C 8 56 16 22 50 22 Z", hide);
    image.ellipse({30, 60, 40, 27}).fill(hide.lighter(0.55));
    bothSides(image, [&] {
        shape(image, "O 34 51 8", fierce ? yellow.lighter(0.4) : white);
        image.circle({36, 52}, 4.5).fill(ink).circle({34.5, 50}, 1.5).fill(white);
        if (fierce) image.path("M 23 39 L 44 47").stroke(ink, 4);
        image.path("M 50 72 Q 43 79 35 72").stroke(ink, 2);
        if (fierce) image.path("M 38 75 L 41 84 L 45 76 Z").stroke(ink, 2).fill(white);
    });
    image.path("M 45 63 L 55 63 L 50 69 Z").fill(ink).stroke(ink, 2);
}

using Figure = void (*)(Image&, const Look&);

// Taking the figure as a template argument gives each instance the plain signature that the Styles
// table holds.
template <Figure figure>
void bare(Image& image, Rect box, const Look& look) {
    const double side = box.shortSide();
    image.scoped([&] {
        // The clothes reach down to 104 on the grid, past the square's lower edge, and would spill
        // out of the box without this clip.
        image.rect(box).clip();
        // The square stands on the bottom edge, centred: in a 60 x 80 box the figure leaves the
        // upper 20 empty.
        enterGrid(image, {box.centre().x - side / 2, box.bottom() - side, side, side});
        figure(image, look);
    });
    drawText(image, box.portion(0, 0.74, 1, 0.26), look.caption, look.lettering(14));
}

template <Figure figure>
void framed(Image& image, Rect box, const Look& look) {
    const Color metal = look.edge.value_or(look.state == State::pressed ? yellow : bronze);
    const Rect face = drawRim(image, box.square(), box.width, metal, 2);
    image.scoped([&] {
        image.ellipse(face).fill(Paint::vertical(face, {navy, variedColor(look).darker(0.35)})).clip();
        // Slightly larger than the face and 4% lower, so the shoulders run into the rim, where the
        // clip cuts them off.
        enterGrid(image, face.square(1.05).moved(0, face.height * 0.04));
        figure(image, look);
    });
    // After `scoped`, back in the units of the box and free of the round clip.
    drawText(image, box.portion(0, 0.7, 1, 0.3), look.caption, look.lettering(14));
}

/// What every career shares, for a page that stands for all three: the swordsman's sword and the mage's staff crossed
/// behind the machinist's gear, on a round plate.
void careers(Image& image, Rect box, const Look& look) {
    const Rect face = drawRim(image, box.square(), box.width, look.edge.value_or(bronze), 2);
    image.ellipse(face).fill(Paint::vertical(face, {navy, navy.darker(0.5)}));
    const Rect behind = face.square(0.7);
    Emblem::named("sword").draw(image, behind);
    image.scoped([&] {
        // Sends x to twice the centre minus x, so the staff lands on the sword's square, but
        // flipped, and the two cross.
        image.translate({face.centre().x * 2, 0}).scale(-1, 1);
        Emblem::named("staff").draw(image, behind);
    });
    Emblem::named("gear").draw(image, face.square(0.4).moved(0, face.height * 0.16));
}

void smiley(Image& image, Rect box, const Look& look) {
    constexpr std::array eyes{"M 35 36 L 35 46", "M 26 44 Q 35 30 44 44", "M 27 34 L 42 41 L 27 48", "M 26 42 L 43 42",
                              "M 25 30 L 43 39 M 35 42 L 35 47"};
    constexpr std::array mouths{
        "M 30 63 Q 50 82 70 63", "M 29 60 L 71 60 C 68 88 32 88 29 60 Z", "M 34 75 Q 50 58 66 75", "O 50 70 8",
        "M 36 69 L 64 69",       "M 30 65 Q 40 78 50 66 Q 60 78 70 65",   "M 36 72 Q 56 76 68 62"};
    constexpr std::array<const char*, 6> props{nullptr, nullptr, "drop", "heart", nullptr, "star"};
    // Eyes, mouth and prop go by remainders of 5, 7 and 6, so a combination comes back after 210
    // numbers. Number 8 has eyes 3, mouth 1 and the drop.
    const Color color = look.color.value_or(yellow);
    enterGrid(image, box.square());
    image.circle({50, 50}, 45).fill(Paint::radial({40, 30}, 70, {color.lighter(0.5), color, orange})).stroke(wood, 5);
    bothSides(image, [&] {
        image.ellipse({13, 52, 17, 10}).fill(red.alpha(0.3));
        image.path(eyes[look.number % eyes.size()]).stroke(ink, 7);
    });
    const std::string_view mouth = mouths[look.number % mouths.size()];
    image.path(mouth);
    // Just the closed mouths are filled: circles, which start with O, and paths ending in Z. A new
    // closed mouth must keep to this spelling.
    if (mouth.starts_with('O') || mouth.ends_with('Z')) image.fill(red.darker(0.2));
    image.stroke(ink, 5.5);
    // Half of the props are null and mean none; the test keeps them away from Emblem::named, which
    // needs a name. The box is in grid units, at the top right.
    if (const char* prop = props[look.number % props.size()]) Emblem::named(prop).draw(image, {62, 0, 38, 38});
}

const Styles styles{{"bust", bare<drawPerson>}, {"portrait", framed<drawPerson>}, {"careers", careers},
                    {"beast", bare<drawBeast>}, {"monster", framed<drawBeast>},   {"smiley", smiley}};

}  // namespace
}  // namespace sandbox::art
