#include <gtest/gtest-spi.h>

#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

/// Takes every touch, wherever it lands, and counts the presses: the dispatcher itself tests no bounds.
class Pad : public Node {
public:
    int presses = 0;

    bool touchBegan(const Touch&) override {
        ++presses;
        return true;
    }
};

class HarnessTest : public EngineTest {
protected:
    Pad& padAt(Rect box) {
        auto* pad = make<Pad>();
        pad->setPosition(box.origin);
        pad->setSize(box.size);
        pad->listenForTouches({.swallows = false});
        scene().add(pad);
        return *pad;
    }
};

TEST_F(HarnessTest, ATouchOffTheScreenFailsAndReachesNothing) {
    Pad& pad = padAt({0, 0, 480, 320});
    struct Case {
        Point point;
        const char* report;
    };
    const Case cases[] = {
        {{-1, 100},
         "a touch at (-1.0, 100.0) lies off the screen, which shows (0, 0) to (480, 320) on 960 x 640 pixels"},
        {{481, 100}, "a touch at (481.0, 100.0) lies off the screen"},
        {{100, -0.5f}, "a touch at (100.0, -0.5) lies off the screen"},
        {{100, 330}, "a touch at (100.0, 330.0) lies off the screen"},
    };
    for (const Case& each : cases) {
        EXPECT_NONFATAL_FAILURE(tap(each.point), each.report);
        EXPECT_NONFATAL_FAILURE(drag(each.point, Point{240, 160}), each.report);
    }
    EXPECT_EQ(pad.presses, 0);

    // The edges are the screen's.
    for (const Point point : {Point{0, 0}, Point{480, 320}, Point{240, 160}}) tap(point);
    EXPECT_EQ(pad.presses, 3);
}

TEST_F(HarnessTest, ATouchOffTheScreenNamesWhatItAimedAtAndWhatLiesThere) {
    // A button half off the right edge, as a column slid away leaves it: the middle of its box lies off the screen.
    Pad& half = padAt({460, 100, 60, 40});
    EXPECT_NONFATAL_FAILURE(tap(&half), "it aims at Pad at (490, 120) in Scene; under it: Pad at (490, 120) in Scene");
    EXPECT_NONFATAL_FAILURE(tap(Point{600, 600}), "it aims at a point; under it: nothing shown");
    EXPECT_EQ(half.presses, 0);

    // What the screen shows of it takes a finger.
    const Spot shown = Spot::shownPartOf(&half);
    ASSERT_TRUE(shown.point);
    EXPECT_EQ(*shown.point, Point(470, 120));
    tap(shown);
    EXPECT_EQ(half.presses, 1);

    Pad& gone = padAt({500, 100, 60, 40});
    EXPECT_NONFATAL_FAILURE(std::ignore = Spot::shownPartOf(&gone), "the screen shows nothing of Pad at (530, 120)");
}

class WideHarnessTest : public HarnessTest {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = {1280, 720}; }
};

TEST_F(WideHarnessTest, TheScreenIsTheSurfaceWhereTheWindowCoversItAndIsCut) {
    // 480 x 320 points over 1280 x 720 pixels: the window is scaled to the width and its top and foot are cut.
    Pad& pad = padAt({0, 0, 480, 320});
    EXPECT_EQ(screenArea(), Rect(0, 25, 480, 270));
    EXPECT_NONFATAL_FAILURE(tap(Point{240, 10}), "on 1280 x 720 pixels");
    EXPECT_NONFATAL_FAILURE(tap(Point{240, 300}), "a touch at (240.0, 300.0) lies off the screen");
    EXPECT_EQ(pad.presses, 0);
    tap(Point{240, 26});
    EXPECT_EQ(pad.presses, 1);
}

}  // namespace
}  // namespace nimbo
