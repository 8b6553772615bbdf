#pragma once

#include <map>

#include "widgets/SkButton.h"

namespace nimbo {

class Label;

/// An item of a scroll menu or a button grid, which handle its touches. Unlike `SkButton` it fills its own bounds and
/// is anchored at its centre.
class SkScrollButton : public Node {
public:
    SkScrollButton();

    /// The button takes the image's size; setting the normal one also goes to that state. Null is ignored.
    void setImageForState(Node* image, ButtonState state);
    Node* imageForState(ButtonState state) const;

    ButtonState getState() const { return state_; }
    /// A state without an image is ignored.
    void setState(ButtonState state);
    void setDisable(bool disabled);
    bool disabled() const { return disabled_; }

    void setTitle(std::string_view text, float fontSize);
    void setTitleScale(float scale);
    void setTitleColor(Rgb color);
    Rgb titleColor() const { return titleColor_; }

    bool containsTouchLocation(const Touch& touch) const;

protected:
    void resized() override;

private:
    Label* title() const;

    std::map<ButtonState, Ref<Node>> images_;
    ButtonState state_ = ButtonState::normal;
    Rgb titleColor_ = color::white;
    bool disabled_ = false;
};

/// As `getButton`; the priority and the handler are the menu's business. `pressed` is the selected look.
SkScrollButton* getScrollButton(const ButtonOptions& options);

}  // namespace nimbo
