#include "pack/Pack.h"
#include "styles/Style.h"

namespace sandbox::art {
namespace {

// Both covers are wide and tall enough for every screen's design size.
constexpr Size coverSize{570, 360};

void draw(Image& image, const char* style, Rect box, const Look& look = {}) {
    Styles::find(style)(image, box, look);
}

/// A box of that size around a point given from the picture's centre, y up as in the game.
Rect around(Point fromCentre, Size size) {
    return {coverSize.width / 2 + fromCentre.x - size.width / 2, coverSize.height / 2 - fromCentre.y - size.height / 2,
            size.width, size.height};
}

/// The log-in menu's backdrop: dusk over the hills.
Image menuCover() {
    Image image(coverSize);
    draw(image, "scene", image.bounds(), {.number = 1});
    return image;
}

/// Role creation draws its own controls: the name's frame, the dice for a random name and the create button, which
/// the scene covers with touch areas of its own.
Image creationCover() {
    Image image(coverSize);
    draw(image, "scene", image.bounds(), {.number = 0});
    draw(image, "band", around({0, 90}, {340, 104}));
    draw(image, "plate", around({-80, -118}, {200, 26}));
    draw(image, "panel", around({108, -126}, {150, 60}), {.color = palette::wood});
    draw(image, "field", around({90, -115}, {74, 28}));
    draw(image, "round", around({138, -116}, {26, 26}), {.color = palette::gold, .emblem = "dice"});
    draw(image, "button", around({97, -145}, {60, 22}), {.caption = "创建角色", .color = palette::green});
    return image;
}

const Painter covers([](Pack& pack) {
    pack.add("menu/cover", [](Output& out) { out.file("menu/cover@2x.jpg", menuCover().jpeg()); });
    pack.add("creater/cover", [](Output& out) { out.file("creater/cover@2x.jpg", creationCover().jpeg()); });
});

}  // namespace
}  // namespace sandbox::art
