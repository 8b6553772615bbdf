#pragma once

#include "widgets/text/SkLabelExtHTML.h"

namespace nimbo {

/// Rich text with a node for every character, so that it can be added to, rubbed out and revealed letter by letter.
/// Without a wrap width it wraps at the window's. Here "y" in the mark-up switches the outline on.
class GlyphLabel : public SkLabelExtHTML {
public:
    explicit GlyphLabel(std::string_view markup, RichTextStyle style = {});

    void setUrlString(std::string markup);
    void appendUrlString(std::string_view markup);
    /// A backspace: takes off a whole marked segment if the text ends with one, else the last character.
    void eraseUrlStringIfAtLast();
    /// The characters without the mark-up and the pictures.
    std::string getShowString() const;

    /// Hides every glyph; `startDisplay` then shows one more each `seconds`.
    void setDisplayWithTime(float seconds);
    void startDisplay();

    /// While on, `signShown` changes twice a second: the beat of a caret.
    void setShowSign(bool on);
    bool signShown() const { return signShown_; }

    /// The text up to and including the character that passes the width, and the rest; nothing when it all fits.
    static std::optional<std::pair<std::string, std::string>> split(std::string_view text, float width,
                                                                    const TextStyle& style);

protected:
    Node* makePicture(std::string_view name) override;

private:
    float revealInterval_ = 0;
    bool signShown_ = false;
};

}  // namespace nimbo
