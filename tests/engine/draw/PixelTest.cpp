/*
 * Draws small scenes and reads the screen back, so that order, blending, clipping, stencils,
 * shaders and batching are judged by their pixels. A test puts nodes into the scene with show, and
 * expectScreen then compares the result with a grid of colour letters: one letter for ten points,
 * a dot for black, the last string for the bottom row. Textures from pictureOf use the same
 * letters at the same scale. Nodes shown earlier lie below later ones and stay until they are
 * detached or removed, so the order of the show calls matters.
 */
#include "engine/draw/Canvas.h"
#include "engine/draw/Clipping.h"
#include "engine/draw/DrawTest.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/ProgressSprite.h"
#include "engine/draw/Shapes.h"
#include "engine/text/TextLabel.h"

namespace nimbo {
namespace {

using Pixels = DrawTest;

constexpr const char* swapRedAndBlue =
    "void main() { gl_FragColor = texture2D(picture, uv).bgra * texture2D(secondPicture, uv).a; }";

MATCHER_P(IsAbout, wanted, "") {
    return std::abs(arg.r - wanted.r) <= 2 && std::abs(arg.g - wanted.g) <= 2 && std::abs(arg.b - wanted.b) <= 2;
}

TEST_F(Pixels, ChildrenAreDrawnByZWithNegativeOnesBehindTheParent) {
    auto* parent = show(block(color::white, {40, 10}));
    parent->add(block(color::red, {10, 10}), {.z = 2});
    parent->add(block(color::green, {30, 10}), {.z = 1});
    // Blue and green share a z, so the one added later lies on top: blue takes 10 to 20 and green
    // is left with 20 to 30.
    parent->add(block(color::blue, {20, 10}), {.z = 1});
    parent->add(block(color::yellow, {50, 10}), {.z = -1});
    expectScreen({"RBGWY."});
}

TEST_F(Pixels, OpacityTintAndBlendMixWithWhatIsBelow) {
    show(block({0, 0, 200}));
    auto* sprite = show(Sprite::fromTexture(pictureOf({"Y"})));
    sprite->add(block(color::green, {10, 10}), {.at = {10, 0}});
    sprite->setOpacity(128);
    EXPECT_THAT(pixelAt({5, 5}), IsAbout(Rgb{128, 128, 100}));
    sprite->setColor(color::red);
    EXPECT_THAT(pixelAt({5, 5}), IsAbout(Rgb{128, 0, 100}));
    sprite->setBlend(additiveBlend);
    // Additive blending does not dim what lies below, so blue stays at 200; before, it fell to 200
    // * (1 - 128/255), about 100.
    EXPECT_THAT(pixelAt({5, 5}), IsAbout(Rgb{128, 0, 200}));
    // The child stays pure green: its parent's opacity, tint and blend do not reach it.
    EXPECT_EQ(pixelAt({15, 5}), color::green);
}

TEST_F(Pixels, ARotatedTrimmedFrameStandsUprightAndFlipsWithinItsFullSize) {
    // The area gives the upright size, 30 by 20, but the rotated frame takes 20 by 30 in the
    // texture: the letters BR, YG and WR. Set upright, their right column becomes the top row RGR.
    // The offset counts from the centred place, so (40 - 30) / 2 + 5 leaves 10 points free on the
    // left and (30 - 20) / 2 + 5 leaves 10 below.
    auto* sprite = show(make<Sprite>(SpriteFrame{.texture = pictureOf({"WWW", "WBR", "WYG", "WWR"}),
                                                 .area = {10, 10, 30, 20},
                                                 .offset = {5, 5},
                                                 .fullSize = {40, 30},
                                                 .rotated = true}));
    expectScreen({".RGR", ".BYW", "...."});
    sprite->setFlippedX(true);
    expectScreen({"RGR.", "WYB.", "...."});
    sprite->setFlippedY(true);
    expectScreen({"....", "WYB.", "RGR."});
}

TEST_F(Pixels, ClipsNestAndEndWithTheirSubtree) {
    auto* outer = show(make<ClipBox>(Size{30, 30}), {10, 0});
    auto* inner = outer->add(make<ClipBox>(Size{50, 10}), {.at = {10, 10}});
    inner->add(block(color::red), {.at = {-100, -100}});
    // This box covers -10 to 0 on the screen, wholly outside the outer one. The empty intersection
    // must hide yellow, not lift the clip.
    outer->add(make<ClipBox>(Size{10, 10}), {.at = {-20, 0}})->add(block(color::yellow));
    outer->add(block(color::green, {100, 10}), {.at = {-50, 0}});
    outer->add(block(color::blue), {.at = {-100, -100}, .z = -1});
    show(block(color::white, {10, 10}), {40, 30});
    expectScreen({"....W", ".BBB.", ".BRR.", ".GGG."});
}

TEST_F(Pixels, StencilsNestAndLeaveNothingBehind) {
    auto* kept = show(make<Stencil>(Sprite::fromTexture(pictureOf({"WWW.", "WW.W"})), Stencil::keep));
    kept->shape()->setAnchor(anchor::bottomLeft);
    kept->add(block(color::blue));
    kept->add(make<Stencil>(block(color::white, {10, 50}), Stencil::hole))->add(block(color::red));
    // Drawn after the nested stencil has ended, green must obey the outer shape alone. It spans 20
    // to 120, but that shape is empty from 20 to 30 in the bottom row, so only the fourth cell
    // turns green.
    kept->add(block(color::green, {100, 10}), {.at = {20, 0}});
    show(make<Stencil>(block(color::white, {40, 20}), Stencil::hole))->add(block(color::yellow));
    expectScreen({"YYYYY", "BRR.Y", "BR.GY"});
}

TEST_F(Pixels, ANineSliceKeepsItsCornersUntilThereIsNoRoom) {
    const SpriteFrame frame = SpriteFrame::whole(pictureOf({"RGB", "YWY", "BGR"}));
    auto* slice = show(make<NineSlice>(frame));
    slice->setSize({60, 40});
    expectScreen({"RGGGGB.", "YWWWWY.", "YWWWWY.", "BGGGGR."});
    slice->setSize({400, 40});
    EXPECT_EQ(pixelAt({11, 20}), color::white) << "the edge is smeared into the middle";
    slice->setSize({1, 30});
    // At two pixels to a point these four columns are one pixel each: the corners shrink to half a
    // point apiece and no middle is left.
    EXPECT_EQ(lettersIn({0, 0, 2, 30}, 4, 3), (std::vector<std::string>{"RB..", "YY..", "BR.."}));

    slice->detach();
    // The rectangle names the part that stretches, counted from the picture's top left. That
    // leaves no border on the left and top and 20 points on the right and bottom, so red grows to
    // 50 - 20 by 40 - 20.
    show(make<NineSlice>(frame, Rect{0, 0, 10, 10}))->setSize({50, 40});
    expectScreen({"RRRGB", "RRRGB", "YYYWY", "BBBGR"});
}

TEST_F(Pixels, ProgressShowsItsShareUnstretched) {
    // Turning fills start at twelve o'clock. 70 percent is 252 degrees, past the cell middles at
    // 45, 135 and 225 but short of red's at 315; 10 percent is 36 degrees and reaches none. Above
    // 100 counts as full, NAN as empty.
    const std::vector<std::tuple<Fill, float, std::vector<std::string>>> cases = {
        {Fill::fromLeft, 50, {"R.", "B."}},         {Fill::fromRight, 50, {".G", ".Y"}},
        {Fill::fromBottom, 50, {"..", "BY"}},       {Fill::fromTop, 50, {"RG", ".."}},
        {Fill::clockwise, 70, {".G", "BY"}},        {Fill::clockwise, 10, {"..", ".."}},
        {Fill::counterClockwise, 25, {"R.", ".."}}, {Fill::clockwise, 250, {"RG", "BY"}},
        {Fill::fromLeft, NAN, {"..", ".."}}};
    for (const auto& [fill, percent, expected] : cases) {
        scene().removeChildren();
        show(make<ProgressSprite>(SpriteFrame::whole(pictureOf({"RG", "BY"})), fill))->setPercent(percent);
        expectScreen(expected);
    }
}

TEST_F(Pixels, ShapesAreFilledAndOutlined) {
    auto* shapes = show(make<Shapes>());
    shapes->addRect({5, 5, 20, 20}, withAlpha(color::red), withAlpha(color::green), 4);
    shapes->addPolygon({{30, 0}, {65, 0}, {30, 35}}, withAlpha(color::blue));
    shapes->addLine({65, 10}, {65, 30}, withAlpha(color::white), 2);
    expectScreen({"GGGB..W", "GRGBB.W", "GGGBBB."});
}

TEST_F(Pixels, ACanvasKeepsWhatWasPaintedUprightAfterTheNodesHaveGone) {
    auto* canvas = show(make<Canvas>(Size{30, 20}));
    canvas->clear(withAlpha(color::white));
    auto* clip = make<ClipBox>(Size{20, 10});
    clip->add(block(color::blue));
    canvas->paint(*clip);
    EXPECT_TRUE(canvas->readPixels().empty()) << "there is no context yet";
    step();
    expectScreen({"WWW.", "BBW."});

    auto* stencil = make<Stencil>(block(color::white, {10, 10}), Stencil::hole);
    // Yellow falls into the hole, so the blue painted earlier survives there; the picture's
    // transparent cell likewise leaves the white.
    stencil->add(Sprite::fromTexture(pictureOf({"R.", "YG"})), {.anchor = anchor::bottomLeft});
    canvas->paint(*stencil);
    expectScreen({"RWW.", "BGW."});
    const std::vector<uint8_t> pixels = canvas->readPixels();
    ASSERT_EQ(pixels.size(), 60u * 40 * 4);
    EXPECT_THAT(std::vector(pixels.begin(), pixels.begin() + 4), testing::ElementsAre(255, 0, 0, 255));
    canvas->clear();
    expectScreen({"....", "...."});
}

TEST_F(Pixels, AShaderSeesBothPicturesAndABrokenOneDrawsNothing) {
    show(Sprite::fromTexture(pictureOf({"R"})))->setShader(Shader::fromSource("nonsense"));
    show(Sprite::fromTexture(pictureOf({"RR"})), {10, 0})
        ->setShader(Shader::fromSource(swapRedAndBlue), pictureOf({"W."}));
    show(Sprite::fromTexture(pictureOf({"R"})), {30, 0});
    expectScreen({".B.R"});
    EXPECT_TRUE(logged("a shader does not build"));
}

TEST_F(Pixels, TheFrameIsTheSameAfterTheContextIsLost) {
    show(Sprite::fromFile(writePng("red.png", 20, 20)));
    show(Sprite::fromTexture(pictureOf({"R"})), {10, 0})
        ->setShader(Shader::fromSource(swapRedAndBlue), pictureOf({"W"}));
    show(make<Canvas>(Size{10, 10}), {20, 0})->paint(*block(color::green));
    show(make<TextLabel>("失而复得", TextStyle{.size = 20, .outline = color::blue}), {0, 20});
    auto* ended = show(Sprite::fromTexture(pictureOf({"W"})), {30, 0});
    expectScreen({"RBGW"});
    // The sprite was drawn once, so its texture has been in use; hidden from here on, it takes no
    // part in the frames that are compared.
    ended->setVisible(false);
    const Screenshot before = capture();

    loseContext();
    EXPECT_TRUE(capture() == before);
    // Its old name now belongs to another texture, which must not be deleted with it.
    ended->detach();
    step();
    EXPECT_TRUE(capture() == before);
}

TEST_F(Pixels, QuadsOfOneTextureShareACallAndUnseenOnesAreDropped) {
    const TexturePtr texture = pictureOf({"R"});
    for (const Point corner : {Point{-10, 0}, {480, 0}, {0, -10}, {0, 320}}) show(Sprite::fromTexture(texture), corner);
    show(Sprite::fromTexture(texture, {0, 0, 0, 10}));
    show(make<ColorLayer>());
    EXPECT_EQ(record().quads, 0u);

    // One point of each sprite reaches into the screen, so none is dropped, and exactly a full
    // batch still fits one call. One sprite more needs a second.
    for (size_t i = 0; i < Batch::maxQuads; ++i) show(Sprite::fromTexture(texture), {-9, 0});
    EXPECT_EQ(record().drawCalls, 1u);
    show(Sprite::fromTexture(texture), {10, 0});
    EXPECT_EQ(record().drawCalls, 2u);
    expectScreen({".R."});
}

}  // namespace
}  // namespace nimbo
