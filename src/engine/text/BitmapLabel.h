#pragma once

#include "engine/text/TextLabel.h"

namespace nimbo {

struct BitmapFont;

/// Text in a bitmap font (a ".fnt" text file and its picture); anchored at its centre.
class BitmapLabel : public Label {
public:
    /// Null when the font cannot be had. With a width the text wraps.
    static BitmapLabel* fromFile(std::string_view text, std::string_view fontFile, float width = 0,
                                 Align align = Align::left);

    BitmapLabel(std::string_view text, std::shared_ptr<const BitmapFont> font, float width, Align align);
    ~BitmapLabel() override;

protected:
    void layOut() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Layout;
    std::unique_ptr<Layout> layout_;
};

}  // namespace nimbo
