#pragma once

#include "engine/input/Keyboard.h"
#include "engine/text/TextLabel.h"

namespace nimbo {

/// A label that takes typing while it has the keyboard. It handles no touches. Enter gives the keyboard back.
class TextField : public Node, public TextReceiver {
public:
    /// Each may be left empty; returning false refuses.
    struct Filters {
        std::function<bool()> attach;
        std::function<bool()> detach;
        std::function<bool(std::string_view inserted)> insert;
        std::function<bool(std::string_view deleted)> erase;
    };

    /// Anchored at its centre, and as large as what it shows.
    TextField(std::string_view placeholder, TextStyle style);
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setPlaceholder(std::string_view placeholder, Rgb color = {127, 127, 127});
    /// Shows this once for each character; empty shows the text.
    void setMask(std::string_view mask);
    void setColor(Rgb color) override;
    void setOpacity(uint8_t opacity) override;

    bool attachKeyboard();
    bool detachKeyboard();
    bool hasKeyboard() const;

    Filters filters;
    /// After typing has changed the text.
    std::function<void()> onEdit;
    /// After the keyboard has come or gone; not when the field loses it by leaving the stage.
    std::function<void(bool hasKeyboard)> onFocus;

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    bool mayAttach() override;
    bool mayDetach() override;
    void attached() override;
    void detached() override;

protected:
    void left() override;

private:
    void refresh();

    TextLabel* label_;
    std::string text_;
    std::string placeholder_;
    std::string mask_;
    Rgb placeholderColor_;
};

}  // namespace nimbo
