/*
 * Lays a mirrored face picture over a frame picture and returns the frame.
 */
#include "windows/PlayerPortrait.h"

#include <fmt/format.h>

#include "widgets/Pictures.h"

namespace nimbo {

Node* makeFramedPortrait(int look, int career, int framePicture) {
    Sprite* frame = getSprite(npic(framePicture));
    if (!frame) return nullptr;
    const auto digit = [](int value) { return value >= 0 && value <= 9; };
    // Both values are written side by side into the picture name, so look 1 with career 3 gives
    // portrait_13.
    if (!digit(look) || !digit(career)) return frame;
    if (Sprite* face = addCentered(frame, getSprite(fmt::format("portrait/portrait_{}{}", look, career)))) {
        face->setScale(-1, 1);
    }
    return frame;
}

}  // namespace nimbo
