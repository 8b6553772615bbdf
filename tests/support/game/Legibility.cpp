#include "support/game/Legibility.h"

#include <algorithm>
#include <cmath>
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
#include "windows/CheckBox.h"
#include "windows/GoodsCell.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr double leastContrast = 3;
constexpr double textSlack = 1;  // points that a text may stand over its holder's edge or another text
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

    std::vector<Node*> boxes;
    for (Node* node : shownNodes(&root)) {
        if (dynamic_cast<CheckBox*>(node) || dynamic_cast<GoodsCell*>(node)) boxes.push_back(node);
    }
    for (const ShownText& text : seen) {
        for (Node* box : boxes) {
            if (isAncestor(box, text.label)) continue;
            if (const float overlap = overlapOf(text.box, shownPart(*box)); overlap > 0) {
                figures.push_back(
                    {SightRule::covers, shortText(text.label->text()), overlap,
                     fmt::format("{} over the {} {}", where(text.box),
                                 dynamic_cast<CheckBox*>(box) ? "tick box" : "cell", where(box->worldBounds()))});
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
