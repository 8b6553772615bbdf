/*
 * Stacks captioned buttons on a stretched panel, and wraps such a column in a full-screen node
 * that closes itself. The column measures its buttons first, since the panel's size depends on
 * them, and places them afterwards. The menu wraps each option's action before it builds the
 * column, so that choosing also detaches the menu.
 */
#include "windows/OptionColumn.h"

#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"

namespace nimbo {
namespace {

// These match the defaults of ColumnLook, which keeps a name tag looking like a column beside it.
constexpr int panelPicture = 1220;
constexpr float padding = 5;

}  // namespace

OptionColumn::OptionColumn(const std::vector<ColumnOption>& options, int touchPriority, const ColumnLook& look) {
    std::vector<SkButton*> buttons;
    Size stack;
    for (const ColumnOption& option : options) {
        SkButton* button = buttons.emplace_back(
            makeCaptionedButton(look.button, {.normal = npic(option.caption), .pressed = npic(option.pressedCaption)},
                                option.choose, touchPriority));
        stack = {std::max(stack.width, button->width()), stack.height + button->height()};
    }

    const Size padded{stack.width + 2 * look.padding, stack.height + 2 * look.padding};
    setSize(add(getSkScale9Tile(npic(look.panel), padded))->size());
    // Two buttons 30 high with a padding of 5 make a panel 70 high: top starts at 65, and the
    // centres fall at 50 and 20.
    float top = (height() + stack.height) / 2;
    int index = 0;
    for (SkButton* button : buttons) {
        add(button, {.at = {width() / 2, top - button->height() / 2}, .tag = index++});
        top -= button->height();
    }
}

SkButton* OptionColumn::button(int index) const {
    return childAs<SkButton>(index);
}

OptionMenu::OptionMenu(std::vector<ColumnOption> options, Point centre, const ColumnLook& look) {
    setSize(windowSize());
    for (ColumnOption& option : options) {
        // The choice runs while the menu is still attached, because it may refer to data that the
        // menu owns, as the rows of PlayerMenu do. Nothing may use the menu after detach().
        option.choose = [this, choose = std::move(option.choose)] {
            choose();
            detach();
        };
    }
    column_ = add(make<OptionColumn>(options, priority::dialog, look));
    column_->setPosition(centre - column_->size().center());
    listenForTouches({.priority = priority::dialog, .swallows = true});
}

bool OptionMenu::touchBegan(const Touch&) {
    detach();
    return true;
}

Node* makeNameTag(std::string_view markup, float textWidth) {
    auto* label = getRichLabel(markup, {.wrap = {textWidth, 0}, .align = Align::center});
    Node* tag = getSkScale9Tile(npic(panelPicture), {label->width() + 2 * padding, label->height() + 2 * padding});
    tag->add(label, {.at = tag->size().center(), .anchor = anchor::center});
    return tag;
}

}  // namespace nimbo
