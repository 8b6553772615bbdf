/*
 * Checks the widget kit inside a running engine: the tests build widgets, let time pass or send
 * touches, then compare sizes, positions and readings with numbers worked out by hand. The scene,
 * the clock and the input helpers come from the shared fixture, and animated widgets are read
 * after wait() or step() has moved time on. findNode looks a node up by its type alone, so those
 * tests keep a single node of the wanted type in play. The last two tests lay many widgets out on
 * one page and take named screenshots, the first of them also comparing the picture before and
 * after the graphics context is lost.
 */
#include "engine/controls/ScrollView.h"
#include "engine/draw/Renderer.h"
#include "platform/DeviceBridge.h"
#include "support/engine/EngineTest.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkLayerExt.h"
#include "widgets/SpriteTools.h"
#include "widgets/frames/GeneralFrames.h"
#include "widgets/frames/SkClipLayer.h"
#include "widgets/frames/SkMaskLayer.h"
#include "widgets/frames/SkProgressIndicator.h"
#include "widgets/lists/CTPageScrollView.h"
#include "widgets/lists/SkScrollLayer.h"
#include "widgets/lists/SkScrollMenu.h"
#include "widgets/lists/SoTableView.h"
#include "widgets/popup/GameExplainCase.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelAtlasExt.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/SkLabelWithAction.h"
#include "widgets/text/SkTextFieldExt.h"
#include "widgets/text/TTCounterDown.h"

