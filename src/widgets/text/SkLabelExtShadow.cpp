#include "widgets/text/SkLabelExtShadow.h"

namespace nimbo {
namespace {

float sign(float value) {
    return static_cast<float>((value > 0) - (value < 0));
}

}  // namespace

SkLabelExtShadow::SkLabelExtShadow(std::string_view text, const ShadowLabelStyle& style)
    : label_(add(make<TextLabel>("", TextStyle{.size = std::trunc(style.size),
                                               .color = style.color,
                                               .box = style.box,
                                               .align = style.align,
                                               .verticalAlign = style.verticalAlign,
                                               .font = style.font}))),
      strokeColor_(style.outline),
      shadowColor_(style.shadow) {
    restyle(strokeSize_);
    setString(text);
}

void SkLabelExtShadow::setString(std::string_view text) {
    if (label_->style().outlineWidth != strokeSize_) restyle(strokeSize_);
    label_->setText(text);
    setSize(label_->size());
}

void SkLabelExtShadow::setStrokeColor(Rgb color) {
    strokeColor_ = color;
    restyle(label_->style().outlineWidth);
}

void SkLabelExtShadow::setShadowColor(Rgba color) {
    shadowColor_ = color;
    restyle(label_->style().outlineWidth);
}

void SkLabelExtShadow::setShadowOffset(Point offset) {
    shadowOffset_ = offset;
    restyle(label_->style().outlineWidth);
}

void SkLabelExtShadow::restyle(float outlineWidth) {
    TextStyle style = label_->style();
    style.outline = strokeColor_;
    style.outlineWidth = outlineWidth;
    style.shadow = shadowColor_.a > 0 ? std::optional(shadowColor_) : std::nullopt;
    if (shadowOffset_ != Point{}) {
        style.shadowOffset = shadowOffset_ + Point{sign(shadowOffset_.x), sign(shadowOffset_.y)} * outlineWidth;
    }
    label_->setStyle(std::move(style));
}

}  // namespace nimbo
