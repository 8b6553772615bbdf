#pragma once

#include "engine/text/TextLabel.h"

namespace nimbo {

struct ShadowLabelStyle {
    float size = 12;
    Rgb color = color::white;
    Rgb outline = color::black;
    Rgba shadow;  ///< Transparent for none.
    Size box;     ///< (0, 0) for as large as the text.
    Align align = Align::center;
    VerticalAlign verticalAlign = VerticalAlign::center;
    std::string font;
};

/// Plain text with an outline and a drop shadow. Like a button it has the size of its text but draws it centred on its
/// *origin*: with the anchor left at (0, 0) the position is the text's centre.
class SkLabelExtShadow : public Node {
public:
    explicit SkLabelExtShadow(std::string_view text, const ShadowLabelStyle& style = {});

    const std::string& getString() const { return label_->text(); }
    void setString(std::string_view text);

    Rgb getTextColor() const { return label_->color(); }
    void setTextColor(Rgb color) { label_->setColor(color); }
    Rgb getStrokeColor() const { return strokeColor_; }
    void setStrokeColor(Rgb color);
    Rgba getShadowColor() const { return shadowColor_; }
    void setShadowColor(Rgba color);
    float getStrokeSize() const { return strokeSize_; }
    /// Takes effect with the next `setString`.
    void setStrokeSize(float points) { strokeSize_ = points; }
    Point getShadowOffset() const { return shadowOffset_; }
    /// Measured from the outline; (0, 0) leaves the shadow where it is.
    void setShadowOffset(Point offset);

private:
    void restyle(float outlineWidth);

    TextLabel* label_;
    Rgb strokeColor_;
    Rgba shadowColor_;
    float strokeSize_ = 1;
    Point shadowOffset_{1, -1};
};

}  // namespace nimbo
