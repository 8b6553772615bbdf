#include "windows/DialogFrame.h"

#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

/// The title stands on the dark strip along the picture's top, clear of its corner: its middle is this far in from
/// the left and top edges, so that a title of the strip's height neither crosses the strip's lower edge nor the rim.
constexpr float titleLeft = 10, titleMiddleDown = 10;
/// The cross's middle, in from the top right corner.
constexpr float crossInset = 5;
constexpr int backgroundZ = -1, trimZ = 1000;

}  // namespace

DialogFrame::DialogFrame(DialogOptions options) : options_(std::move(options)) {
    background_ = getSprite(npic(options_.background));
    setSize(sizeOf(background_));
    add(background_, {.at = size().center(), .z = backgroundZ});
    if (options_.title != 0) {
        title_ = add(getSprite(npic(options_.title)));
        if (title_) {
            title_->setPosition({title_->width() / 2 + titleLeft, height() - titleMiddleDown});
        }
    }
    if (options_.onClose) {
        closeButton_ = makeCloseButton(options_.onClose, options_.priority);
        add(closeButton_, {.at = size().at(anchor::topRight) - Point{crossInset, crossInset}, .z = trimZ});
    }
    listenForTouches({.priority = options_.priority});
}

void DialogFrame::entered() {
    if (const Node* holder = parent()) {
        setPosition(holder->toLocal(options_.middle.value_or(windowSize().center())) - size().center());
    }
}

void DialogFrame::touchEnded(const Touch&) {
    if (options_.onStrayTap) options_.onStrayTap();
}

}  // namespace nimbo
