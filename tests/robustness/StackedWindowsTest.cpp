#include <limits>

#include <fmt/format.h>

#include "core/wire/BuffPacket.h"
#include "robustness/Player.h"
#include "support/game/HudTest.h"
#include "support/game/WindowRows.h"
#include "widgets/SkButton.h"
#include "windows/WindowFrame.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

/// The close button of a window itself, not of a frame that lies inside one of its tabs.
SkButton* closeButtonOf(WorldWindow& window) {
    for (WindowFrame* frame : findAll<WindowFrame>(&window)) {
        if (frame->closeButton() && frame->closeButton()->shown()) return frame->closeButton();
    }
    return nullptr;
}

/// The strongest priority at which the window or anything in it takes touches.
int strongestPriority(Node& window) {
    int strongest = std::numeric_limits<int>::max();
    for (Node* node : shownNodes(&window)) {
        if (node->listensForTouches()) strongest = std::min(strongest, node->touchRule().priority);
    }
    return strongest;
}

class StackedWindowsTest : public HudTest, public testing::WithParamInterface<WindowRow> {
protected:
    Weak<WorldWindow> open(const WindowRow& row) {
        Weak<WorldWindow> window = openRow(row);
        pushAll(row.samples);
        handOnForwarded(row, window);
        step();
        return window;
    }
};

/// Whatever the order in which two windows open, the one drawn on top answers its close button, and the other stays.
TEST_P(StackedWindowsTest, TheCloseButtonOfTheWindowOnTopClosesIt) {
    allowMissing();
    showHud({.mapType = 0});
    const WindowRow& top = GetParam();
    for (const WindowRow& other : windowRows()) {
        if (other.id == top.id) continue;
        for (const bool topFirst : {true, false}) {
            SCOPED_TRACE(fmt::format("window {} over window {}, opened {}", static_cast<int>(top.id),
                                     static_cast<int>(other.id), topFirst ? "first" : "second"));
            Weak<WorldWindow> upper = topFirst ? open(top) : Weak<WorldWindow>();
            Weak<WorldWindow> lower = open(other);
            if (!topFirst) upper = open(top);
            if (!upper || !lower) {
                clearWindows();
                step();
                continue;  // one of them closes the other as it opens
            }
            const auto& stacked = windowContainer()->children();
            const bool upperOnTop = std::ranges::find(stacked, upper.get()) > std::ranges::find(stacked, lower.get());
            SkButton* close = closeButtonOf(*upper);
            // A dialog that asks for its touches ahead of the windows is answered first wherever it is drawn.
            const bool lowerComesFirst = close && strongestPriority(*lower) < close->touchRule().priority;
            if (upperOnTop && close && !lowerComesFirst) {
                wait(0.4f);  // a button takes no second press within a third of a second
                tap(close);
                wait(1);  // some slide away first
                EXPECT_EQ(upper.get(), nullptr) << "the close button of the window on top took no tap";
                EXPECT_NE(lower.get(), nullptr) << "the window beneath went with it";
            }
            clearWindows();
            step();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindowOverEveryOther, StackedWindowsTest, testing::ValuesIn(windowRows()),
                         [](const testing::TestParamInfo<WindowRow>& info) {
                             return fmt::format("window{}", static_cast<int>(info.param.id));
                         });

}  // namespace
}  // namespace nimbo
