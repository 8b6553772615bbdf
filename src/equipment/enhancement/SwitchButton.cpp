/*
 * Makes a two-look button whose own state serves as the on/off flag, with a state of value 2 for
 * on, so no separate flag has to be kept in step.
 */
#include "equipment/enhancement/SwitchButton.h"

#include "widgets/Pictures.h"
#include "widgets/SkButton.h"

namespace nimbo {
namespace {

/// The look of a switch that is on.
constexpr ButtonState onState{2};

}  // namespace

SkButton* makeSwitchButton(std::string_view off, std::string_view on, std::string_view caption,
                           std::function<void()> onTap) {
    auto* button = make<SkButton>(priority::window, std::move(onTap));
    button->isToggle = true;
    button->setImageForState(getCaptionedSprite(on, caption), onState);
    button->setImageForState(getCaptionedSprite(off, caption), ButtonState::normal);
    return button;
}

void setSwitchOn(SkButton& button, bool on) {
    button.setState(on ? onState : ButtonState::normal);
}

// Any state other than onState counts as off.
bool switchIsOn(const SkButton& button) {
    return button.getState() == onState;
}

}  // namespace nimbo
