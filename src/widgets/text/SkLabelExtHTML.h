#pragma once

#include "engine/text/TextLabel.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/CStringHTML.h"

namespace nimbo {

class SkLabelExtHTML;

/// Told of touches on a label's runs; a link is followed in `skLabelExtHTMLTouchedEnded`. The run is a copy, so the
/// label may be rebuilt or removed from inside the call.
class SkLabelExtHTMLDelegate {
public:
    virtual void skLabelExtHTMLTouchedBegin(SkLabelExtHTML&, Node& /*runNode*/, const CStringHTML& /*run*/) {}
    virtual void skLabelExtHTMLTouchedMoved(SkLabelExtHTML&, Node& /*runNode*/, const CStringHTML& /*run*/) {}
    virtual void skLabelExtHTMLTouchedCanceled(SkLabelExtHTML&, Node& /*runNode*/, const CStringHTML& /*run*/) {}
    virtual void skLabelExtHTMLTouchedEnded(SkLabelExtHTML&, Node& /*runNode*/, const CStringHTML& /*run*/) {}
    /// The file of a picture; only `GlyphLabel` asks.
    virtual std::string skLabelExtHTMLCreateSpByName(std::string_view name) { return std::string(name); }

protected:
    ~SkLabelExtHTMLDelegate() = default;
};

struct RichTextStyle {
    int size = 12;
    Rgb color = color::white;  ///< Where the mark-up gives none, as is the outline.
    Rgb outline = noOutline;
    /// Unless it is (0, 0) lines wrap at its width, and the label is that wide. Its height is that of an empty label.
    Size wrap;
    /// Above 0, with a wrap: the lines past it are left out, and the last one kept ends in "…".
    int maxLines = 0;
    Align align = Align::left;
    int priority = priority::scene;
    bool swallows = false;
    SkLabelExtHTMLDelegate* delegate = nullptr;  ///< Must outlive the label's time on stage.
};

/// Shows mark-up as lines of text runs and pictures; anchored at its lower left corner and as large as its lines.
class SkLabelExtHTML : public Node {
public:
    static constexpr int containerTag = 9527;

    explicit SkLabelExtHTML(std::string_view markup, const RichTextStyle& style = {});

    /// Rebuilds the label; children that others added to it go too.
    void setString(std::string_view markup);
    const std::string& getUrlString() const { return markup_; }

    const RichTextStyle& style() const { return style_; }
    /// The look changes with the next `setString`, the touch rule at once.
    void setStyle(const RichTextStyle& style);
    void setStringColor(Rgb color) { style_.color = color; }
    void setStrokeColor(Rgb color) { style_.outline = color; }
    void setDelegate(SkLabelExtHTMLDelegate* delegate);

    /// Top line first.
    const std::vector<Size>& lineSizes() const { return lineSizes_; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    /// Touches count only inside this world rectangle. Lists and other clipping ancestors need none.
    std::optional<Rect> viewRect;

protected:
    struct Run {
        CStringHTML record;
        Weak<Node> node;
    };

    /// Lays out `pieces`, each of which starts a run of its own.
    void build(std::string markup, const std::vector<CStringHTML>& pieces);
    const std::vector<Run>& runs() const { return runs_; }
    /// Null when it cannot be had.
    virtual Node* makePicture(std::string_view name);

private:
    using Report = void (SkLabelExtHTMLDelegate::*)(SkLabelExtHTML&, Node&, const CStringHTML&);

    void updateTouchRule();
    std::optional<size_t> runAt(Point world) const;
    void report(Report event, size_t run);

    RichTextStyle style_;
    std::string markup_;
    std::vector<Run> runs_;
    std::vector<Size> lineSizes_;
    std::optional<size_t> touchedRun_;
};

/// `getRichLabel(text, {.size = 14, .color = color::yellow, .wrap = {180, 0}, .align = Align::center})`.
inline SkLabelExtHTML* getRichLabel(std::string_view markup, const RichTextStyle& style = {}) {
    return make<SkLabelExtHTML>(markup, style);
}

}  // namespace nimbo
