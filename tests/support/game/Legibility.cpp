#include "support/game/Legibility.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/draw/NineSlice.h"
#include "engine/draw/ProgressSprite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/StripLabel.h"
#include "engine/text/TextLabel.h"
#include "widgets/SkButton.h"
#include "widgets/frames/TiledPanel.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CheckBox.h"
#include "windows/GoodsCell.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr double leastContrast = 3;
constexpr double textSlack = 1;  // points that a text may stand over its holder's edge or another text
// Points by which a text's box, which holds the line's leading as well as its glyphs, may cross a plate's edge.
constexpr double edgeSlack = 2;
constexpr double areaSlack = 2;  // points a side by which a touch area may fall short of its picture
// The first finger: the game keeps a second one from most of what it shows.
constexpr int probeFinger = 0;
/// Levels by which a pixel must change for the text to count as drawn there.
constexpr int drawnLevels = 24;

double channel(uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb color) {
    return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

Rgb mix(Rgb top, Rgb under, double alpha) {
    const auto one = [alpha](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(a * alpha + b * (1 - alpha)));
    };
    return {one(top.r, under.r), one(top.g, under.g), one(top.b, under.b)};
}

std::string shortText(std::string_view text) {
    std::string shown;
    int characters = 0;
    for (size_t at = 0; at < text.size() && characters < 16; ++characters) {
        size_t length = 1;
        while (at + length < text.size() && (static_cast<uint8_t>(text[at + length]) & 0xC0) == 0x80) ++length;
        shown += text.substr(at, length);
        at += length;
    }
    if (shown.size() < text.size()) shown += "…";
    std::ranges::replace(shown, '\n', ' ');
    return "\"" + shown + "\"";
}

std::string pictureOf(const Node* node) {
    const SpriteFrame* frame = nullptr;
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) frame = &sprite->frame();
    if (const auto* panel = dynamic_cast<const NineSlice*>(node)) frame = &panel->frame();
    if (const auto* gauge = dynamic_cast<const ProgressSprite*>(node)) frame = &gauge->frame();
    if (frame) {
        if (!frame->name.empty()) return std::string(frame->name);
        if (frame->texture) return frame->texture->file();
    }
    if (const auto* panel = dynamic_cast<const TiledPanel*>(node); panel && panel->texture()) {
        return panel->texture()->file();
    }
    return {};
}

bool hasPicture(const Node* node) {
    return !pictureOf(node).empty();
}

std::string where(const Rect& box) {
    return fmt::format("at {:.0f},{:.0f} {:.0f}x{:.0f}", box.left(), box.bottom(), box.size.width, box.size.height);
}

/// The union of the shown faces of a button, in world points: what a player sees of it.
std::optional<Rect> faceOf(const SkButton& button) {
    std::optional<Rect> face;
    for (const int tag : {SkButton::imageTag, SkButton::backgroundTag}) {
        const Node* part = button.child(tag);
        if (!part || !part->visible() || part->size().width <= 0) continue;
        const Rect box = part->worldBounds();
        if (!face) {
            face = box;
        } else {
            const float left = std::min(face->left(), box.left()), bottom = std::min(face->bottom(), box.bottom());
            face = Rect{left, bottom, std::max(face->right(), box.right()) - left,
                        std::max(face->top(), box.top()) - bottom};
        }
    }
    return face;
}

std::string buttonName(SkButton& button, const Rect& face) {
    for (Node* node : shownNodes(&button)) {
        if (const auto* label = dynamic_cast<const Label*>(node); label && !label->text().empty()) {
            return "button " + shortText(label->text()) + " " + where(face);
        }
    }
    for (Node* node : shownNodes(&button)) {
        if (const std::string picture = pictureOf(node); !picture.empty()) {
            return "button " + picture + " " + where(face);
        }
    }
    return "button " + where(face);
}

