#include "kit/Image.h"
#include "pack/Pack.h"
#include "styles/Style.h"

namespace sandbox::art {
namespace {

// The greeting's panel stands in the middle of the screen with this title 2 points above its top edge; the words keep
// to the lower part of the picture, so that they stay under the labels of the top row of icons.
Image greetingTitle() {
    Image image({150, 30});
    Styles::find("heading")(image, {0, 10, 150, 20}, {.caption = "新手礼包"});
    return image;
}

const Painter greeting([](Pack& pack) {
    pack.add("guide/guide_3", [](Output& out) { out.picture("guide/guide_3", greetingTitle()); });
});

}  // namespace
}  // namespace sandbox::art
