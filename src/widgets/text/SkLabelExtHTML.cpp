#include "widgets/text/SkLabelExtHTML.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include "core/util/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Layer.h"
#include "engine/services/Files.h"
#include "engine/text/Lines.h"
#include "widgets/Pictures.h"

namespace nimbo {
namespace {

constexpr float underlineHeight = 2;
constexpr std::string_view ellipsis = "…";

/// Marks that stand beside a word rather than for one: ASCII punctuation, CJK and full-width marks, quotes.
bool isPunctuation(char32_t c) {
    const bool ascii = c < 0x80 && c > 0x20 && !(c >= '0' && c <= '9') && !((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    return ascii || c == 0x20 || (c >= 0x2010 && c <= 0x2027) || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
           (c >= 0xFF5B && c <= 0xFF65);
}

/// A particle that ends a question or an exclamation, and belongs to the word before it.
bool closesASentence(char32_t c) {
    return c == U'吗' || c == U'呢' || c == U'吧' || c == U'啊' || c == U'呀';
}

/// The text without its last character.
std::string_view withoutLastCharacter(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
    return text.substr(0, end > 0 ? end - 1 : 0);
}

/// Where a clause ends, and a line breaks best: "，" "。" "；" "！" "？" "、", and a space between names, as in a
/// quest's line "清剿史莱姆 击败史莱姆 0/3", whose monster's or place's name keeps whole.
constexpr std::array<std::string_view, 7> clauseEnds{"，", "。", "；", "！", "？", "、", " "};

/// Where in `run` the clause that `run` ends on begins, when it began on this line: breaking there keeps a word such
/// as "金币" from being cut in two. None when the clause began on a line above or the run is one clause.
std::optional<size_t> lastClauseStart(std::string_view run) {
    std::optional<size_t> start;
    for (const std::string_view mark : clauseEnds) {
        const size_t at = run.rfind(mark);
        if (at != std::string_view::npos && at + mark.size() < run.size() && (!start || at + mark.size() > *start)) {
            start = at + mark.size();
        }
    }
    return start;
}

/// A letter, digit or sign of a figure, which keeps to the line of its word: "LV", "120%", "+5", "1.3".
bool inWord(char32_t character) {
    return character < 0x80 && (std::isalnum(static_cast<int>(character)) || character == '%' || character == '.' ||
                                character == '+' || character == '-' || character == '/');
}

/// Breaks pieces into runs and lines. A run never spans two pieces or two lines; lines break at any character.
class Typesetter {
public:
    struct Piece {
        CStringHTML record;
        Node* node;
    };
    using Line = std::vector<Piece>;

    explicit Typesetter(const RichTextStyle& style) : style_(style), wraps_(style.wrap != Size{}) {}

    void addPicture(const CStringHTML& record, Node* picture) {
        if (!picture) return;
        if (overflows(picture->width())) {
            lines_.emplace_back();
            wrappedLast_ = true;
        }
        lines_.back().push_back({record, picture});
    }

    void addText(const CStringHTML& record) {
        const TextStyle look = lookOf(record);
        if (look.size > maxFontSize) return;

        std::string run;
        const auto closeRun = [&] {
            if (run.empty()) return;
            Piece& piece = lines_.back().emplace_back(record, make<TextLabel>(run, look));
            piece.record.text = std::exchange(run, {});
        };
        for (std::string_view rest = record.text; !rest.empty();) {
            const std::string_view character = markup::firstCharacter(rest);
            rest.remove_prefix(character.size());

            const bool newline = character.front() == '\n';
            if (newline || (wraps_ && overflows(measureText(character, look).width))) {
                // A closing mark starts no line: the character before it goes down with it. A figure or a Latin
                // word ("120%") goes down whole, unless it fills the line alone, when it breaks at any letter.
                std::string carried;
                const size_t keep = withoutLastCharacter(run).size();
                if (!newline && !run.empty() && (keep > 0 || !lines_.back().empty())) {
                    const std::string_view before = std::string_view(run).substr(keep);
                    const char32_t last = utf8::decode(before).front(), next = utf8::decode(character).front();
                    size_t from = run.size();
                    if (inWord(last) && inWord(static_cast<char32_t>(next))) {
                        while (from > 0 && inWord(static_cast<unsigned char>(run[from - 1]))) --from;
                    } else if (!mayBreakBetween(last, next) && !(last < 0x80 && next < 0x80)) {
                        from = keep;
                    }
                    // Inside a clause that began on this line, the line breaks where the clause began instead, as
                    // long as what goes down with it takes no more than half a line.
                    if (from == run.size()) {
                        const auto clause = lastClauseStart(run);
                        if (clause && measureText(run.substr(*clause), look).width <= style_.wrap.width / 2) {
                            from = *clause;
                        }
                    }
                    if (from < run.size() && (from > 0 || !lines_.back().empty())) {
                        carried = run.substr(from);
                        run.resize(from);
                        x_ += measureText(carried, look).width;
                    }
                }
                closeRun();
                lines_.emplace_back();
                wrappedLast_ = !newline;
                run = std::move(carried);
            }
            if (newline) {
                x_ = 0;
            } else {
                run += character;
            }
        }
        closeRun();
    }

    std::vector<Line>& lines() { return lines_; }

    /// A text that wrapped ends with two characters at least on its last line, closing marks and the particles that
    /// close a sentence ("吗", "呢") aside: one character alone there reads as if it were left over, and "会吗？" as
    /// the end of a word cut in two ("公会"). The characters before go down with it.
    void keepNoCharacterAlone() {
        if (!wraps_ || !wrappedLast_ || lines_.size() < 2) return;
        while (moveOneDown()) {
        }
    }

    /// Moves the last character of the line above down to the last line while that one counts fewer than two.
    bool moveOneDown() {
        Line& last = lines_.back();
        Line& before = lines_[lines_.size() - 2];
        const auto counted = [](const Line& line) {
            size_t count = 0;
            for (const Piece& piece : line) {
                if (piece.record.isPicture) return size_t{2};
                for (const char32_t character : utf8::decode(piece.record.text)) {
                    if (!isPunctuation(character) && !closesASentence(character)) ++count;
                }
            }
            return count;
        };
        // The line above keeps two at least.
        if (last.empty() || counted(last) >= 2 || counted(before) < 3 || before.back().record.isPicture) return false;
        Piece& tail = before.back();
        const size_t keep = withoutLastCharacter(tail.record.text).size();
        if (keep == 0 && before.size() == 1) return false;
        std::string moved = tail.record.text.substr(keep);
        CStringHTML record = tail.record;
        tail.record.text.resize(keep);
        if (keep == 0) {
            before.pop_back();
        } else {
            tail.node = make<TextLabel>(tail.record.text, lookOf(tail.record));
        }
        // A piece of one segment stays one run.
        Piece& first = last.front();
        if (first.record.segment == record.segment) {
            first.record.text = moved + first.record.text;
            first.node = make<TextLabel>(first.record.text, lookOf(first.record));
            return true;
        }
        record.text = std::move(moved);
        Node* node = make<TextLabel>(record.text, lookOf(record));
        last.insert(last.begin(), Piece{std::move(record), node});
        return true;
    }

    /// Leaves out the lines past `count`, and ends the last one kept with an ellipsis in the look of the text before
    /// it, shortening that line to make room.
    void cutAfter(size_t count) {
        if (!wraps_ || count == 0 || lines_.size() <= count) return;
        lines_.resize(count);
        Line& last = lines_.back();
        const auto makeEllipsis = [this, &last] {
            const auto text = std::ranges::find_if(last.rbegin(), last.rend(),
                                                   [](const Piece& piece) { return !piece.record.isPicture; });
            CStringHTML record = text != last.rend() ? text->record : CStringHTML{.color = style_.color};
            record.text = ellipsis;
            record.underline = false;
            Node* node = make<TextLabel>(ellipsis, lookOf(record));
            return Piece{std::move(record), node};
        };
        const auto width = [&last] {
            float sum = 0;
            for (const Piece& piece : last) sum += piece.node->width();
            return sum;
        };
        Piece dots = makeEllipsis();
        while (!last.empty() && width() + dots.node->width() > style_.wrap.width) {
            Piece& piece = last.back();
            const size_t shorter = withoutLastCharacter(piece.record.text).size();
            if (piece.record.isPicture || shorter == 0) {
                last.pop_back();
            } else {
                piece.record.text.resize(shorter);
                piece.node = make<TextLabel>(piece.record.text, lookOf(piece.record));
            }
            dots = makeEllipsis();
        }
        last.push_back(std::move(dots));
    }

    /// A line without runs is as large as the one before it.
    std::vector<Size> lineSizes() const {
        std::vector<Size> sizes;
        Size size;
        for (const Line& line : lines_) {
            if (!line.empty()) size = {};
            for (const Piece& piece : line) {
                size = {size.width + piece.node->width(), std::max(size.height, piece.node->height())};
            }
            sizes.push_back(size);
        }
        return sizes;
    }

    Size sizeAround(const std::vector<Size>& lineSizes) const {
        if (lines_.size() == 1 && lines_.front().empty()) return style_.wrap;
        Size size;
        for (const Size line : lineSizes) size = {std::max(size.width, line.width), size.height + line.height};
        return {wraps_ ? style_.wrap.width : size.width, size.height};
    }

private:
    /// Moves on by that width; true when it had to go to the start of a new line for it.
    bool overflows(float width) {
        x_ += width;
        if (!wraps_ || x_ <= style_.wrap.width) return false;
        x_ = width;
        return true;
    }

    TextStyle lookOf(const CStringHTML& record) const {
        TextStyle look{.size = static_cast<float>(record.fontSize > 0 ? record.fontSize : style_.size),
                       .color = record.color};
        if (const Rgb outline = record.strokeColor != noOutline ? record.strokeColor : style_.outline;
            outline != noOutline) {
            look.outline = outline;
        }
        if (record.shadow > 0) {
            look.shadow = withAlpha(color::black);
            look.shadowOffset = {record.shadow, record.shadow};
        }
        if (staysInside(record.fontName)) look.font = record.fontName;
        return look;
    }

    const RichTextStyle& style_;
    const bool wraps_;
    std::vector<Line> lines_{1};
    float x_ = 0;
    bool wrappedLast_ = false;  ///< The last line began where the one before it ran out of room.
};

float indent(Align align, float spare) {
    return align == Align::left ? 0 : align == Align::center ? spare / 2 : spare;
}

}  // namespace

SkLabelExtHTML::SkLabelExtHTML(std::string_view markup, const RichTextStyle& style) {
    setStyle(style);
    setString(markup);
}

void SkLabelExtHTML::setStyle(const RichTextStyle& style) {
    style_ = style;
    updateTouchRule();
}

void SkLabelExtHTML::setDelegate(SkLabelExtHTMLDelegate* delegate) {
    style_.delegate = delegate;
    updateTouchRule();
}

void SkLabelExtHTML::updateTouchRule() {
    // Most labels are only read; a claim that nobody hears of and that hides nothing is not worth a handler.
    if (style_.delegate || style_.swallows) {
        listenForTouches({.priority = style_.priority, .swallows = style_.swallows});
    } else if (listensForTouches()) {
        ignoreTouches();
    }
}

void SkLabelExtHTML::setString(std::string_view markup) {
    std::string text(markup);
    Trim_line_feed(text);
    int counter = 0;
    const std::vector<CStringHTML> segments = markup::readSegments(text, counter, style_.color);
    build(std::move(text), segments);
}

Node* SkLabelExtHTML::makePicture(std::string_view name) {
    return getSprite(name);
}

void SkLabelExtHTML::build(std::string markup, const std::vector<CStringHTML>& pieces) {
    markup_ = std::move(markup);
    runs_.clear();
    touchedRun_.reset();
    removeChildren();

    Typesetter typesetter(style_);
    for (const CStringHTML& piece : pieces) {
        if (piece.isPicture) {
            typesetter.addPicture(piece, makePicture(piece.text));
        } else {
            typesetter.addText(piece);
        }
    }
    typesetter.keepNoCharacterAlone();
    if (style_.maxLines > 0) typesetter.cutAfter(static_cast<size_t>(style_.maxLines));
    lineSizes_ = typesetter.lineSizes();
    setSize(typesetter.sizeAround(lineSizes_));

    Node* container = add(make<Node>(), {.z = containerTag, .tag = containerTag});
    container->setSize(size());
    float bottom = height();
    for (size_t line = 0; line < lineSizes_.size(); ++line) {
        bottom -= lineSizes_[line].height;
        float x = indent(style_.align, width() - lineSizes_[line].width);
        for (auto& [record, node] : typesetter.lines()[line]) {
            const int index = static_cast<int>(runs_.size());
            container->add(node, {.at = Point{x, bottom} + node->size().center(), .z = index, .tag = index});
            x += node->width();
            if (record.underline) {
                node->add(make<ColorLayer>(withAlpha(record.color), Size{node->width(), underlineHeight}));
            }
            record.segment = 0;
            runs_.push_back({std::move(record), node});
        }
    }
}

std::optional<size_t> SkLabelExtHTML::runAt(Point world) const {
    const Point local = toLocal(world);
    for (size_t run = 0; run < runs_.size(); ++run) {
        if (runs_[run].node && runs_[run].node->bounds().contains(local)) return run;
    }
    return std::nullopt;
}

void SkLabelExtHTML::report(Report event, size_t run) {
    const Run copy = runs_[run];
    if (style_.delegate && copy.node) (style_.delegate->*event)(*this, *copy.node, copy.record);
}

bool SkLabelExtHTML::touchBegan(const Touch& touch) {
    const Point at = touch.location;
    const bool reachable =
        shown() && Rect({}, size()).contains(toLocal(at)) && (!viewRect || viewRect->contains(at)) && !clippedAt(at);
    touchedRun_ = reachable ? runAt(at) : std::nullopt;
    if (!touchedRun_) return false;
    report(&SkLabelExtHTMLDelegate::skLabelExtHTMLTouchedBegin, *touchedRun_);
    return true;
}

void SkLabelExtHTML::touchMoved(const Touch& touch) {
    touchedRun_ = runAt(touch.location);
    if (touchedRun_) report(&SkLabelExtHTMLDelegate::skLabelExtHTMLTouchedMoved, *touchedRun_);
}

void SkLabelExtHTML::touchEnded(const Touch& touch) {
    const auto touched = std::exchange(touchedRun_, std::nullopt);
    if (touched && touched == runAt(touch.location))
        report(&SkLabelExtHTMLDelegate::skLabelExtHTMLTouchedEnded, *touched);
}

void SkLabelExtHTML::touchCancelled(const Touch& touch) {
    const auto touched = std::exchange(touchedRun_, std::nullopt);
    if (touched && runAt(touch.location)) report(&SkLabelExtHTMLDelegate::skLabelExtHTMLTouchedCanceled, *touched);
}

}  // namespace nimbo
