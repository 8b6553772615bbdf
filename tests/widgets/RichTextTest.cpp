/*
 * Follows rich text from its markup to the screen: splitting into styled segments and characters,
 * breaking into lines, measuring, drawing and reporting taps. The markup tests call the parser
 * alone, while the rest put a label into a scene and read back the texts shown, their boxes and
 * the label's size. Most layout cases use a font size at which a Chinese character is 20 points
 * wide, so a wrap of 70 holds three to a line and the expected breaks can be counted by hand.
 * Texts are reported run by run, so a line with two styles gives two entries. The last tests turn
 * to the editable glyph label and the texture cache.
 */
#include <random>

#include "core/texts/DungeonTexts.h"
#include "engine/draw/Clipping.h"
#include "engine/draw/Renderer.h"
#include "support/engine/EngineTest.h"
#include "widgets/text/CStringHTMLCache.h"
#include "widgets/text/GlyphLabel.h"

namespace nimbo {
namespace {

using testing::ElementsAre;

// A colour that none of the markup here asks for, so a segment that fell back to the default can
// be told from one whose colour was read.
constexpr Rgb plain{1, 2, 3};
constexpr std::string_view cell = "<html><p>npic/npic_1057<p/><html/>";  // 55 points square

std::vector<CStringHTML> segmentsOf(std::string_view text) {
    int counter = 0;
    return markup::readSegments(text, counter, plain);
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

TEST(MarkupTest, SplitsATextIntoSegments) {
    // A closing tag has its slash at the end. The last one of a kind ends the content, so an
    // earlier one inside stays as text: "a", the closing tag and "b" come out as one piece. A tag
    // left open or with nothing in it is kept as ordinary text, and an outer pair left open gives
    // the whole input back as it stood.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"", {}},
        {"<html><html/>", {}},
        {"A<html><t>B<t/><html/>C", {"A", "B", "C"}},
        {"<html>bare<html/>", {"bare"}},
        {"<html><t>a<t/>b<t/><html/>", {"a<t/>b"}},
        {"<html><t>open<html/>", {"<t>open"}},
        {"<html><p><p/><html/>", {"<p><p/>"}},
        {"<html><t>a<t/><b>x<b/><html/>", {"a"}},
        {"<html><t>never closed<t/>", {"<html><t>never closed<t/>"}},
        {"a<html/>b<html>c", {"a<html/>b", "c", "b<html>c"}},
        {"see <p>face/f1<p/>", {"face/f1"}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> texts;
        for (const auto& segment : segmentsOf(text)) texts.push_back(segment.text);
        EXPECT_EQ(texts, expected) << text;
    }
}

TEST(MarkupTest, ReadsColours) {
    // Red and green count only with a comma after them: "12" gives white, and "7,128" keeps the 7
    // and leaves the rest at 255. Numbers wrap at a byte, so 300 becomes 44 and -1 becomes 255. A
    // blue that is no number gives 0, a missing one 255, and a fourth number is ignored.
    const std::pair<std::string_view, Rgb> cases[] = {
        {"255,0,0", {255, 0, 0}}, {"<255,0,0>", {255, 0, 0}},  {"10,20,30,40", {10, 20, 30}}, {"7,128", {7, 255, 255}},
        {"7,8,", {7, 8, 255}},    {"300, -1,x", {44, 255, 0}}, {"12", color::white},          {"", plain},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(segmentsOf(fmt::format("<html><t>a<t/><c>{}<c/><html/>", value)).at(0).color, expected) << value;
    }
    // A colour written ahead of the text it is meant for is not picked up, so the order of the
    // tags matters.
    EXPECT_EQ(segmentsOf("<html><c>9,9,9<c/><t>a<t/><html/>").at(0).color, plain);
    // An outline tag that is not closed properly counts as none.
    EXPECT_EQ(segmentsOf("<html><t>a<t/><m>76,33,13<m/<html/>").at(0).strokeColor, noOutline);
}

TEST(MarkupTest, GivesEachCharacterItsSegmentsStyle) {
    int counter = 0;
    const auto items = markup::creatLabelExtHTML(
        "A<html><html/><html><t>3级<t/><m>8,5,2<m/><u>2<u/><i>7<i/><v>S:1&2<v/><s>20<s/><y>1<y/><f>b.ttf<f/><html/>"
        "<html><i>9<i/><p>props/1<p/><html/>",
        counter, plain);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(counter, 4);
    // "A", "3", "级" and the picture make the four items. This is the second character of the
    // styled segment, so the checks show that the style goes to more than the first one.
    const CStringHTML& item = items[2];
    EXPECT_EQ(std::tie(item.text, item.segment, item.underline, item.itemId, item.value),
              std::tuple("级", 2, true, 7, "S:1&2"));
    EXPECT_EQ(std::tie(item.strokeColor, item.fontSize, item.shadow, item.fontName),
              std::tuple(Rgb{8, 5, 2}, 20, 1, "b.ttf"));
    EXPECT_EQ(std::tie(items[3].isPicture, items[3].text, items[3].itemId), std::tuple(true, "props/1", 9));
}

// The fixture is itself the labels' delegate and notes each reported tap as text, item id and
// value.
class RichTextTest : public EngineTest, public SkLabelExtHTMLDelegate {
protected:
    // Sets the size whatever the caller passed, and adds to the scene without clearing it, so a
    // test that compares the shown texts must remove the earlier label first.
    SkLabelExtHTML* show(std::string_view markup, RichTextStyle style = {}) {
        style.size = 20;  // A Chinese character is then 20 points wide.
        return scene().add(getRichLabel(markup, style));
    }

    static Rect boxOf(std::string_view text) { return worldBoundsOf(findText(text)); }
    // Measured and not written as a number, so that the expected heights follow the font.
    static float lineHeight() { return measureText("一", {.size = 20}).height; }

    void skLabelExtHTMLTouchedEnded(SkLabelExtHTML& label, Node&, const CStringHTML& run) override {
        // The label is rebuilt before the run is read, so the reference handed to the delegate
        // must outlive the label's own runs.
        if (rebuildOnTap) label.setString("");
        followed.push_back(fmt::format("{} {} {}", run.text, run.itemId, run.value));
    }

    std::vector<std::string> followed;
    bool rebuildOnTap = false;
};

TEST_F(RichTextTest, WrapsAtAnyCharacterAndAlignsEachLine) {
    // The last line, "七八", is 40 points wide and leaves 30 of the 70: nothing, half or the whole
    // of it lies to the left, depending on the alignment.
    for (const auto& [align, left] : {std::pair{Align::left, 0.f}, {Align::center, 15.f}, {Align::right, 30.f}}) {
        scene().removeChildren();
        auto* label = show("一二<html><t>三四五六七八<t/><html/>", {.wrap = {70, 0}, .align = align});
        EXPECT_THAT(shownTexts(), ElementsAre("一二", "三", "四五六", "七八"));
        // The width is that of the wrap, not of the widest line, which is 60.
        EXPECT_EQ(label->size(), Size(70, 3 * lineHeight()));
        // The origin is at the bottom left, so the last line stands at height 0.
        EXPECT_EQ(boxOf("七八").origin, Point(left, 0));
        EXPECT_EQ(boxOf("三").origin, boxOf("一二").origin + Point(40, 0));
    }
}

TEST_F(RichTextTest, AClosingMarkStartsNoLineAndTakesTheCharacterBeforeItDown) {
    const auto linesOf = [this](std::string_view markup) {
        scene().removeChildren();
        show(markup, {.wrap = {70, 0}});
        return shownTexts();
    };
    // Three characters fill 60 of the 70 points and the comma would have to start the next line.
    // "三" goes down with it, which leaves two above.
    EXPECT_THAT(linesOf("一二三，四五六"), ElementsAre("一二", "三，", "四五六"));
    EXPECT_THAT(linesOf("一二三。四五六"), ElementsAre("一二", "三。", "四五六"));
    EXPECT_THAT(linesOf("一二三四五"), ElementsAre("一二三", "四五"));
}

// What decides is how much of the full line would move down. At 140 points a line holds seven
// characters, and going back to the comma would take five of them down, 100 points and more than
// half, so that text breaks where the line is full.
TEST_F(RichTextTest, ALineBreaksWhereTheClauseBeganRatherThanInsideAWord) {
    const auto linesOf = [this](std::string_view markup, float width) {
        scene().removeChildren();
        show(markup, {.wrap = {width, 0}});
        return shownTexts();
    };
    // 240 points break "10金币" between its characters; the clause after the comma takes less than half a line.
    EXPECT_THAT(linesOf("10秒后复活，或消耗10金币立即复活", 240), ElementsAre("10秒后复活，", "或消耗10金币立即复活"));
    // A clause that would take more than half a line down breaks where the line is full.
    EXPECT_THAT(linesOf("一，二三四五六七八九十", 140), ElementsAre("一，二三四五六", "七八九十"));
    // A quest's line keeps the monster's name whole: it goes down from the space before it.
    EXPECT_THAT(linesOf("清剿史莱姆 击败史莱姆 0/3", 170), ElementsAre("清剿史莱姆 ", "击败史莱姆 0/3"));
}

TEST_F(RichTextTest, NoCharacterStandsAloneOnTheLastLineOfAWrappedText) {
    const auto linesOf = [this](std::string_view markup) {
        scene().removeChildren();
        show(markup, {.wrap = {70, 0}});
        return shownTexts();
    };
    // Filling the first line would leave "四" alone below, so "三" goes down to join it.
    EXPECT_THAT(linesOf("一二三四"), ElementsAre("一二", "三四"));
    EXPECT_THAT(linesOf("一二三四\""), ElementsAre("一二", "三四\"")) << "a closing mark counts for none";
    // The comma no longer fits behind "四五六" and takes "六" with it. Bringing "五" down as well would
    // leave "四" alone, so the last line stays as it is.
    EXPECT_THAT(linesOf("一二三四五六，"), ElementsAre("一二三", "四五", "六，")) << "nor is one left alone above";
    // Three runs on two lines: "三" moves down but keeps its own colour, and so stays apart from
    // "四".
    EXPECT_THAT(linesOf("一二<html><t>三<t/><c>255,0,0<c/><html/>四"), ElementsAre("一二", "三", "四"))
        << "the character before goes down in its own look";
    EXPECT_THAT(linesOf("一二三\n四"), ElementsAre("一二三", "四")) << "a line that the text itself starts";
}

TEST_F(RichTextTest, AParticleThatClosesTheSentenceTakesTheWordBeforeItDownWhole) {
    const auto linesOf = [this](std::string_view markup, float width) {
        scene().removeChildren();
        show(markup, {.wrap = {width, 0}});
        return shownTexts();
    };
    // Five characters fit, which would part "公" from "会"; the word moves whole, together with the
    // particle.
    EXPECT_THAT(linesOf("一二三四公会吗？", 100), ElementsAre("一二三四", "公会吗？"));
    // Nine characters fit, so just the question mark runs over. It takes "吗" down, and that takes
    // "公会".
    EXPECT_THAT(linesOf("一二三四五六公会吗？", 180), ElementsAre("一二三四五六", "公会吗？")) << "both go down";
    // The middle line holds nothing but the word, so it stays there and the particle goes down
    // alone with its mark.
    EXPECT_THAT(linesOf("一二三公会吗？", 70), ElementsAre("一二三", "公会", "吗？")) << "the line above keeps two";
    // As the question box sets the expulsion: 16 points a character, 180 to a line.
    scene().removeChildren();
    // Eleven characters of 16 points fit into 180, and the eleventh is "公"; the line therefore
    // ends one earlier.
    scene().add(getRichLabel("确定要将流浪剑客踢出公会吗？", {.size = 16, .wrap = {180, 0}, .align = Align::center}));
    EXPECT_THAT(shownTexts(), ElementsAre("确定要将流浪剑客踢出", "公会吗？"));
}

TEST_F(RichTextTest, AFigureOrAWordGoesDownWholeUnlessItFillsALineAlone) {
    const auto linesOf = [this](std::string_view markup) {
        scene().removeChildren();
        show(markup, {.wrap = {70, 0}});
        return shownTexts();
    };
    // "一二" is 40 points wide; "120%" fits the 70 of a line only on one of its own.
    const float figure = measureText("120%", {.size = 20}).width;
    // Guards the cases below: with a font in which the figure fitted behind "一二", or did not fit a
    // line at all, they would prove nothing.
    ASSERT_GT(40 + figure, 70);
    ASSERT_LE(figure, 70);
    EXPECT_THAT(linesOf("一二120%"), ElementsAre("一二", "120%"));
    EXPECT_THAT(linesOf("一二+200"), ElementsAre("一二", "+200"));
    const std::vector<std::string> long_ = linesOf("ABCDEFGHIJKLMNOP");
    EXPECT_GT(long_.size(), 1u) << "a word longer than the line still breaks";
    // Where the word breaks depends on the width of its letters, so the test asks just that the
    // pieces joined give the word back, with no letter lost or doubled.
    std::string joined;
    for (const std::string& line : long_) joined += line;
    EXPECT_EQ(joined, "ABCDEFGHIJKLMNOP");
}

TEST_F(RichTextTest, ALineLimitEndsTheLastLineKeptInAnEllipsis) {
    const float line = lineHeight();
    const auto shownAt = [this](std::string_view markup, int maxLines) {
        scene().removeChildren();
        show(markup, {.wrap = {70, 0}, .maxLines = maxLines});
        return shownTexts();
    };
    // The ellipsis needs room on the second line, so "六" gives way to it as well as "七". It is a
    // run of its own, hence three texts for two lines.
    EXPECT_THAT(shownAt("一二三四五六七", 2), ElementsAre("一二三", "四五", "…"));
    // The lines dropped by the limit do not count towards the height.
    EXPECT_EQ(findNode<SkLabelExtHTML>()->size(), Size(70, 2 * line));
    EXPECT_THAT(shownAt("一二三四五六", 2), ElementsAre("一二三", "四五六")) << "what fits is left whole";
    EXPECT_THAT(shownAt("一二三四<html><t>五<t/><c>255,0,0<c/><html/>六七", 2), ElementsAre("一二三", "四", "五", "…"));
    EXPECT_EQ(enclosing<TextLabel>(findText("…"))->style().color, color::red) << "in the look of the text before it";
    // A limit of 0 means no limit.
    EXPECT_THAT(shownAt("一二三四五六七", 0), ElementsAre("一二三", "四五", "六七"));
}

TEST_F(RichTextTest, IsAsLargeAsItsLines) {
    const float line = lineHeight();
    // A backslash followed by an n breaks a line just as a real line break does, and a break at
    // the end adds an empty line, which makes four in the fourth case. A wrap with a height but no
    // width puts each character on its own line and gives the label no width. In the last case the
    // picture sets the first line's height: 20 and 55 points across, 55 and one text line high.
    const std::tuple<std::string, Size, Size> cases[] = {
        {"", {}, {}},
        {"", {100, 30}, {100, 30}},
        {"一二\\n三", {}, {40, 2 * line}},
        {"一\n\n二\n", {}, {20, 4 * line}},
        {"一二", {0, 1}, {0, 2 * line}},
        {fmt::format("一{}\n二", cell), {}, {75, 55 + line}},
    };
    for (const auto& [text, wrap, size] : cases) EXPECT_EQ(show(text, {.wrap = wrap})->size(), size) << text;
}

TEST_F(RichTextTest, TextSitsOnTheBottomOfItsLineAndAMissingPictureShiftsNothing) {
    expectMissing("face/none");
    show(fmt::format("一<html><p>face/none<p/><html/>{}\n二", cell));
    EXPECT_EQ(boxOf("一").origin, Point(0, lineHeight()));
    // Starts right behind the 20 points of "一", so the picture that was not found takes up no
    // width.
    EXPECT_EQ(worldBoundsOf(findSprite("npic_1057")).origin, Point(20, lineHeight()));
    EXPECT_EQ(boxOf("二").origin, Point(0, 0));
}

TEST_F(RichTextTest, ARunsOutlineWinsOverTheLabels) {
    const auto outlineOf = [](std::string_view text) { return enclosing<TextLabel>(findText(text))->style().outline; };
    // The label's red outline reaches the run that names none, while the run with its own keeps
    // white.
    show("一<html><t>二<t/><m>255,255,255<m/><html/>", {.outline = color::red});
    show("三");
    EXPECT_EQ(outlineOf("一"), color::red);
    EXPECT_EQ(outlineOf("二"), color::white);
    EXPECT_EQ(outlineOf("三"), std::nullopt);
}

TEST_F(RichTextTest, ReportsTheLinkThatWasTapped) {
    auto* label = show("看<html><t>宝剑<t/><u>1<u/><i>7<i/><v>S:11<v/><html/>\n一二三四五", {.delegate = this});
    tapText("宝剑");
    EXPECT_THAT(followed, ElementsAre("宝剑 7 S:11"));

    followed.clear();
    // 80 points from the left: inside the label, which is 100 wide because of its second line, but
    // past the end of "宝剑" at 60.
    tap(boxOf("宝剑").center() + Point{40, 0});
    dragBy(findText("宝剑"), {0, 100});
    // Twenty points show just "看"; the link begins where the box ends, so a tap on it must not be
    // reported.
    auto* list = scene().add(make<ClipBox>(Size{20, 100}));
    list->add(label);
    tapText("宝剑");
    EXPECT_THAT(followed, testing::IsEmpty());
}

TEST_F(RichTextTest, ARebuildLeavesNoOldRunEvenFromInsideTheDelegate) {
    auto* label = show("旧的文字", {.delegate = this});
    // A string this long is kept on the heap, so a run that pointed into freed text would give
    // itself away when the delegate reads it.
    label->setString("<html><t>新<t/><v>a payload too long for a short string<v/><html/>");
    rebuildOnTap = true;
    tapText("新");
    EXPECT_THAT(followed, ElementsAre("新 0 a payload too long for a short string"));
    EXPECT_THAT(shownTexts(), testing::IsEmpty());
}

TEST_F(RichTextTest, LeavesOutPicturesFromElsewhereAndGiantLetters) {
    // Left out are a picture given by its full path, one whose path climbs with two dots, and a
    // letter of size 99999. The last text names a font outside the folder and loses the font but
    // not its letters.
    show(
        fmt::format("<html><p>{}/npic/npic_1057<p/><html/><html><p>npic/../npic/npic_1057<p/><html/>"
                    "<html><t>大<t/><s>99999<s/><html/><html><t>小<t/><f>../fonts/x.ttf<f/><html/>",
                    resourceDirectory()));
    EXPECT_FALSE(showsPicture("npic_1057"));
    ASSERT_THAT(shownTexts(), ElementsAre("小"));
    EXPECT_EQ(findNode<TextLabel>()->style().font, "");
}

TEST_F(RichTextTest, SurvivesAnyText) {
    allowMissing();
    auto* label = show(text::escortQualityAndReward, {.wrap = {120, 0}});
    // The placeholders of a format string that nobody filled in are shown as they are.
    EXPECT_EQ(textOf(label), "当前品质:%s     当前奖励:  %d银币  %d声望");

    // About 63,000 bytes of stray closing tags. If each of them made the rest of the text appear
    // once more, the result would grow with the square of their number; the bound keeps it under
    // five times the input.
    label->setString(repeated("<html/>", 9000) + "<html>");
    EXPECT_LT(textOf(label).size(), 300'000u);

    // Among the scraps are a lone continuation byte, the first two bytes of a three-byte character
    // and a zero byte, whose length is given because a plain literal would end at it.
    constexpr std::string_view scraps[] = {
        "<html>", "<html/>", "<t>",         "<t/>", "<p>", "<p/>", "<c>", "<c/>", "<s>",  "<s/>",     "<y>", "<y/>",
        "<f>",    "<f/>",    "99999999999", "150",  "-",   ",",    "\n",  "\\n",  "\x80", "\xE4\xB8", "字",  {"\0", 1}};
    // The seed is fixed, so each run tries the same texts, and a failure prints the one that
    // caused it.
    std::mt19937 random(1);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (int scrap = 0; scrap < 30; ++scrap) text += scraps[random() % std::size(scraps)];
        label->setString(text);
        // Drawing is part of the check, since a text that was laid out may still fail when its
        // glyphs are drawn.
        Renderer renderer;
        renderer.begin();
        scene().render(renderer, {});
        // Whatever the text holds, the width stays that of the wrap.
        ASSERT_EQ(label->width(), 120) << text;
        step();
    }
}

TEST_F(RichTextTest, TwoHundredOutlinedCharactersTakeAtMostTwoDrawCalls) {
    show(repeated("<html><t>天地玄黄<t/><c>255,255,13<c/><m>88,55,27<m/><u>1<u/><html/>宇宙洪荒", 25),
         {.outline = color::black, .wrap = {460, 0}});
    Renderer renderer;
    renderer.begin();
    scene().render(renderer, {});
    // Twenty-five times eight characters are 200, with at least two quads for each. The bound
    // shows that the outlines really are drawn, so the low number of draw calls is not owed to
    // something left out.
    EXPECT_GE(renderer.statistics().quads, 400u);
    EXPECT_LE(renderer.statistics().drawCalls, 2u);
}

TEST_F(RichTextTest, AGlyphLabelIsEditedAndRevealedLetterByLetter) {
    auto* label = scene().add(make<GlyphLabel>("一二"));
    label->appendUrlString("三<html><t>四五<t/><html/>");
    // Takes the whole tagged run "四五" off the end. The second call finds plain text there and must
    // change nothing.
    label->eraseUrlStringIfAtLast();
    EXPECT_EQ(label->getShowString(), "一二三");
    label->eraseUrlStringIfAtLast();

    label->setDisplayWithTime(0.5f);
    label->startDisplay();
    // At half a second a letter, 0.7 seconds show one and 1.2 show two.
    wait(0.7f);
    EXPECT_THAT(shownTexts(), ElementsAre("一"));
    wait(0.5f);
    EXPECT_THAT(shownTexts(), ElementsAre("一", "二"));

    // The character that crosses the width still belongs to the first part: "一" ends at 20 and "二"
    // at 40, so both come before the cut at 30. A text that just fits its width gives no split.
    EXPECT_THAT(GlyphLabel::split("一二三", 30, {.size = 20}), testing::Optional(testing::Pair("一二", "三")));
    EXPECT_EQ(GlyphLabel::split("一二三", 60, {.size = 20}), std::nullopt);
}

TEST_F(RichTextTest, TheGlyphCacheMeasuresAndKeepsWhatIsInUse) {
    auto& cache = CStringHTMLCache::getInstance();
    EXPECT_EQ(cache.getStringHeightByWidth("一二三\n四", gameFont, 20, 60), 3 * lineHeight());

    const TexturePtr held = cache.getTexture2dByStringHTMLKey({.text = "甲", .fontSize = 20});
    // Nothing but the cache holds this texture, as a weak pointer does not keep it alive, so the
    // clean-up may drop it; the one held above must stay.
    const std::weak_ptr unused = cache.getTexture2dByKey("乙");
    step();
    cache.removeUnuseTexture();
    // The plain key joins text, font and size, and has to find the very texture that was made from
    // the markup item.
    EXPECT_EQ(cache.getTexture2dByKey("甲<&>fonts/SiC.ttf<&>20"), held);
    EXPECT_TRUE(unused.expired());
}

}  // namespace
}  // namespace nimbo