std::string nameOfHandler(const TouchHandler* handler) {
    const auto* node = dynamic_cast<const Node*>(handler);
    if (!node) return "a handler outside the scene";
    if (auto* button = dynamic_cast<SkButton*>(const_cast<Node*>(node))) {
        return buttonName(*button, faceOf(*button).value_or(button->worldBounds()));
    }
    std::string name = typeid(*node).name();
    // The mangled name of a class in our namespace: its length, then the name.
    if (const size_t at = name.find("nimbo"); at != std::string::npos) name = name.substr(at + 5);
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.front()))) name.erase(0, 1);
    if (!name.empty() && name.back() == 'E') name.pop_back();
    return name + " " + where(node->worldBounds());
}

bool isAncestor(const Node* above, const Node* node) {
    for (const Node* up = node ? node->parent() : nullptr; up; up = up->parent()) {
        if (up == above) return true;
    }
    return false;
}

float overlapOf(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.empty() ? 0 : std::min(both.size.width, both.size.height);
}

float overflowOf(const Rect& inner, const Rect& outer) {
    return std::max({0.f, outer.left() - inner.left(), inner.right() - outer.right(), outer.bottom() - inner.bottom(),
                     inner.top() - outer.top()});
}

/// How far a text lies across the edges of a box that holds part of it: on each side where the text is mostly within
/// the box the other way, the lesser of its part inside and its part outside. 0 for a text wholly in or wholly out.
float straddleOf(const Rect& text, const Rect& box) {
    const Rect both = text.intersection(box);
    if (both.empty()) return 0;
    const float inX = both.size.width, inY = both.size.height;
    float figure = 0;
    if (inY * 2 >= text.size.height) figure = std::max(figure, std::min(inX, text.size.width - inX));
    if (inX * 2 >= text.size.width) figure = std::max(figure, std::min(inY, text.size.height - inY));
    return figure;
}

/// A picture drawn over part of a text or button that is not made to lie over it: one no larger than a few times
/// what it covers, as a scroll bar, a tip or a badge is. A dialog over a window is larger, and covers it whole.
constexpr float coverRatio = 4;
constexpr float strikeWidth = 3;
constexpr float ledgeHeight = 8;

float area(const Rect& box) {
    return box.empty() ? 0 : box.size.width * box.size.height;
}

size_t characters(std::string_view text) {
    return static_cast<size_t>(
        std::ranges::count_if(text, [](char c) { return (static_cast<uint8_t>(c) & 0xC0) != 0x80; }));
}

/// A character that belongs to a figure or a word that a line must not break: "120%", "LV", "+5".
bool figureCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '%' || c == '.' || c == '+' || c == '-';
}

/// A caption, name or figure is at most this many characters long, and keeps to one line; a longer text may wrap.
constexpr size_t oneLineText = 12;

/// A text written on the foot or head of an item's or skill's icon in the cell that holds both, centred on it, as a
/// level or a name badge is: it crosses the icon's edge by design, and stays inside its cell.
bool badgeOn(const Label& text, const Rect& box, const Node& icon) {
    if (!pictureOf(&icon).starts_with("props/")) return false;
    const Node* cell = icon.parent();
    if (!cell || !isAncestor(cell, &text)) return false;
    const Rect face = icon.worldBounds();
    const Rect holder = cell->worldBounds();
    return std::abs(box.center().x - face.center().x) <= textSlack && !holder.empty() &&
           overflowOf(box, holder) <= edgeSlack;
}

bool clipped(const Node& node) {
    for (const Node* up = node.parent(); up; up = up->parent()) {
        if (up->clipArea()) return true;
    }
    return false;
}

/// The pixels of a world box in a frame.
class Pixels {
public:
    Pixels(const Screenshot& frame, const Rect& box) : frame_(frame) {
        const Point topLeft = stage().worldToSurface({box.left(), box.top()});
        const Point bottomRight = stage().worldToSurface({box.right(), box.bottom()});
        x0_ = std::clamp(static_cast<int>(std::floor(topLeft.x)), 0, frame.width);
        y0_ = std::clamp(static_cast<int>(std::floor(topLeft.y)), 0, frame.height);
        x1_ = std::clamp(static_cast<int>(std::ceil(bottomRight.x)), 0, frame.width);
        y1_ = std::clamp(static_cast<int>(std::ceil(bottomRight.y)), 0, frame.height);
    }

