#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace nimbo {

struct TextLayout;

/// Any node that shows a text. Its size is right at once after a change; an empty text has size 0.
class Label : public Node {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text);

protected:
    virtual void layOut() = 0;

private:
    std::string text_;
};

enum class Align { left, center, right };
enum class VerticalAlign { top, center, bottom };

struct TextStyle {
    float size = 12;  ///< Points.
    Rgb color = color::white;
    /// With a width the text wraps and the label is that wide; with a height it is that high and cuts what is below.
    Size box;
    Align align = Align::left;
    VerticalAlign verticalAlign = VerticalAlign::top;
    /// Drawn around the glyphs; like the shadow it adds nothing to the size and is not tinted.
    std::optional<Rgb> outline;
    float outlineWidth = 1;
    std::optional<Rgba> shadow;
    Point shadowOffset{1, -1};
    std::string font;  ///< A font file; empty or unknown gives the default font.
};

/// Text from the shared glyph atlas, sharp at the surface's resolution; anchored at its centre. Labels of any size,
/// colour and outline draw together.
class TextLabel : public Label {
public:
    explicit TextLabel(std::string_view text = {}, TextStyle style = {});
    ~TextLabel() override;

    /// Its colour and the node's are one.
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setColor(Rgb color) override;

protected:
    void layOut() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    TextStyle style_;
    std::unique_ptr<TextLayout> layout_;
};

/// The size that a label of this text would have.
Size measureText(std::string_view text, const TextStyle& style);

/// "fonts/SiC.ttf" until set.
void setDefaultFont(std::string file);

}  // namespace nimbo
