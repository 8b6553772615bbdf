/*
 * Draws a tick box as one of two pictures and combines it with a text into a button that toggles
 * it. The box and its label are children of one node, which serves as the button's normal picture,
 * so a tap on either reaches the same handler. That handler and checkBoxOf both find the box by
 * its tag in this node.
 */
#include "windows/CheckBox.h"

#include <memory>

#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"

namespace nimbo {
namespace {

constexpr int unchecked = 1040, ticked = 1041;
constexpr int boxTag = 1, textTag = 2;
constexpr float gap = 2;

}  // namespace

CheckBox::CheckBox(bool checked) {
    setChecked(checked);
}

void CheckBox::setChecked(bool checked) {
    checked_ = checked;
    // The old picture goes first, or the new one would be laid over it. The state is kept even
    // when no picture is found.
    removeChildren();
    Sprite* box = getSprite(npic(checked ? ticked : unchecked));
    setSize(sizeOf(box));
    if (box) add(box, {.at = size().center()});
}

SkButton* makeCheckOption(CheckOption option) {
    auto* face = make<Node>();
    auto* label =
        make<SkLabelExtHTML>(option.text, RichTextStyle{.size = option.textSize, .priority = priority::scene});
    auto* box = make<CheckBox>(option.checked);
    const Size boxSize = box->size();
    // With a box 20 wide and a text 60 wide the face is 82 wide: the text starts at 22 and the
    // box's middle is at 10, or at 0 and 72 with the box on the right.
    face->setSize({label->width() + boxSize.width + gap, std::max(label->height() + gap, boxSize.height)});
    const float textLeft = option.boxOnRight ? 0 : boxSize.width + gap;
    face->add(label, {.at = {textLeft, (face->height() - label->height()) / 2}, .tag = textTag});
    const float boxMiddle = option.boxOnRight ? face->width() - boxSize.width / 2 : boxSize.width / 2;
    face->add(box, {.at = {boxMiddle, face->height() / 2}, .anchor = anchor::center, .z = 1, .tag = boxTag});

    // Shared, so that copies of the click handler call one and the same callback.
    auto toggle = std::make_shared<std::function<void(bool)>>(std::move(option.onToggle));
    auto* button = make<SkButton>(option.priority, [face, toggle] {
        auto* shown = face->childAs<CheckBox>(boxTag);
        if (!shown) return;
        shown->setChecked(!shown->checked());
        if (*toggle) (*toggle)(shown->checked());
    });
    button->setImageForState(face, ButtonState::normal);
    return button;
}

CheckBox* checkBoxOf(SkButton& option) {
    Node* face = option.imageForState(ButtonState::normal);
    return face ? face->childAs<CheckBox>(boxTag) : nullptr;
}

}  // namespace nimbo
