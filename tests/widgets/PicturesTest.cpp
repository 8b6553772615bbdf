/*
 * Checks how pictures, sheets, panels, effects and masked sprites are found, built and drawn.
 * Pictures are either installed or written to the writable directory as downloads, and sizes or
 * file names tell which one was used. Small textures of plain coloured blocks let the drawing
 * tests read single pixels or count quads instead of comparing whole images. Bad input must give a
 * null pointer or an empty drawing, and sprites built from textures must look the same after the
 * graphics context is lost.
 */
#include "engine/draw/Caches.h"
#include "engine/draw/Renderer.h"
#include "engine/services/Files.h"
#include "support/engine/EngineTest.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SpriteTools.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/GameExplainCase.h"
#include "widgets/text/SkLabelAtlasExt.h"
#include "widgets/text/TTCounterDown.h"

namespace nimbo {
namespace {

constexpr int spinner = 1050;  // Twelve frames.
constexpr Point middle{240, 160};

/// Blocks of 30 points in those colours, top row first.
TexturePtr blocks(int columns, std::vector<Rgba> colors) {
    // In pixels, two to a point.
    constexpr int side = 60;
    // The number of colours must be a multiple of the columns; an incomplete last row would be
    // left out.
    const int rows = static_cast<int>(colors.size()) / columns;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < rows * side; ++y) {
        for (int x = 0; x < columns * side; ++x) {
            // Whole division finds the block: with 3 columns, x 130 and y 70 give 70 / 60 * 3 +
            // 130 / 60 = 5, the last block of the second row.
            const Rgba color = colors[y / side * columns + x / side];
            pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
        }
    }
    return Texture::fromPixels(columns * side, rows * side, pixels);
}

class PicturesTest : public EngineTest {
protected:
    // Copies an installed file into the writable directory under another name. The installed file
    // must exist, since the text read from it is used unchecked.
    void download(std::string_view installed, std::string_view as) { writeFile(as, *files().readText(installed)); }
};

TEST_F(PicturesTest, ADownloadedPictureWinsUnlessItIsDamaged) {
    // One picture's content under another's name, so the size tells that the download was loaded
    // and not the installed file.
    download("npic/npic_1057@2x.png", "npic/npic_1145@2x.png");
    EXPECT_EQ(sizeOf(getSprite(npic(1145))), Size(55, 55));

    allowMissing("npic_1146");
    writeFile("npic/npic_1146@2x.png", "not a picture");
    // The damaged download is passed over and the installed picture is used.
    EXPECT_EQ(sizeOf(getSprite(npic(1146))), Size(58, 24));
}

TEST_F(PicturesTest, FindsFramesInInstalledAndDownloadedSheets) {
    EXPECT_EQ(sizeOf(getSkSpriteFromFrame("props/1@2x.png", "color")), Size(27, 27));
    // Without this the second lookup could be answered from the frames loaded by the first.
    frameCache().dropAll();
    EXPECT_EQ(sizeOf(getSkSprite("2@2x.png", "props/color@2x.plist")), Size(27, 27));
    frameCache().dropAll();

    // The sheet gets a new name but its picture keeps the old one, so the picture has to be found
    // by the name inside the sheet, in the sheet's own folder.
    download("props/color@2x.plist", "new/sheet@2x.plist");
    download("props/color@2x.png", "new/color@2x.png");
    const Sprite* sprite = getSkSprite("3@2x.png", "new/sheet@2x.plist");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture()->file(), writableDirectory() + "new/color@2x.png");
}

TEST_F(PicturesTest, RefusesADownloadedSheetThatIsDamagedOrPointsOutside) {
    writeFile("a.plist", "garbage");
    // Well formed, but its picture name climbs out of the sheet's folder. That is refused like
    // garbage, with a message of its own.
    writeFile("b.plist",
              "<plist><dict><key>metadata</key><dict><key>textureFileName</key><string>../x.png</string></dict></dict>"
              "</plist>");
    EXPECT_EQ(getSkSprite("frame", "a.plist"), nullptr);
    EXPECT_EQ(getSkSprite("frame", "b.plist"), nullptr);
    EXPECT_THAT(messageBoxes(), testing::ElementsAre("load plist error: a.plist", "load plist error: b.plist"));
}

