#pragma once

#include <functional>
#include <string>

#include "widgets/TouchPriority.h"

namespace nimbo {

class SkButton;

/// The backgrounds of a captioned button, by picture number; a look left at 0 is not given.
struct ButtonLook {
    int normal = 0;
    int pressed = 0;
    int disabled = 0;

    /// The three that most buttons are made of, named by what they most often say; each greys out to the same
    /// disabled background.
    static const ButtonLook accept;  ///< Take, go, accept.
    static const ButtonLook plain;
    static const ButtonLook refuse;  ///< Cancel, leave.
};

/// What a captioned button says in each state, by picture name. Without a pressed caption the pressed look says the
/// normal one; without a disabled caption the button has no disabled look and keeps the look it has.
struct ButtonCaptions {
    std::string normal;
    std::string pressed;
    std::string disabled;

    /// The usual captions: a picture, its pressed form in the next one, and the disabled one when it is given.
    static ButtonCaptions pair(int caption, int disabledCaption = 0);
};

/// A button whose every state is its caption centred on its background. Never null; it takes the size of its normal
/// look, and like every button it is placed by its centre.
SkButton* makeCaptionedButton(const ButtonLook& look, const ButtonCaptions& captions, std::function<void()> onClick,
                              int priority = priority::window);
/// Gives the button other captions, or another look, and leaves it in the state it is in.
void recaption(SkButton& button, const ButtonLook& look, const ButtonCaptions& captions);

/// A dialog's button: the caption and its pressed form on a look, over the window below.
SkButton* makeDialogButton(int caption, const ButtonLook& look, std::function<void()> onClick);

}  // namespace nimbo