    template <class Visit>
    void each(Visit visit) const {
        for (int y = y0_; y < y1_; ++y) {
            for (int x = x0_; x < x1_; ++x) visit(x, y, frame_.at(x, y));
        }
    }
    size_t count() const { return static_cast<size_t>(std::max(0, x1_ - x0_)) * std::max(0, y1_ - y0_); }

private:
    const Screenshot& frame_;
    int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

struct Ground {
    Rgb median, darkest, lightest;
    bool busy = false;
};

Ground groundOf(const Screenshot& ground, const Rect& box) {
    std::vector<std::pair<double, Rgb>> pixels;
    Pixels(ground, box).each([&](int, int, Rgb pixel) { pixels.emplace_back(luminance(pixel), pixel); });
    std::ranges::sort(pixels, {}, &std::pair<double, Rgb>::first);
    const auto at = [&](double fraction) {
        return pixels[std::min(pixels.size() - 1, static_cast<size_t>(fraction * pixels.size()))].second;
    };
    Ground result{at(0.5), at(0.1), at(0.9)};
    // A picture with strong edges behind the text: no one colour stands for it.
    result.busy = contrastRatio(result.darkest, result.lightest) >= leastContrast;
    return result;
}

struct Ink {
    size_t drawn = 0;
    Rgb core;                    ///< What stands out most from the ground.
    std::optional<Rgb> outline;  ///< What lies on the other side of the ground's brightness, where a glyph has an edge.
};

/// Where the text changed the frame, and the colours of what it drew there.
Ink inkOf(const Screenshot& shown, const Screenshot& ground, const Rect& box, Rgb under) {
    std::vector<std::pair<double, Rgb>> drawn;
    Pixels(shown, box).each([&](int x, int y, Rgb pixel) {
        const Rgb below = ground.at(x, y);
        const int apart =
            std::max({std::abs(pixel.r - below.r), std::abs(pixel.g - below.g), std::abs(pixel.b - below.b)});
        if (apart > drawnLevels) drawn.emplace_back(contrastRatio(pixel, under), pixel);
    });
    if (drawn.empty()) return {};
    std::ranges::sort(drawn, {}, &std::pair<double, Rgb>::first);
    // The tenth that stands out most is the body of the glyphs; their antialiased rims lie between.
    Ink ink{drawn.size(), drawn[drawn.size() * 9 / 10].second, std::nullopt};
    const bool lighter = luminance(ink.core) > luminance(under);
    for (auto at = drawn.rbegin(); at != drawn.rend(); ++at) {
        if ((luminance(at->second) > luminance(under)) != lighter && at->first >= leastContrast) {
            ink.outline = at->second;
            break;
        }
    }
    return ink;
}

struct TextColors {
    Rgb text;
    std::optional<Rgb> outline;
};

std::optional<TextColors> colorsOf(const Label& label, const Ink& ink, Rgb ground) {
    if (const auto* text = dynamic_cast<const TextLabel*>(&label)) {
        const TextStyle& style = text->style();
        TextColors colors{mix(text->color(), ground, text->opacity() / 255.0), std::nullopt};
        if (style.outline && style.outlineWidth >= 1) {
            colors.outline = style.outline;
        } else if (style.shadow && style.shadow->a >= 128 && style.shadowOffset.length() >= 1) {
            colors.outline = style.shadow->rgb();
        }
        return colors;
    }
    // A strip or bitmap font brings its colours, and any edge of its glyphs, in its picture.
    if (ink.drawn == 0) return std::nullopt;
    return TextColors{ink.core, ink.outline};
}

double legibilityAgainst(const TextColors& colors, Rgb ground) {
    double best = contrastRatio(colors.text, ground);
    if (colors.outline) {
        best = std::max(best,
                        std::min(contrastRatio(*colors.outline, ground), contrastRatio(colors.text, *colors.outline)));
    }
    return best;
}

struct ShownText {
    Label* label;
    Rect box;
};

std::optional<Rect> holderOf(const Label& label, const Node& root) {
    for (const Node* up = label.parent(); up && up != root.parent(); up = up->parent()) {
        if (const auto* button = dynamic_cast<const SkButton*>(up)) {
            if (auto face = faceOf(*button)) return face;
            continue;
        }
        if (dynamic_cast<const WindowFrame*>(up) || hasPicture(up)) {
            if (up->size().width > 0 && up->size().height > 0) return up->worldBounds();
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view nameOf(SightRule rule) {
    switch (rule) {
        case SightRule::contrast: return "contrast";
        case SightRule::onScreen: return "on screen";
        case SightRule::inHolder: return "inside its plate";
        case SightRule::overlap: return "overlap";
        case SightRule::covers: return "covers";
        case SightRule::straddles: return "straddles";
        case SightRule::covered: return "covered";
        case SightRule::wraps: return "wraps";
        case SightRule::reach: return "reach";
        case SightRule::touchArea: return "touch area";
    }
    return "?";
}

double SightFigure::limit() const {
    switch (rule) {
        case SightRule::contrast: return leastContrast;
        case SightRule::touchArea: return areaSlack;
        case SightRule::reach: return 1;
        case SightRule::wraps: return 0;
        case SightRule::straddles: return edgeSlack;
        default: return textSlack;
    }
}

bool SightFigure::failed() const {
    return margin() < 0;
}

double SightFigure::margin() const {
    switch (rule) {
        case SightRule::contrast: return figure / limit() - 1;
        case SightRule::reach: return figure >= 1 ? 1 : -1;
        default: return (limit() - figure) / (limit() + 1);
    }
}

std::string SightFigure::describe(std::string_view place) const {
    const std::string value =
        rule == SightRule::contrast ? fmt::format("{:.2f} : 1 (at least {:.0f} : 1)", figure, limit())
        : rule == SightRule::reach  ? std::string(figure >= 1 ? "reached" : "not reached")
        : rule == SightRule::wraps  ? fmt::format("{:.0f} lines", figure + 1)
                                    : fmt::format("{:.1f} points (at most {:.0f})", figure, limit());
    return fmt::format("{}: {} of {}: {}{}{}", place, nameOf(rule), subject, value, detail.empty() ? "" : "; ", detail);
}

double contrastRatio(Rgb first, Rgb second) {
    const double a = luminance(first), b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<SightFigure> measureSight(EngineTest& test, Node& root, const Screenshot& shown) {
    std::vector<SightFigure> figures;
    const Rect screen{{}, windowSize()};

    std::vector<ShownText> texts;
    for (Label* label : findAll<Label>(&root)) {
        const bool blank = label->text().find_first_not_of(" \n") == std::string::npos;
        if (blank || label->opacity() == 0 || label->size().width <= 0) continue;
        const Rect box = clipped(*label) ? shownPart(*label) : label->worldBounds();
        if (box.empty()) continue;
        texts.push_back({label, box});
    }

    // The ground: the same frame with every text hidden.
    for (const ShownText& text : texts) text.label->setVisible(false);
    const Screenshot ground = test.capture();
    for (const ShownText& text : texts) text.label->setVisible(true);

    // What each text is drawn on: the last picture before it that lies under its middle.
    const std::vector<Node*> drawn = shownNodes(stage().scene());
    const auto groundPicture = [&](const ShownText& text) {
        const auto at = std::ranges::find(drawn, text.label);
        for (auto before = std::make_reverse_iterator(at); before != drawn.rend(); ++before) {
            if (hasPicture(*before) && (*before)->worldBounds().contains(text.box.center())) return pictureOf(*before);
        }
        return std::string("the map");
    };

    std::vector<ShownText> seen;
    for (const ShownText& text : texts) {
        const Rect onScreen = text.box.intersection(screen);
        const std::string subject = shortText(text.label->text());
        const float off = overflowOf(text.box, screen);
        if (off > 0) figures.push_back({SightRule::onScreen, subject, off, where(text.box)});
        if (onScreen.empty()) continue;

        const Ground under = groundOf(ground, onScreen);
        const Ink ink = inkOf(shown, ground, onScreen, under.median);
        const auto colors = colorsOf(*text.label, ink, under.median);
        if (!colors) continue;
        const double against = legibilityAgainst(*colors, under.median);
        // Nothing of it reached the frame although it differs from its ground: something is drawn over it.
        if (ink.drawn * 50 < Pixels(shown, onScreen).count() && against >= 1.5) continue;
        seen.push_back(text);

        const double figure =
            under.busy ? std::max(legibilityAgainst(*colors, under.darkest), legibilityAgainst(*colors, under.lightest))
                       : against;
        const Rgb& text_ = colors->text;
        const Rgb& ground_ = under.busy ? under.darkest : under.median;
        figures.push_back({SightRule::contrast, subject, figure,
                           fmt::format("text {},{},{}{} on {},{},{}{} of {} {}", text_.r, text_.g, text_.b,
                                       colors->outline ? fmt::format(" outlined {},{},{}", colors->outline->r,
                                                                     colors->outline->g, colors->outline->b)
                                                       : "",
                                       ground_.r, ground_.g, ground_.b, under.busy ? " and lighter" : "",
                                       groundPicture(text), where(text.box))});

        if (const auto holder = holderOf(*text.label, root)) {
            if (const float out = overflowOf(text.box, *holder); out > 0) {
                figures.push_back(
                    {SightRule::inHolder, subject, out, fmt::format("{} in {}", where(text.box), where(*holder))});
            }
        }
    }

    for (size_t first = 0; first < seen.size(); ++first) {
        for (size_t second = first + 1; second < seen.size(); ++second) {
            const ShownText &a = seen[first], &b = seen[second];
            if (isAncestor(a.label, b.label) || isAncestor(b.label, a.label)) continue;
            if (const float overlap = overlapOf(a.box, b.box); overlap > 0) {
                figures.push_back({SightRule::overlap,
                                   shortText(a.label->text()) + " and " + shortText(b.label->text()), overlap,
                                   where(a.box) + " and " + where(b.box)});
            }
        }
    }

    // What each text and button is drawn over and under, by the order of drawing.
    std::map<const Node*, size_t> order;
    for (size_t at = 0; at < drawn.size(); ++at) order.emplace(drawn[at], at);
    const auto boxOfPicture = [](const Node& picture) {
        return clipped(picture) ? shownPart(picture) : picture.worldBounds();
    };
    const Rect wholeScreen{{}, windowSize()};
    // The plates of the screen measured: what lies beside it, the map and the HUD, is no plate of its texts.
    const auto isPlate = [&](const Node* node) {
        if (!hasPicture(node) || node->opacity() == 0 || !isAncestor(&root, node)) return false;
        // An effect's glow or spark shines through what stands on it: it has no edge that a text could cross.
        if (pictureOf(node).starts_with("effect_")) return false;
        const Rect box = node->worldBounds();
        // A ground of the whole screen has no edge that a text could cross.
        return !box.empty() && (box.size.width < wholeScreen.size.width || box.size.height < wholeScreen.size.height);
    };
    const auto lastOf = [&](Node* node) {
        size_t last = order.at(node);
        for (Node* part : shownNodes(node)) last = std::max(last, order.count(part) ? order.at(part) : last);
        return last;
    };
    // The plate that a text is written on: the last picture before it that holds it whole. What was drawn before that
    // plate lies hidden under it.
    const auto groundOf_ = [&](const ShownText& text) -> size_t {
        if (!order.count(text.label)) return 0;
        for (size_t at = order.at(text.label); at-- > 0;) {
            const Node* under = drawn[at];
            if (!isPlate(under)) continue;
            if (overflowOf(text.box, boxOfPicture(*under)) <= edgeSlack) return at;
        }
        return 0;
    };

    std::vector<Node*> boxes;
    for (Node* node : shownNodes(&root)) {
        if (dynamic_cast<CheckBox*>(node) || dynamic_cast<GoodsCell*>(node)) boxes.push_back(node);
    }
    for (const ShownText& text : seen) {
        const size_t ground = groundOf_(text);
        for (Node* box : boxes) {
            if (isAncestor(box, text.label) || (order.count(box) && lastOf(box) < ground)) continue;
            if (const float overlap = overlapOf(text.box, shownPart(*box)); overlap > 0) {
                figures.push_back(
                    {SightRule::covers, shortText(text.label->text()), overlap,
                     fmt::format("{} over the {} {}", where(text.box),
                                 dynamic_cast<CheckBox*>(box) ? "tick box" : "cell", where(box->worldBounds()))});
            }
        }
    }

    // A ledge that a row of buttons stands on, drawn over their feet: a thin strip as wide as the button or wider that
    // reaches only a few points into its foot or head, where a button's rim is, and leaves its face and caption clear.
    const auto ledgeUnder = [](const Rect& button, const Rect& cover) {
        const bool across = cover.size.width >= button.size.width;
        const bool foot = cover.bottom() < button.bottom() && cover.top() - button.bottom() <= strikeWidth;
        const bool head = cover.top() > button.top() && button.top() - cover.bottom() <= strikeWidth;
        return across && cover.size.height <= ledgeHeight && (foot || head);
    };
    const auto coverOf = [&](Node* node, const Rect& box, bool button) -> std::optional<SightFigure> {
        for (size_t at = lastOf(node) + 1; at < drawn.size(); ++at) {
            const Node* over = drawn[at];
            if (!isPlate(over) || isAncestor(over, node)) continue;
            const Rect cover = boxOfPicture(*over);
            // A line drawn through a text strikes it out, as an old price is.
            if (std::min(cover.size.width, cover.size.height) <= strikeWidth) continue;
            const float overlap = overlapOf(box, cover);
            if (overlap <= 0 || area(cover) > coverRatio * area(box) || cover.intersection(box) == box) continue;
            if (button && ledgeUnder(box, cover)) continue;
            return SightFigure{SightRule::covered,
                               {},
                               overlap,
                               fmt::format("{} under {} {}", where(box), pictureOf(over), where(cover))};
        }
        return std::nullopt;
    };
    for (const ShownText& text : seen) {
        if (!order.count(text.label)) continue;
        const size_t at = order.at(text.label);
        std::optional<SightFigure> across;
        for (size_t before = groundOf_(text); before < at; ++before) {
            const Node* under = drawn[before];
            if (!isPlate(under) || isAncestor(under, text.label) || badgeOn(*text.label, text.box, *under)) continue;
            const Rect plate = boxOfPicture(*under);
            const float figure = straddleOf(text.box, plate);
            if (figure > 0 && (!across || figure > across->figure)) {
                across = SightFigure{SightRule::straddles, shortText(text.label->text()), figure,
                                     fmt::format("{} across {} {}", where(text.box), pictureOf(under), where(plate))};
            }
        }
        if (across) figures.push_back(*across);
        if (auto cover = coverOf(text.label, text.box, false)) {
            cover->subject = shortText(text.label->text());
            figures.push_back(*cover);
        }
        // A plain text laid out in a box narrower than its one line.
        if (const auto* label = dynamic_cast<const TextLabel*>(text.label)) {
            TextStyle unwrapped = label->style();
            const float box = unwrapped.box.width;
            unwrapped.box = {};
            const bool ownBreak = label->text().find('\n') != std::string::npos;
            if (box > 0 && !ownBreak && characters(label->text()) <= oneLineText &&
                measureText(label->text(), unwrapped).width > box + 0.5f) {
                figures.push_back(
                    {SightRule::wraps, shortText(label->text()), 1, fmt::format("in a box {:.0f} wide", box)});
            }
        }
    }
    // Rich text lays each line of a run out as a label of its own.
    for (SkLabelExtHTML* rich : findAll<SkLabelExtHTML>(&root)) {
        if (rich->lineSizes().size() < 2) continue;
        std::vector<TextLabel*> pieces;
        for (TextLabel* piece : findAll<TextLabel>(rich)) {
            if (std::ranges::any_of(seen, [&](const ShownText& text) { return text.label == piece; }))
                pieces.push_back(piece);
        }
        if (pieces.empty()) continue;
        std::string whole;
        for (TextLabel* piece : pieces) whole += piece->text();
        const bool ownBreak = rich->getUrlString().find('\n') != std::string::npos;
        const std::string subject = shortText(whole);
        if (!ownBreak && characters(whole) <= oneLineText) {
            figures.push_back({SightRule::wraps, subject, static_cast<double>(rich->lineSizes().size() - 1),
                               where(rich->worldBounds())});
            continue;
        }
        for (size_t next = 1; next < pieces.size(); ++next) {
            const TextLabel &first = *pieces[next - 1], &second = *pieces[next];
            const bool newLine = second.worldBounds().top() <= first.worldBounds().bottom() + 0.5f;
            // A line that the wrap ended, not one that the text's own break did: it runs to within a glyph of the end.
            const float wrap = rich->style().wrap.width;
            const bool wrapped = wrap > 0 && first.worldBounds().right() >= rich->worldBounds().left() + wrap -
                                                                                static_cast<float>(rich->style().size);
            if (newLine && wrapped && !first.text().empty() && !second.text().empty() &&
                figureCharacter(first.text().back()) && figureCharacter(second.text().front())) {
                figures.push_back(
                    {SightRule::wraps, subject, 1,
                     fmt::format("a line ends in \"{}\" and the next begins \"{}\"",
                                 first.text().substr(first.text().size() - 1), second.text().substr(0, 1))});
            }
        }
    }

    bool pressed = false;
    for (SkButton* button : findAll<SkButton>(&root)) {
        if (button->disabled()) continue;
        const auto face = faceOf(*button);
        if (!face || face->empty()) continue;
        const Point middle = face->center();
        if (!screen.contains(middle) || button->clippedAt(middle)) continue;
        const std::string subject = buttonName(*button, *face);
        // An area without a picture of its own, as a title that folds, lies under what is drawn on it.
        const bool pictured =
            std::ranges::any_of(shownNodes(button), [](const Node* part) { return hasPicture(part); });
        if (auto cover = pictured ? coverOf(button, *face, true) : std::nullopt) {
            cover->subject = subject;
            figures.push_back(*cover);
        }

        const TouchDispatcher::Contact contact{probeFinger, middle};
        touchDispatcher().dispatch(TouchPhase::began, {&contact, 1});
        const auto claimants = touchDispatcher().claimants(probeFinger);
        touchDispatcher().dispatch(TouchPhase::cancelled, {&contact, 1});
        pressed = true;
        const bool reached = std::ranges::find(claimants, static_cast<const TouchHandler*>(button)) != claimants.end();
        figures.push_back({SightRule::reach, subject, reached ? 1.0 : 0.0,
                           reached             ? std::string()
                           : claimants.empty() ? std::string("nothing takes the tap")
                                               : "the tap goes to " + nameOfHandler(claimants.back())});

        Rect area = button->toWorldTransform().apply(button->rect());
        if (button->viewRect) area = area.intersection(*button->viewRect);
        const float shortfall = area.empty() ? std::max(face->size.width, face->size.height) : overflowOf(*face, area);
        if (shortfall > 0) {
            figures.push_back({SightRule::touchArea, subject, shortfall, "answers " + where(area)});
        }
    }
    // Every press counts towards a button's interval between presses.
    if (pressed) test.wait(0.4f);
    return figures;
}

std::vector<SightFigure> expectReadable(EngineTest& test, Node& root, std::string_view place, const Screenshot& shown,
                                        const std::function<bool(const SightFigure&)>& excused) {
    std::vector<SightFigure> figures = measureSight(test, root, shown);
    if (excused) std::erase_if(figures, excused);
    for (const SightFigure& figure : worst(figures)) fmt::print("  {}\n", figure.describe(place));
    for (const SightFigure& figure : failing(figures)) ADD_FAILURE() << figure.describe(place);
    return figures;
}

std::vector<SightFigure> failing(const std::vector<SightFigure>& figures) {
    std::vector<SightFigure> failed;
    std::ranges::copy_if(figures, std::back_inserter(failed), &SightFigure::failed);
    return failed;
}

std::vector<SightFigure> worst(std::vector<SightFigure> figures, size_t count) {
    std::erase_if(figures,
                  [](const SightFigure& figure) { return figure.rule == SightRule::reach && !figure.failed(); });
    std::ranges::stable_sort(figures, {}, &SightFigure::margin);
    if (figures.size() > count) figures.resize(count);
    return figures;
}

}  // namespace nimbo
