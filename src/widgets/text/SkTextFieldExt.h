#pragma once

#include <functional>
#include <string>

#include "engine/controls/TextField.h"
#include "engine/draw/Clipping.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

/// The notification that makes every text field give up the keyboard.
inline constexpr std::string_view forceKeyboardHideEvent = "FORCE_KEYBOARD_HIDE";

struct TextFieldOptions {
    Rect frame;              ///< Without a size it is as large as its background.
    std::string background;  ///< A picture's name.
    std::string text;
    std::string placeholder;
    float fontSize = 14;
    Rgb color = color::white;
    Align align = Align::center;
    int priority = priority::dialog;
    bool password = false;
    bool digitalOnly = false;
    int textNumLimited = 0;  ///< Bytes; 0 or less for no limit.
};

/// The receiver of typing gives the keyboard up unless it lies inside `cover`, a window or panel that opens over it:
/// the keyboard goes only to a field of what is on top, and only once that field is tapped.
void takeKeyboardFromBeneath(const Node& cover);

/// One line of input that takes the keyboard when it is tapped. Anchored at its lower left corner.
class SkTextFieldExt : public ClipBox {
public:
    explicit SkTextFieldExt(const TextFieldOptions& options);

    /// Of a password field, the real text.
    const std::string& getTextFieldString() const { return password ? realText_ : input_->text(); }
    void setTextFieldString(std::string_view text);
    void setColorFieldString(Rgb color) { input_->setColor(color); }
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolder(std::string_view text);
    void setColorSpaceHolder(Rgb color);
    Node* getBackgroundNode() const { return background_; }
    void setBackgroundNode(Node* background);
    TextField& textField() const { return *input_; }

    /// The text blinks while it is being edited.
    void startAnimation();
    void stopAnimation();
    void forceKeyboardHide();
    /// As a tap on the field does: the keyboard comes up on it, for a window that opens ready to be typed into.
    void takeKeyboard();

    /// In `notifyDidInput`: the input ended with Enter or by force.
    bool didEnter() const { return didEnter_; }
    /// The keyboard is on its way or up, and it has arrived.
    bool popuping() const { return popuping_; }
    bool popupend() const { return popupend_; }

    std::optional<Rect> clipArea() const override;
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    /// When input ends: the first only if the field is empty, then the second.
    std::function<void()> notifyInputInvalid;
    std::function<void()> notifyDidInput;
    /// These reach only the field that was tapped last.
    std::function<void(const KeyboardChange&)> notifyKeyboardWillShow;
    std::function<void(const KeyboardChange&)> notifyKeyboardDidShow;
    std::function<void(const KeyboardChange&)> notifyKeyboardWillHide;
    std::function<void(const KeyboardChange&)> notifyKeyboardDidHide;

    bool password;
    bool digitalOnly;
    int textNumLimited;
    bool editable = true;
    bool touchDispatch = false;  ///< Lets every touch through.
    bool clipsToBounds = true;

private:
    bool contains(const Touch& touch) const;
    bool mayInsert(std::string_view text);
    bool mayErase();
    bool mayEndInput();
    void showStars();
    void keyboardChanged(const KeyboardChange& change);

    TextField* input_;
    Node* background_ = nullptr;
    std::string realText_;
    std::string placeholder_;
    Rgb placeholderColor_{127, 127, 127};
    /// Tapped, and since then the keyboard has neither gone nor passed to another field.
    bool armed_ = false;
    bool didEnter_ = false;
    bool popuping_ = false;
    bool popupend_ = false;
    bool repeatedShow_ = false;
};

}  // namespace nimbo
