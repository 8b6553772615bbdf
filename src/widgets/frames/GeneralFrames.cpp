/*
 * Puts together a button and a window panel from a fixed set of pictures. The button gets one
 * background for each of three states, scaled by way of a holder node where needed. The panel is
 * laid out from its bottom left corner in its own points, so the title and the close button follow
 * whatever size is given.
 */
#include "widgets/frames/GeneralFrames.h"

#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/frames/Boxes.h"
#include "widgets/text/Labels.h"

namespace nimbo {
namespace {

constexpr Size fullSize{480, 320};
constexpr Size closeSize{40, 40};

/// The scale is kept out of the button's own, which every change of state resets.
Node* scaledBackground(std::string_view file, float scale) {
    Sprite* sprite = getSkSprite(file);
    // Without a picture, or at scale 1, there is nothing to wrap and the sprite itself, or null,
    // is the background.
    if (!sprite || scale == 1) return sprite;
    auto* holder = make<Node>();
    // The holder takes the scaled size, so that whoever measures the background sees what is
    // drawn: a 100 x 40 sprite at 0.5 gives a holder of 50 x 20.
    holder->setSize(sprite->size() * scale);
    holder->setAnchor(anchor::center);
    addCentered(holder, sprite)->setScale(scale);
    return holder;
}

}  // namespace

SkButton* getSkButton(GeneralButtonOptions options) {
    // Only `onClick` is moved out of the options; the title, scale and colour are still read
    // below.
    auto* button = make<SkButton>(options.priority, std::move(options.onClick));
    const auto dress = [&](ButtonState state, std::string_view file) {
        button->setBackgroundImageForState(scaledBackground(file, options.scale), state);
    };
    // Both colours share one disabled picture.
    dress(ButtonState::disabled, "Btn_GeneralU.png");
    dress(ButtonState::pressed, options.alternate ? "Btn_General1S.png" : "Btn_GeneralS.png");
    dress(ButtonState::normal, options.alternate ? "Btn_General1N.png" : "Btn_GeneralN.png");
    if (!options.title.empty()) button->setTitleForState(options.title, ButtonState::normal);
    return button;
}

Node* getFullBackground(std::string_view title, std::function<void()> onClose, Size size) {
    if (size == Size{}) size = fullSize;
    auto* panel = make<Node>();
    panel->setSize(size);
    place(panel, {.at = windowSize().center(), .anchor = anchor::center});
    addCentered(panel, SkDecoratedBox::create("Panel_M.png", size));

    if (!title.empty()) {
        // The picture hangs from its top edge, which stands 5 points above the panel's.
        panel->add(getSkSprite("Title_Login.png"), {.at = {size.width / 2, size.height + 5}, .anchor = anchor::top});
        SkLabelExtShadow* label = getLabelExt(title, 20);
        panel->add(label, {.at = {size.width / 2, size.height - label->height() + 4}});
    }
    // An empty function counts as false, and the panel then has no close button.
    if (onClose) {
        auto* close = make<SkButton>(priority::scene, std::move(onClose));
        close->setBackgroundImageForState(getSkSprite("Btn_Cencel.png"), ButtonState::normal);
        close->setSize(closeSize);
        // Sets the button in from the top right corner by 0.6 of its size, 24 points each way:
        // (456, 296) on a panel of 480 x 320.
        panel->add(close, {.at = size.at(anchor::topRight) - closeSize.at({0.6, 0.6})});
    }
    return panel;
}

}  // namespace nimbo
