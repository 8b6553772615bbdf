/*
 * Turns mark-up into separate records for characters and pictures, which the base class sets as
 * runs with nodes. Adding and erasing both edit the stored mark-up and pass it whole through the
 * same rebuild. The reveal works on the runs present when it is called, so it has to be set up
 * again after a rebuild.
 */
#include "widgets/text/GlyphLabel.h"

#include "core/util/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"

namespace nimbo {
namespace {

constexpr std::string_view signTimer = "sign";

RichTextStyle wrapping(RichTextStyle style) {
    if (style.wrap.width == 0) style.wrap.width = windowSize().width;
    return style;
}

}  // namespace

// The base starts empty because its constructor could not reach this class's makePicture; the real
// text is set once the override is in force.
GlyphLabel::GlyphLabel(std::string_view markup, RichTextStyle style) : SkLabelExtHTML("", wrapping(style)) {
    setUrlString(std::string(markup));
}

void GlyphLabel::setUrlString(std::string markup) {
    Trim_line_feed(markup);
    std::vector<CStringHTML> glyphs;
    int counter = 0;
    for (CStringHTML& segment : markup::readSegments(markup, counter, style().color)) {
        if (segment.color == color::white) segment.color = style().color;
        // A shadow value other than 0 keeps the segment's outline, and is zeroed so that no drop
        // shadow is drawn. With 0 the segment's outline goes, though one in the label's style
        // still applies.
        if (std::exchange(segment.shadow, 0) == 0) segment.strokeColor = noOutline;
        std::ranges::move(markup::getStringHTMLVector(segment), back_inserter(glyphs));
    }
    build(std::move(markup), glyphs);
}

Node* GlyphLabel::makePicture(std::string_view name) {
    SkLabelExtHTMLDelegate* delegate = style().delegate;
    Sprite* picture = getSkSprite(delegate ? delegate->skLabelExtHTMLCreateSpByName(name) : std::string(name));
    return picture ? picture : getSkSprite("missing");
}

void GlyphLabel::appendUrlString(std::string_view markup) {
    // Reading the joined text again lets a segment begin in one call and close in a later one.
    setUrlString(getUrlString() + std::string(markup));
}

void GlyphLabel::eraseUrlStringIfAtLast() {
    const std::string& text = getUrlString();
    // "ab<html><t>x<t/><html/>" becomes "ab". A closing tag with no opening one before it loses
    // just its last character.
    const size_t segment = text.ends_with("<html/>") ? text.rfind("<html>") : std::string::npos;
    setUrlString(segment == std::string::npos ? std::string(utf8::withoutLast(text)) : text.substr(0, segment));
}

std::string GlyphLabel::getShowString() const {
    std::string shown;
    for (const Run& glyph : runs()) {
        if (!glyph.record.isPicture) shown += glyph.record.text;
    }
    return shown;
}

void GlyphLabel::setDisplayWithTime(float seconds) {
    revealInterval_ = seconds;
    for (const Run& glyph : runs()) showIf(glyph.node, false);
}

void GlyphLabel::startDisplay() {
    float delay = 0;
    for (const Run& glyph : runs()) {
        // The delay grows before it is used: at 0.1 seconds the first three runs appear after 0.1,
        // 0.2 and 0.3.
        delay += revealInterval_;
        if (glyph.node) glyph.node->run(act::sequence({act::wait(delay), act::show()}));
    }
}

void GlyphLabel::setShowSign(bool on) {
    if (on) return every(signTimer, 0.5f, [this] { signShown_ = !signShown_; });
    stopTimer(signTimer);
    signShown_ = false;
}

std::optional<std::pair<std::string, std::string>> GlyphLabel::split(std::string_view text, float width,
                                                                     const TextStyle& style) {
    for (size_t end = 0; end < text.size();) {
        end += markup::firstCharacter(text.substr(end)).size();
        // The whole prefix is measured each time. With characters 20 wide and a width of 50, the
        // third passes it and stays in the first part; the rest may be empty.
        if (measureText(text.substr(0, end), style).width > width) {
            return std::pair{std::string(text.substr(0, end)), std::string(text.substr(end))};
        }
    }
    return std::nullopt;
}

}  // namespace nimbo