TEST_F(PicturesTest, APanelRepeatsItsTilesAndCutsTheLast) {
    std::vector<Rgba> tiles;
    for (uint8_t tile = 1; tile <= 9; ++tile) tiles.push_back({static_cast<uint8_t>(tile * 20), 0, 0, 255});
    const TexturePtr texture = blocks(3, tiles);
    // A panel is never narrower than two corners and one whole middle tile: 30 + 30 + 30 = 90,
    // though 40 was asked.
    EXPECT_EQ(getSkScale9Tile(texture, {30, 30}, {40, 90})->size(), Size(90, 90));

    Node* panel = scene().add(getSkScale9Tile(texture, {30, 30}, {101, 130}));
    // The odd width 101 is rounded up to 102.
    EXPECT_EQ(panel->size(), Size(102, 130));
    int tile = 0;
    // Across, the 42 points between the corners take one whole tile and one cut to 12, which spans
    // x 60 to 72; so 68 is in the cut tile and 75 in the right corner. Rows run from the top, and
    // the red value numbers the tiles from 1 to 9.
    for (const int y : {105, 35, 25}) {
        for (const int x : {25, 68, 75}) EXPECT_EQ(pixelAt({x, y}).r, ++tile * 20) << x << ", " << y;
    }

    Renderer renderer;
    renderer.begin();
    panel->render(renderer, {});
    // Four columns (30, 30, 12, 30) by five rows (30, 30, 30, 10, 30).
    EXPECT_EQ(renderer.statistics().quads, 4u * 5u);
}

TEST_F(PicturesTest, APanelWhoseMiddleIsOpaqueHidesWhatLiesUnderIt) {
    const auto quadsDrawn = [&](uint8_t middleAlpha) {
        std::vector<Rgba> tiles(9, Rgba{90, 60, 30, 255});
        // The centre tile of the nine. Its alpha alone differs between the two runs.
        tiles[4] = premultiplied({120, 80, 40, middleAlpha});
        // A block of 30 points scaled to 9, small enough to lie wholly under one part of the
        // panel. The middle spans x 130 to 220 and y 80 to 170.
        const auto spot = [&](Point at) {
            scene()
                .add(Sprite::fromTexture(blocks(1, {Rgba{0, 0, 255, 255}})), {.at = at, .anchor = anchor::bottomLeft})
                ->setScale(0.3f);
        };
        spot({160, 110});  // Under the middle.
        spot({105, 55});   // Under a corner.
        scene().add(getSkScale9Tile(blocks(3, tiles), {30, 30}, {150, 150}), {.at = {100, 50}});
        Renderer renderer;
        renderer.begin();
        scene().render(renderer, {});
        const size_t quads = renderer.takeList().quads.size();
        // The next run must start from an empty scene, or its quads would add to these.
        scene().removeChildren();
        return quads;
    };
    EXPECT_EQ(quadsDrawn(255), 25u + 1u) << "five tiles by five, and the spot under the corner";
    // One alpha step below opaque would do as well: the middle no longer hides its spot, so both
    // spots are drawn.
    EXPECT_EQ(quadsDrawn(200), 25u + 2u);
}

TEST_F(PicturesTest, WhatIsMissingBuildsNothing) {
    // Without a name it covers every picture this test asks for in vain.
    allowMissing();
    EXPECT_EQ(makeNumberFrame(digitStrip(3), 5, 0), nullptr);
    EXPECT_EQ(makeNumberFrame("none", 5), nullptr);
    EXPECT_EQ(getSkSpriteFromFrame("no folder"), nullptr);
    EXPECT_EQ(GameEffectCache::playCartoon_UnRecycle(&scene(), 0), nullptr);
    EXPECT_EQ(GameEffectCache::playCartoon_Recycle(&scene(), 99999), nullptr);
    EXPECT_EQ(GameEffectCache::playCartoon_Recycle(nullptr, spinner), nullptr);
    EXPECT_EQ(GameEffectCache::playCartoon_Flower_Recycle(&scene(), 1, "none", 2), nullptr);
    EXPECT_EQ(SkLabelAtlasExt::create("12", "none.png", {10, 10}), nullptr);
    EXPECT_EQ(SkLabelAtlasExt::create("12", HD_PNG(digitStrip(3)), {0, 10}), nullptr);

    auto* explanation = scene().add(make<GameExplainCase>(priority::window));
    explanation->addToSecTextVtr({.text = "没有版面"});
    // No layout has this name, so makeFrameCell() adds no child even though a text was given.
    explanation->setSecTextRop("标题", "none");
    explanation->makeFrameCell();
    EXPECT_THAT(explanation->children(), testing::IsEmpty());
    auto* counter = scene().add(make<TTCounterDown>(123, nullptr, Size{14, 20}));
    // Must be harmless although the counter has no texture.
    counter->setNumber(4567);

    // Taken after the widgets above were added, so that the comparison concerns the two panels
    // below alone.
    const Screenshot blank = capture();
    // A panel without a texture keeps the size asked for, so a layout around it holds, but draws
    // nothing. The same goes for corners of zero size.
    EXPECT_EQ(scene().add(getSkScale9Tile("none", {100, 50}))->size(), Size(100, 50));
    scene().add(getSkScale9Tile(getTexture(npic(1054)), {0, 0}, {100, 50}));
    EXPECT_TRUE(capture() == blank);
}

