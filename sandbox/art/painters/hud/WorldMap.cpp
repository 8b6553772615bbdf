#include <array>

#include "kit/Image.h"
#include "kit/Text.h"
#include "pack/Pack.h"
#include "styles/Style.h"

namespace sandbox::art {
namespace {

using namespace palette;

/// The places of the world picture, where pic/worldMapLocation.plist puts their buttons: from the picture's lower left
/// corner, in points.
struct Place {
    const char* name;
    const char* emblem;
    Point at;
};
constexpr std::array<Place, 3> places{
    {{"云砂镇", "house", {110, 90}}, {"落霞原", "flower", {230, 140}}, {"幽影洞", "gate", {330, 70}}}};

constexpr Size worldSize{420, 220}, backdropSize{440, 230};

Color sea() {
    return teal.mixed(navy, 0.45);
}

/// The island with its places, each a mark on a round of parchment and its name beneath.
Image world() {
    Image image(worldSize);
    Styles::find("chart")(image, image.bounds(), {.number = 2});
    for (const Place& place : places) {
        const Point centre{place.at.x, worldSize.height - place.at.y};
        image.circle(centre, 15).fill(paper).stroke(bronze, 2);
        Styles::find("emblem")(image, Rect::around(centre, 22, 22), {.emblem = place.emblem});
        const Rect plate = Rect::around(centre + Point{0, 24}, 50, 15);
        image.rect(plate, 4).fill(dark.alpha(0.75));
        drawText(image, plate, place.name, {.size = 11, .color = cream, .outline = ink});
    }
    return image;
}

/// The open sea around the world picture, of the colour of its edge, so that no second coast shows beside it.
Image backdrop() {
    Image image(backdropSize);
    image.rect(image.bounds()).fill(sea().darker(0.25));
    return image;
}

const Painter worldMap([](Pack& pack) {
    pack.add("npic/npic_1487.jpg", [](Output& out) { out.file("npic/npic_1487@2x.jpg", world().jpeg()); });
    pack.add("npic/npic_1479.jpg", [](Output& out) { out.file("npic/npic_1479@2x.jpg", backdrop().jpeg()); });
});

}  // namespace
}  // namespace sandbox::art