namespace nimbo {
namespace {

using KitTest = EngineTest;

/// Of a strip of ten.
Size glyphOf(int strip) {
    // The glyphs stand side by side, so one is a tenth of the width and the full height: a texture
    // of 140 x 20 gives 14 x 20.
    const Size size = getTexture(digitStrip(strip))->size();
    return {size.width / 10, size.height};
}

TEST_F(KitTest, AShadowLabelKeepsItsLookWhenItsTextChanges) {
    auto* label = scene().add(getLabelExt(7, 14), {.at = {100, 100}});
    const TextLabel& drawn = *findNode<TextLabel>();
    EXPECT_EQ(drawn.style().shadow, std::nullopt);

    label->setTextColor(color::yellow);
    label->setShadowColor({0, 0, 0, 128});
    label->setShadowOffset({});
    // A zero offset does not hide the shadow under the text: it reads back as (2, -2).
    EXPECT_EQ(drawn.style().shadowOffset, Point(2, -2));

    // The stroke pushes the shadow further out along its own direction: -1 with a stroke of 2
    // becomes -3, while the 0 stays 0. The text is replaced last, so the checks below show that
    // colour, outline and offset outlive the change.
    label->setStrokeSize(2);
    label->setShadowOffset({-1, 0});
    label->setString("一二");
    EXPECT_EQ(drawn.color(), color::yellow);
    EXPECT_EQ(drawn.style().outline, color::black);
    EXPECT_EQ(drawn.style().shadowOffset, Point(-3, 0));
    // The drawn text must fill exactly the size that the label reports, centred on the point where
    // it was placed.
    EXPECT_EQ(drawn.worldBounds(), Rect::around({100, 100}, label->size()));
}

TEST_F(KitTest, AtlasDigitsOverlapAndSkipWhatThePictureLacks) {
    // Ten cells of 14 points, the first one for '0', with neighbours overlapping by 3. The '-'
    // comes before '0' in the character set and so has no cell.
    auto* label =
        scene().add(make<SkLabelAtlasExt>("1-2", make<Canvas>(Size{140, 20})->texture(), Size{14, 20}, '0', 3));
    // The size counts three full cells, 3 x 14 = 42, without taking off the overlap.
    EXPECT_EQ(label->size(), Size(42, 20));

    Renderer renderer;
    renderer.begin();
    label->render(renderer, {});
    const DrawList list = renderer.takeList();
    // The '-' draws no quad but still takes up a place, so the '2' starts at 2 x (14 - 3) = 22.
    // Its cell begins at 2 x 14 / 140 = 0.2 of the texture.
    ASSERT_EQ(list.quads.size(), 2u);
    EXPECT_FLOAT_EQ(list.quads[1][0].position.x, 22);
    EXPECT_FLOAT_EQ(list.quads[1][0].uv.x, 0.2f);
}

TEST_F(KitTest, ACounterRollsJumpsAndGrows) {
    auto* counter = scene().add(make<TTCounterDown>(999, getTexture(digitStrip(7)), Size{14, 20}));
    counter->setPlayTime(2);
    const auto reading = [&] {
        std::vector<float> digits;
        // Child 0 is the units wheel, so each higher place goes in at the front to make the digits
        // read from left to right. A wheel shows a digit by moving its strip down 20 points per
        // digit: y = -90 reads as 4.5.
        for (int place = 0; const Node* wheel = counter->child(place); ++place) {
            digits.insert(digits.begin(), -wheel->children().front()->position().y / 20);
        }
        return digits;
    };
    const auto near = [](std::vector<float> digits) { return testing::Pointwise(testing::FloatNear(0.2f), digits); };

    // Halfway through the two seconds each 9 has rolled half the way to 0, which reads 4.5, while
    // the new leading wheel already stands at 1.
    counter->setNumber(1000);
    wait(1);
    EXPECT_THAT(reading(), near({1, 4.5, 4.5, 4.5}));
    // With four wheels of 14 points the units sit at 3 x 14 = 42, so growing by a digit moves them
    // to the right.
    EXPECT_EQ(positionOf(counter->child(0)), Point(42, 0));

    // No time passes before the reading, so this change has to show at once and drop the fourth
    // wheel. Zero leaves no wheels at all, not a single 0.
    counter->setNumber(123);
    EXPECT_THAT(reading(), near({1, 2, 3}));
    counter->setNumber(0);
    EXPECT_THAT(reading(), testing::IsEmpty());
}

TEST_F(KitTest, BoxesKeepWholeCellsAndCaps) {
    const std::string picture = HD_PNG(npic(1054));  // Thirds of 10 points.
    // The width and height are cut down to whole cells of 10: 109 becomes 100 and 45 becomes 40.
    EXPECT_EQ(sizeOf(DecoratedBox::decoratedBoxWithFile(picture, {109, 45})), Size(100, 40));
    // A width of 5 is less than the two end caps need, so the box stays at 2 x 10 wide and keeps
    // the picture's height of 30. A negative width gives no box.
    EXPECT_EQ(sizeOf(SkStretchBox::stretchBoxWithFile(picture, 5)), Size(20, 30));
    EXPECT_EQ(SkStretchBox::stretchBoxWithFile(picture, -1), nullptr);
}

TEST_F(KitTest, AProgressBarFlashesOnceForEachFill) {
    auto* bar = scene().add(SkProgressIndicator::progressIndicator({.barFile = HD_PNG(npic(1054)), .width = 100}));
    // Start, target, flashes and final ratio. Going from 0.5 to 2.2 passes 1 and 2, so it flashes
    // twice and ends at 0.2. Stopping exactly at 1 leaves the bar full without a flash.
    const std::tuple<float, float, int, float> cases[] = {{0.5, 2.2, 2, 0.2}, {0, 1.25, 1, 0.25}, {0.3, 1, 0, 1}};
    for (const auto& [from, to, flashes, end] : cases) {
        bar->setRatioWithAction(from, to, 1);
        int seen = 0;
        for (int frame = 0; frame < 120; ++frame) {
            // Only the change from dark to flashing is counted, so a flash that lasts several
            // frames counts once.
            const bool before = bar->flashing();
            step();
            seen += !before && bar->flashing();
        }
        EXPECT_EQ(seen, flashes) << to;
        EXPECT_NEAR(bar->getRatio(), end, 0.001) << to;
    }
}

TEST_F(KitTest, TheBackKeyEndsTheGameFromAnyScene) {
    struct Device : DeviceBridge {
        // The end of the game is requested here alone in this test, so the final check tells
        // whether the back key got through to the device bridge.
        void finishGame() override { Engine::current().requestEnd(); }
    };
    setDeviceBridge(std::make_unique<Device>());
    stage().show(makeScene(make<Layer>()));
    step();
    pressBack();
    EXPECT_TRUE(engine().endRequested());
}

TEST_F(KitTest, AnExplanationScrollsFromItsFirstParagraphAndOnlyItsCloseButtonAnswers) {
    struct Owner : GameExplainCaseDelegate {
        void notifyInputInvalid(GameExplainCase& panel) override { panel.detach(); }
    } owner;
    bool reached = false;
    // This button listens at scene priority and lies below the panel, to show that the panel keeps
    // touches from it.
    auto* under =
        scene().add(getButton({.normal = npic(1145), .priority = priority::scene, .onClick = [&] { reached = true; }}),
                    {.at = {40, 40}});

    auto* panel = scene().add(make<GameExplainCase>(priority::panel));
    panel->explainCaseDelegate = &owner;
    // Without a title or paragraphs there is nothing to build, and the panel must stay empty. The
    // call is repeated below once the content is set.
    panel->makeFrameCell();
    EXPECT_THAT(panel->children(), testing::IsEmpty());

    panel->setSecTitlePicture(npic(1153), getSkScale9Tile(npic(1054), {300, 250}));
    for (int day = 1; day <= 9; ++day) {
        panel->addToSecTextVtr({day, fmt::format("第{}天：登录即可领取丰厚奖励，完成每日任务还有额外的金币。", day)});
    }
    panel->makeFrameCell();
    screenshot("widgets-explanation");

    // The finger moves up by 100 and the text follows it. The paragraph has to rise by more than
    // 35 points, from 265 to above 300.
    const auto* view = findNode<ScrollView>();
    EXPECT_FLOAT_EQ(worldBoundsOf(view->child(1)).top(), 265);
    dragBy({240, 100}, {0, 100});
    EXPECT_GT(worldBoundsOf(view->child(1)).top(), 300);

    // The tap on the covered button must be swallowed. The one on the close button reaches the
    // delegate, which detaches the panel, so none is found afterwards.
    tap(under);
    EXPECT_FALSE(reached);
    tap(panel->child(GameExplainCase::closeTag));
    EXPECT_EQ(findNode<GameExplainCase>(), nullptr);
}

TEST_F(KitTest, TheWholeKitOnOneScreen) {
    Node* page = scene().add(getFullBackground("控件一览", [] {}, {470, 304}));
    float x = 0, y = 0;
    const auto row = [&](float height) { x = 15, y = height; };
    const auto put = [&](Node* node, float width) {
        // ASSERT_TRUE leaves only this lambda: a null node is reported and skipped, and the rest
        // of the page is still built.
        ASSERT_TRUE(node);
        // The width is that of the slot, not of the node: the node goes to the middle of the slot
        // and the next slot starts where this one ends.
        page->add(node, {.at = {x + width / 2, y}});
        x += width;
    };
    const auto putCentred = [&](Node* node, float width) {
        place(node, {.anchor = anchor::center});
        put(node, width);
    };

    row(245);
    for (const ButtonState state : {ButtonState::normal, ButtonState::pressed, ButtonState::disabled}) {
        auto* button =
            getButton({.normal = npic(1149), .pressed = npic(1150), .disabled = npic(1295), .caption = npic(1107)});
        button->setState(state);
        put(button, 64);
    }
    put(getButton({.normal = npic(1145), .title = "标题"}), 64);
    put(getSkButton({.title = "通用"}), 80);
    put(getSkButton({.title = "缩小", .alternate = true, .scale = 0.8f}), 70);

    row(210);
    for (int type = 0; type < 5; ++type) put(getShadowLabel("描边字", 15, static_cast<LabelType>(type)), 54);
    auto* haloed = getLabel("光晕", 15);
    put(haloed, 50);
    // The stroke is a separate node that joins the page after its label, so the label is raised to
    // z 1 to be drawn over it.
    page->add(createStroke(haloed, 1.5f, color::blue));
    haloed->setZ(1);
    putCentred(makeNumberFrame(digitStrip(3), 25, 11, true), 40);
    putCentred(SkLabelAtlasExt::create("1280", HD_PNG(digitStrip(7)), glyphOf(7), '0', 3), 70);

    row(145);
    for (const Align align : {Align::left, Align::center, Align::right}) {
        Node* inset = getSkScale9Tile(npic(1053), {140, 96});
        // The wrap of 128 leaves 6 points on either side of the 140-point inset. The doubled
        // backslash hands the label a backslash and an n, not a line break character.
        inset->add(getRichLabel("你获得了<html><p>pic/goldCoins<p/><html/><html><t>500金币<t/><c>255,255,13<c/>"
                                "<m>88,55,27<m/><html/>和一把<html><t>[屠龙宝刀]<t/><c>0,255,0<c/><u>1<u/><html/>"
                                "，快去<html><t>装备<t/><s>20<s/><y>1<y/><html/>吧！\\nLevel 35",
                                {.wrap = {128, 0}, .align = align}),
                   {.at = {6, 90}, .anchor = anchor::topLeft});
        putCentred(inset, 146);
    }

    row(68);
    Sprite* cell = getSprite(npic(1057));
    GameEffectCache::playCartoon_UnRecycle(cell, 1050);
    put(cell, 60);
    put(getSprite("props/100"), 46);
    put(BYGraySprite::create(HD_PNG("props/100")), 46);
    put(SkMaskSprite::create(HD_PNG(npic(1149)), getSprite(npic(5288))), 64);
    put(DecoratedBox::decoratedBoxWithFile(HD_PNG(npic(1054)), {64, 44}), 70);
    put(SkStretchBox::stretchBoxWithFile(HD_PNG(npic(1145)), 120), 130);

    row(22);
    put(SkProgressIndicator::progressIndicator(
            {.barFile = HD_PNG(npic(1151)), .backFile = HD_PNG(npic(1295)), .width = 200, .ratio = 0.6f}),
        240);
    auto* counter = page->add(make<TTCounterDown>(12345, getTexture(digitStrip(8)), glyphOf(8)), {.at = {300, 12}});
    counter->setPlayTime(1);
    counter->setNumber(12346);
    // Stops halfway through the one-second roll, so that the picture catches the last wheel
    // between 5 and 6.
    wait(0.5f);

    const Screenshot before = screenshot("widgets-kit");
    // No time is let pass between the two pictures, so the running animation and the half-turned
    // wheel stand still and a difference can only come from restoring what was lost.
    loseContext();
    EXPECT_TRUE(capture() == before);
}

TEST_F(KitTest, TheListsFieldsAndCoversOfTheKitOnOneScreen) {
    Node* page = scene().add(getFullBackground("列表与输入", [] {}, {470, 304}));
    const auto tab = [](std::string title) {
        return getScrollButton({.normal = npic(1174), .pressed = npic(1173), .disabled = npic(1175), .title = title});
    };
    auto* tabs = page->add(make<SkScrollMenu>(ScrollMenuOptions{.frame = {16, 236, 250, 28}, .padding = 2}));
    tabs->addMenuItems({tab("装备"), tab("宝石"), tab("坐骑"), tab("时装"), tab("称号")});
    tabs->setMenuItemSelected(1);
    tabs->item(3)->setDisable(true);

    auto* rows = page->add(make<SoTableView>(Size{200, 150}), {.at = {16, 72}});
    for (int index = 0; index < 8; ++index) {
        Node* row = getSkScale9Tile(npic(1053), {196, 34});
        // The table puts its last item on top, so the ranks count down: index 7 gets rank 1 and
        // heads the list.
        row->add(getLabel(fmt::format("第{}名  玩家{}", 8 - index, 1000 + index), 14), {.at = {98, 17}});
        rows->addItem(row);
    }
    rows->reload();

    auto* grid = page->add(
        make<SkMultiGridScrollLayer>(MultiGridOptions{
            .size = {210, 130},
            .rows = 2,
            .cols = 3,
            .pages = 2,
            .defaultSelect = true,
            .makeButton = [](int, int) { return getScrollButton({.normal = npic(1057), .pressed = pic(1012)}); }}),
        {.at = {240, 110}});
    grid->buttonForIndex(0, 2)->add(getSprite("props/100"), {.at = {27, 27}, .z = 5});

    // These frames match the two text fields below and are added first, so they lie behind them.
    for (const float y : {64, 30}) page->add(getSkScale9Tile(npic(1053), {140, 26}), {.at = {240, y}});
    page->add(make<SkTextFieldExt>(
        TextFieldOptions{.frame = {{240, 64}, {140, 26}}, .placeholder = "请输入数量", .digitalOnly = true}));
    page->add(
        make<SkTextFieldExt>(TextFieldOptions{.frame = {{240, 30}, {140, 26}}, .text = "secret", .password = true}));
    // Each label is level with the middle of its field: 64 + 26 / 2 = 77 and 30 + 26 / 2 = 43. One
    // number is a gain and the other a loss, to show both looks.
    auto* gain = page->add(make<SkLabelWithAction>(), {.at = {390, 77}});
    gain->setNumAndPlayAction(250);
    auto* loss = page->add(make<SkLabelWithAction>(), {.at = {390, 43}});
    loss->setNumAndPlayAction(-36);

    auto* clip = page->add(SkClipLayer::SkClipLayerWithFrame({300, 240, 140, 24}));
    // Eleven characters at size 20 are wider than the 140-point clip, so with the text centred
    // both of its ends are cut off.
    clip->add(getLabel("裁剪层只留下中间的文字", 20, color::yellow), {.at = {70, 12}});
    auto* cover = scene().add(SkMaskLayer::create({0, 0, 0, 110}));
    // The cover belongs to the scene and not to the page, so the hole is given in world
    // coordinates. It is scratched before end() is called, and the grid shows through undimmed.
    cover->scratchOff(grid->worldBounds());
    cover->end();
    wait(0.5f);
    screenshot("widgets-kit-lists");
}

}  // namespace
}  // namespace nimbo
