#include "engine/draw/DrawTest.h"
#include "engine/draw/Hidden.h"
#include "engine/scene/Layer.h"

namespace nimbo {
namespace {

class Hidden : public DrawTest {
protected:
    /// The frame as it goes to the GPU.
    DrawList recorded() {
        Renderer renderer;
        renderer.begin();
        scene().render(renderer, {});
        return renderer.takeList();
    }

    /// A ground of letters across the screen, and small pictures on it, one under where the cover goes.
    void showGround() {
        show(Sprite::fromTexture(pictureOf({"RGBY", "YBGR", "GRYB"})))->setScale(12, 8);
        show(Sprite::fromTexture(pictureOf({"W"})), {200, 130});
        show(Sprite::fromTexture(pictureOf({"B"})), {20, 20});
    }
};

TEST_F(Hidden, WhatAnOpaqueLayerCoversIsNotDrawnAndTheScreenStaysTheSame) {
    const auto build = [&](bool layer) {
        showGround();
        // The same white cover drawn from a picture says nothing of what it hides.
        if (layer) {
            show(make<ColorLayer>(withAlpha(color::white), Size{100, 80}), {150, 100});
        } else {
            show(Sprite::fromTexture(pictureOf({"WW", "WW"})), {150, 100})->setScale(5, 4);
        }
        // A translucent picture over the cover is drawn.
        show(Sprite::fromTexture(pictureOf({"R"})), {180, 130})->setOpacity(128);
    };
    build(false);
    const Screenshot drawnWhole = capture();
    EXPECT_EQ(recorded().quads.size(), 5u);

    restart();
    build(true);
    // The ground in the four parts around the cover, the blue picture beside it, the cover and the red over it: the
    // white picture under the cover is left out.
    EXPECT_EQ(recorded().quads.size(), 7u);
    EXPECT_TRUE(capture() == drawnWhole);
}

TEST_F(Hidden, ATranslucentCoverHidesNothing) {
    showGround();
    auto* cover = show(make<ColorLayer>(withAlpha(color::white, 254), Size{100, 80}), {150, 100});
    EXPECT_EQ(recorded().quads.size(), 4u) << "the ground, two pictures and the cover";
    cover->setOpacity(255);
    EXPECT_EQ(recorded().quads.size(), 6u) << "the ground in four parts, the blue picture and the cover";
}

}  // namespace
}  // namespace nimbo
