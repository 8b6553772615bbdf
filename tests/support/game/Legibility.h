#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "support/engine/EngineTest.h"

namespace nimbo {

/// What a player needs of a screen, each measured on the drawn frame.
enum class SightRule {
    contrast,   ///< A text stands 3 : 1 from its ground, or its outline does and it from the outline.
    onScreen,   ///< A text lies on the screen.
    inHolder,   ///< ... and inside the plate, frame or button that holds it.
    overlap,    ///< Two texts cover each other.
    covers,     ///< A text lies over a tick box or a cell that is not its own.
    straddles,  ///< A text lies across the edge of a plate, strip, cell or picture drawn under it.
    covered,    ///< A picture not much larger than a text or button is drawn over part of it: a bar, a tip, a badge.
    wraps,      ///< A short text without a break of its own runs over two lines, or a line breaks inside a figure.
    reach,      ///< A tap at the middle of a button's picture reaches that button.
    touchArea,  ///< A button answers on all of its picture.
};

std::string_view nameOf(SightRule rule);

/// One figure of one text or button.
struct SightFigure {
    SightRule rule;
    std::string subject;  ///< The text, quoted, or the button.
    double figure = 0;    ///< A ratio of luminances for contrast, else points; reach is 0 or 1.
    std::string detail;

    double limit() const;
    bool failed() const;
    /// Below 0 fails; the nearer 0, the nearer a miss.
    double margin() const;
    std::string describe(std::string_view place) const;
};

/// Measures every text and enabled button that `root` shows in `shown`, the frame just drawn: it draws one frame more
/// with the texts hidden to read their ground, and presses each button's middle once (and lets the press interval
/// pass after). Texts scrolled out of view, or hidden under something drawn over them, are left out.
std::vector<SightFigure> measureSight(EngineTest& test, Node& root, const Screenshot& shown);

/// The figures that fail, and the five worst of all, so that a near miss is seen.
std::vector<SightFigure> failing(const std::vector<SightFigure>& figures);
std::vector<SightFigure> worst(std::vector<SightFigure> figures, size_t count = 5);

double contrastRatio(Rgb first, Rgb second);

/// Measures `root` on `shown` and fails the test on each figure that fails and is not `excused`, naming the place, the
/// text or button and the figure; prints the five worst. Returns the figures that count.
std::vector<SightFigure> expectReadable(EngineTest& test, Node& root, std::string_view place, const Screenshot& shown,
                                        const std::function<bool(const SightFigure&)>& excused = {});

}  // namespace nimbo
