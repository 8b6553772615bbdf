#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "widgets/TouchPriority.h"
#include "windows/CaptionedButton.h"

namespace nimbo {

class SkButton;

/// One thing that can be done to an item or a player. The captions are picture numbers.
struct ColumnOption {
    int caption = 0;
    int pressedCaption = 0;
    std::function<void()> choose;
};

/// The look of a column: its panel, by picture number, how far the panel reaches past the buttons, and the buttons'.
struct ColumnLook {
    int panel = 1220;
    float padding = 5;
    ButtonLook button = ButtonLook::plain;
};

/// Buttons stacked on a small panel, the first option on top; anchored at its lower left corner.
class OptionColumn : public Node {
public:
    explicit OptionColumn(const std::vector<ColumnOption>& options, int touchPriority = priority::dialog,
                          const ColumnLook& look = {});

    /// Null past the last.
    SkButton* button(int index) const;
};

/// A column of options over the whole screen, centred on a point: it goes once an option is chosen, even when the
/// choice has put a window in its place, and at a touch anywhere beside it.
class OptionMenu : public Node {
public:
    OptionMenu(std::vector<ColumnOption> options, Point centre, const ColumnLook& look = {});

    bool touchBegan(const Touch&) override;
    OptionColumn& column() const { return *column_; }

private:
    OptionColumn* column_ = nullptr;
};

/// Mark-up on the same small panel, as the name beside a column is; anchored at its lower left corner.
Node* makeNameTag(std::string_view markup, float textWidth = 72);

}  // namespace nimbo
