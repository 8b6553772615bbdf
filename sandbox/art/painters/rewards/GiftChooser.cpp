#include "kit/Image.h"
#include "kit/Text.h"
#include "pack/Pack.h"
#include "styles/Emblem.h"
#include "styles/Style.h"

namespace sandbox::art {
namespace {

// The gift box chooser hangs each pack's price plate 80 points out of its row, over the right half of this card, so
// the card keeps its gift and its name to the left half.
Image chooserCard() {
    Image image({150, 276});
    Styles::find("card")(image, image.bounds(), {});
    const Rect strip{6, 8, 62, 260};
    const Rect gift{strip.x + 2, strip.centre().y - 29, 58, 58};
    Emblem::named("gift").draw(image, gift);
    drawText(image, {strip.x, strip.y, strip.width, gift.y - strip.y - 6}, "豪华礼盒", {.size = 14, .vertical = true});
    return image;
}

const Painter giftChooser([](Pack& pack) {
    pack.add("npic/npic_1828", [](Output& out) { out.picture("npic/npic_1828", chooserCard()); });
});

}  // namespace
}  // namespace sandbox::art
