#include "kit/Image.h"
#include "pack/Pack.h"
#include "styles/Style.h"

namespace sandbox::art {
namespace {

using namespace palette;

// The boss frame draws its four health layers behind this plate, so the plate leaves a window where they lie: their
// left edge 7 points short of the right side, 96 x 10, centred a point below the middle.
Image bossPlate() {
    Image image({186, 48});
    Styles::find("plate")(image, image.bounds(), {.color = dark});
    const Rect bars{186 - 96 - 7, 48 / 2.0 + 1 - 5, 96, 10};
    image.rect(bars.inset(-1), 2).erase();
    image.rect(bars.inset(-1.5), 2.5).stroke(bronze, 1);
    return image;
}

const Painter bossFrame([](Pack& pack) {
    pack.add("ncontrolPanel/boosBloodBg", [](Output& out) { out.picture("ncontrolPanel/boosBloodBg", bossPlate()); });
});

}  // namespace
}  // namespace sandbox::art