TEST_F(PicturesTest, AnEffectLoopsOrPlaysOnce) {
    bool ended = false;
    const Sprite* loop = GameEffectCache::playCartoon_UnRecycle(&scene(), spinner, {.tag = 3});
    GameEffectCache::playCartoon_Recycle(&scene(), spinner, {.tag = 4, .at = {5, 5}}, [&] { ended = true; });
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->position(), middle);

    // Twelve frames of 0.1 s last 1.2 s. At 1.16 s the last frame shows; at 1.26 s the loop is
    // back at its first, and the effect played once has ended and left the scene.
    wait(1.16f);
    EXPECT_EQ(loop->frame().name, "effect_1050_11.png");
    EXPECT_TRUE(GameEffectCache::isCartoonPlaying(&scene(), 4));
    wait(0.1f);
    EXPECT_EQ(loop->frame().name, "effect_1050_00.png");
    EXPECT_FALSE(GameEffectCache::isCartoonPlaying(&scene(), 4));
    EXPECT_TRUE(ended);

    // With true as last argument the call reports that the effect was playing and also removes it,
    // so loop must not be used after this.
    EXPECT_TRUE(GameEffectCache::isCartoonPlaying(&scene(), 3, true));
    EXPECT_FALSE(scene().child(3));
}

TEST_F(PicturesTest, TheCoinHopsAndTheFlowerFadesThenBothGo) {
    // Weak references, because both sprites remove themselves and the test must see them gone
    // without keeping them alive.
    const Weak coin = GameEffectCache::playCartoon_Coin_Recycle(&scene(), 1, "pic/goldCoins", {0, 50}, 2);
    const Weak flower = GameEffectCache::playCartoon_Flower_Recycle(&scene(), 2, "pic/goldCoins", 2);
    EXPECT_EQ(flower->opacity(), 0);
    wait(0.75f);
    // By then the coin is 8 points above its start at y 50.
    EXPECT_NEAR(coin->position().y, 58, 0.01);
    EXPECT_EQ(flower->opacity(), 255);
    wait(1.4f);
    EXPECT_FALSE(coin || flower);
}

TEST_F(PicturesTest, AGreySpriteIgnoresItsTintAndOutlivesTheContext) {
    auto* grey = scene().add(make<BYGraySprite>(SpriteFrame::whole(blocks(1, {{200, 100, 50, 255}}))), {.at = middle});
    grey->setColor(color::red);
    // Neither the tint nor the opacity has an effect: even at zero the sprite is drawn in full.
    grey->setOpacity(0);
    // The usual luma weights give 0.299 x 200 + 0.587 x 100 + 0.114 x 50 = 124.2.
    EXPECT_EQ(pixelAt(middle), (Rgb{124, 124, 124}));
    loseContext();
    EXPECT_EQ(pixelAt(middle), (Rgb{124, 124, 124}));
}

TEST_F(PicturesTest, AMaskCutsByItsAlpha) {
    const TexturePtr picture = blocks(2, {withAlpha(color::yellow), withAlpha(color::yellow)});
    // Opaque on the left half and clear on the right. Its blue must not show up anywhere.
    Sprite* mask = Sprite::fromTexture(blocks(2, {withAlpha(color::blue), {}}));
    scene().add(make<ColorLayer>(withAlpha(color::red)));

    // The sprite passed in shows just a 5 by 5 corner, yet the result is seen 20 points from its
    // centre: the whole texture is used. Tinting yellow with green leaves green.
    auto* shaded = scene().add(SkMaskSprite::create(Sprite::fromTexture(picture, {0, 0, 5, 5}), mask), {.at = middle});
    shaded->setColor(color::green);
    // Here the mask comes first and the picture second, the other way round than in create().
    scene().add(createMaskSkSprite(mask, Sprite::fromTexture(picture)), {.at = {240, 60}});

    // The second pass runs after the context was lost, so the masked sprites must have been
    // restored by then.
    for (int context = 0; context < 2; ++context, loseContext()) {
        EXPECT_EQ(pixelAt({220, 160}), color::green);
        EXPECT_EQ(pixelAt({260, 160}), color::red);
        EXPECT_EQ(pixelAt({220, 60}), color::yellow);
        EXPECT_EQ(pixelAt({260, 60}), color::red);
    }
}

TEST_F(PicturesTest, AHeadIsItsLayersFlattened) {
    // All layers start at the left edge and differ in width. The first one given lies on top, so
    // the narrow red covers the green, which covers the blue.
    const auto layer = [](Rgb color, int width) { return make<ColorLayer>(withAlpha(color), Size{width, 30}); };
    scene().add(createHeadSkSprite({30, 30}, layer(color::red, 10), layer(color::green, 20), layer(color::blue, 30)),
                {.anchor = anchor::bottomLeft});
    step();
    EXPECT_THAT((std::array{pixelAt({5, 9}), pixelAt({15, 9}), pixelAt({25, 9})}),
                testing::ElementsAre(color::red, color::green, color::blue));
}

}  // namespace
}  // namespace nimbo
