/*
 * Builds a frame out of scaled pictures and places its parts. The constructor takes its own size
 * from the outer border first, because the inner panel, plate and close button are all placed from
 * that size. Plate and button are made only when a title or an `onClose` is given; otherwise their
 * pointers stay null.
 */
#include "windows/WindowFrame.h"

#include "widgets/Pictures.h"
#include "widgets/SkButton.h"

namespace nimbo {
namespace {

constexpr float innerMargin = 7;
constexpr int panelZ = -1;
constexpr int trimZ = 1000;

}  // namespace

Node* makePanel(Panel panel, Size size) {
    Node* node = getSkScale9Tile(npic(static_cast<int>(panel)), size);
    node->setAnchor(anchor::center);
    return node;
}

SkButton* makeCloseButton(std::function<void()> onClose, int touchPriority) {
    return getButton(
        {.normal = npic(1055), .pressed = npic(1056), .priority = touchPriority, .onClick = std::move(onClose)});
}

Node* makeTitlePlate(std::string_view titlePicture) {
    return getCaptionedSprite(npic(1047), titlePicture);
}

Node* makeDivider(float width) {
    Sprite* line = getSprite(npic(1062));
    // Stretches only the length: a picture 200 wide is scaled by 1.5 for a width of 300. The width
    // check keeps the division from zero.
    if (line && line->width() > 0) line->setScale(width / line->width(), 1);
    return line;
}

WindowFrame::WindowFrame(FrameOptions options) {
    border_ = makePanel(Panel::outer, options.size);
    setSize(border_->size());
    setAnchor(anchor::center);
    add(border_, {.at = size().center(), .z = panelZ});

    // A 480 x 300 frame gets a 466 x 276 panel; with the default `innerBottom` of 7 it ends at
    // 283, leaving 17 above it for the title.
    if (options.inner == Size{}) options.inner = {width() - 2 * innerMargin, height() - 24};
    inner_ =
        add(makePanel(Panel::inner, options.inner),
            {.at = {width() / 2 + options.innerShift, options.innerBottom}, .anchor = anchor::bottom, .z = panelZ});

    if (!options.title.empty()) {
        plate_ = add(makeTitlePlate(options.title), {.at = {width() / 2, height() + 2}, .z = trimZ});
    }
    if (options.onClose) {
        closeButton_ = makeCloseButton(std::move(options.onClose), options.priority);
        // Buttons are placed by their centre, so half the button's size is taken off: its right
        // edge meets the frame's, and its top stands 14 above.
        const Point corner = size().at(anchor::topRight) + Point{0, 14};
        add(closeButton_, {.at = corner - closeButton_->size().center(), .z = trimZ});
    }
}

void WindowFrame::setBordered(bool bordered) {
    for (Node* part : std::initializer_list<Node*>{border_, inner_, plate_, closeButton_}) showIf(part, bordered);
}

float WindowFrame::plateOverhang() const {
    return plate_ ? std::max(0.0f, boundsOf(plate_).top() - height()) : 0;
}

WindowFrame* addWindowFrame(Node& window, FrameOptions options) {
    const Point at = window.size().center() + options.offset;
    return window.add(make<WindowFrame>(std::move(options)), {.at = at});
}

}  // namespace nimbo
