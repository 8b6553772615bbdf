#pragma once

#include "engine/text/TextLabel.h"

namespace nimbo {

class TextField;

/// A one-line input on a background that is stretched to it; anchored at its centre. A tap begins editing; Enter or a
/// tap outside ends it.
class EditBox : public Node {
public:
    /// The background, usually a `NineSlice`, may be null.
    EditBox(Size size, Node* background, TextStyle style = {});

    const std::string& text() const;
    void setText(std::string_view text);
    void setPlaceholder(std::string_view placeholder, Rgb color = color::grey);
    void setMasked(bool masked);
    void setDigitsOnly(bool digitsOnly);
    /// In characters, 0 for none. It binds typing, not `setText`.
    void setLimit(size_t characters);
    void setTouchPriority(int priority);

    void beginEditing();
    void endEditing();
    bool editing() const;

    std::function<void()> onBegin;
    std::function<void(const std::string& text)> onChange;
    std::function<void()> onEnd;
    /// After `onEnd`, however the editing ended.
    std::function<void()> onReturn;

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    void left() override;
    void resized() override;

private:
    /// Asked before everyone else, so that a tap that a button swallows still ends the editing.
    class OutsideTap final : public TouchHandler {
    public:
        explicit OutsideTap(EditBox& box) : box_(box) {}
        bool touchBegan(const Touch& touch) override;

    private:
        EditBox& box_;
    };

    bool covers(Point world) const;
    void accept(std::string_view typed);
    void edited();
    void focusChanged(bool focused);
    void layOut();

    Node* background_ = nullptr;
    Node* window_ = nullptr;
    TextField* field_ = nullptr;
    Node* caret_ = nullptr;
    OutsideTap outsideTap_{*this};
    Subscription outsideTaps_;
    size_t limit_ = 0;
    bool digitsOnly_ = false;
};

}  // namespace nimbo
