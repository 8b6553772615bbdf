/*
 * Builds buttons whose pictures are a caption drawn on a background, and swaps those pictures on a
 * button that exists. The creating functions end in recaption, so a new button and a changed one
 * get their pictures by the same path. Looks supply the background numbers and captions the
 * picture names; a state needs both to show anything.
 */
#include "windows/CaptionedButton.h"

#include "widgets/Pictures.h"
#include "widgets/SkButton.h"

namespace nimbo {
namespace {

constexpr int disabledBackground = 1295;

// A background of 0 gives null, which recaption hands on as the picture of that state.
Sprite* face(int background, const std::string& caption) {
    return background > 0 ? getCaptionedSprite(npic(background), caption) : nullptr;
}

}  // namespace

const ButtonLook ButtonLook::accept{.normal = 1151, .pressed = 1152, .disabled = disabledBackground};
const ButtonLook ButtonLook::plain{.normal = 1149, .pressed = 1150, .disabled = disabledBackground};
const ButtonLook ButtonLook::refuse{.normal = 1145, .pressed = 1146, .disabled = disabledBackground};

ButtonCaptions ButtonCaptions::pair(int caption, int disabledCaption) {
    // For example, pair(1200) names pictures 1200 and 1201 and leaves the disabled name empty,
    // which recaption takes as no disabled look.
    return {.normal = npic(caption),
            .pressed = npic(caption + 1),
            .disabled = disabledCaption > 0 ? npic(disabledCaption) : std::string()};
}

SkButton* makeCaptionedButton(const ButtonLook& look, const ButtonCaptions& captions, std::function<void()> onClick,
                              int priority) {
    auto* button = make<SkButton>(priority, std::move(onClick));
    recaption(*button, look, captions);
    return button;
}

void recaption(SkButton& button, const ButtonLook& look, const ButtonCaptions& captions) {
    // Read before the pictures change and set again after them, so that a disabled button stays
    // disabled under its new caption.
    const ButtonState state = button.getState();
    if (!captions.disabled.empty())
        button.setImageForState(face(look.disabled, captions.disabled), ButtonState::disabled);
    button.setImageForState(face(look.pressed, captions.pressed.empty() ? captions.normal : captions.pressed),
                            ButtonState::pressed);
    // The normal look goes last, as it gives the button its size.
    button.setImageForState(face(look.normal, captions.normal), ButtonState::normal);
    button.setState(state);
}

SkButton* makeDialogButton(int caption, const ButtonLook& look, std::function<void()> onClick) {
    return makeCaptionedButton(look, ButtonCaptions::pair(caption), std::move(onClick), priority::dialog);
}

}  // namespace nimbo
