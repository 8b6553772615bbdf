/*
 * Shows one image out of several, one for each state, with an optional title on top. images_ maps
 * the states to their nodes and state_ names the one on view; setImageForState, setState and
 * setDisable keep the two in step.
 */
#include "widgets/lists/SkScrollButton.h"

#include "widgets/Pictures.h"
#include "widgets/text/Labels.h"

namespace nimbo {
namespace {

constexpr int imageZ = 1, titleZ = 2;
constexpr float titleSize = 13;

Node* makeFace(const std::string& picture, const std::string& caption) {
    if (picture.empty()) return nullptr;
    return caption.empty() ? getSprite(picture) : getCaptionedSprite(picture, caption);
}

}  // namespace

SkScrollButton* getScrollButton(const ButtonOptions& options) {
    const std::string& pressedCaption = options.pressedCaption.empty() ? options.caption : options.pressedCaption;
    auto* button = make<SkScrollButton>();
    button->setImageForState(makeFace(options.disabled, options.caption), ButtonState::disabled);
    button->setImageForState(makeFace(options.pressed, pressedCaption), ButtonState::selected);
    // The normal image comes last, since each image sets the button's size; the title below is
    // then centred on the normal look.
    button->setImageForState(makeFace(options.normal, options.caption), ButtonState::normal);
    if (!options.title.empty()) {
        button->add(getLabel(options.title, options.titleFont, {.size = titleSize, .align = Align::center}),
                    {.at = button->size().center(), .z = titleZ, .tag = SkButton::titleTag});
    }
    return button;
}

SkScrollButton::SkScrollButton() {
    setAnchor(anchor::center);
}

void SkScrollButton::setImageForState(Node* image, ButtonState state) {
    if (!image) return;
    // The images share one tag, so the map is what tells them apart.
    remove(std::exchange(images_[state], image));
    setSize(image->size());
    add(image, {.at = size().center(), .anchor = anchor::center, .z = imageZ, .tag = SkButton::imageTag});
    image->setVisible(state == state_);
    if (state == ButtonState::normal) setState(state);
}

Node* SkScrollButton::imageForState(ButtonState state) const {
    const auto found = images_.find(state);
    return found == images_.end() ? nullptr : found->second.get();
}

void SkScrollButton::setState(ButtonState state) {
    if (!images_.contains(state)) return;
    state_ = state;
    for (const auto& [imageState, image] : images_) image->setVisible(imageState == state);
    if (state == ButtonState::normal) images_[state]->setScale(1);
}

void SkScrollButton::setDisable(bool disabled) {
    // The flag holds even without a disabled image: setState then leaves the look as it was, but
    // disabled() is true.
    disabled_ = disabled;
    setState(disabled ? ButtonState::disabled : ButtonState::normal);
}

Label* SkScrollButton::title() const {
    return childAs<Label>(SkButton::titleTag);
}

void SkScrollButton::setTitle(std::string_view text, float fontSize) {
    // fontSize counts only for the call that makes the label; later calls change just the text.
    if (title()) return title()->setText(text);
    add(getLabel(text, fontSize, titleColor_), {.at = size().center(), .z = titleZ, .tag = SkButton::titleTag});
}

void SkScrollButton::setTitleScale(float scale) {
    if (scale >= 0) place(title(), {.scale = scale});
}

void SkScrollButton::setTitleColor(Rgb color) {
    // Kept for a title that setTitle makes later.
    titleColor_ = color;
    if (title()) title()->setColor(color);
}

// Takes no account of disabled_, which the caller has to check, as buttonAt does in the grid
// layer.
bool SkScrollButton::containsTouchLocation(const Touch& touch) const {
    return visible() && worldBounds().contains(touch.location);
}

void SkScrollButton::resized() {
    for (const auto& [state, image] : images_) image->setPosition(size().center());
    place(title(), {.at = size().center()});
}

}  // namespace nimbo
