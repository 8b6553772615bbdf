/*
 * Types into edit boxes and text fields through the simulated keyboard and checks the text, the
 * order of the callbacks and the keyboard's phases. A tap or attachKeyboard makes a control the
 * receiver, typed characters go to it, and Enter or a tap elsewhere lets it go. The fixture
 * collects callbacks as words in one string and phases in a list, so a missing, doubled or
 * misplaced step shows up.
 */
#include "engine/controls/EditBox.h"
#include "engine/controls/TextField.h"
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

using enum KeyboardPhase;
using testing::ElementsAre;

class TextInputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene().listen(keyboard().changed, [this](const KeyboardChange& change) { phases.push_back(change.phase); });
    }

    // Each callback adds a word and a space to the log. Two boxes write to the same log, so it
    // also shows which ended before the other began.
    EditBox* addBox(float y) {
        auto* background = make<ColorLayer>(Rgba{60, 60, 90, 255});
        background->setPlacedByCorner(false);
        auto* box = scene().add(make<EditBox>(Size{120, 24}, background, TextStyle{.size = 14}), {.at = {240, y}});
        box->onBegin = [this] { log += "begin "; };
        box->onChange = [this](const std::string& text) { log += text + " "; };
        box->onEnd = [this] { log += "end "; };
        box->onReturn = [this] { log += "return "; };
        return box;
    }

    std::string log;
    std::vector<KeyboardPhase> phases;
};

TEST_F(TextInputTest, ATapBeginsAndEnterEnds) {
    auto* box = addBox(160);
    box->setPlaceholder("名字");
    EXPECT_TRUE(showsText("名字"));
    tap(box);
    type("a龙\b\n");
    // The backspace takes away the whole character and not one of its bytes, and the end is told
    // before the return.
    EXPECT_EQ(log, "begin a a龙 a end return ");
    EXPECT_THAT(phases, ElementsAre(willShow, didShow, willHide, didHide));
    EXPECT_THAT(shownTexts(), ElementsAre("a"));
}

TEST_F(TextInputTest, ATapOutsideEndsEvenWhenAnotherSwallowsIt) {
    auto* first = addBox(200);
    auto* second = addBox(100);
    // Asked first, the second box swallows the tap. The first box still has to learn of it, and
    // ends before the second begins.
    second->setTouchPriority(-200);
    tap(first);
    tap(second);
    type("x");
    EXPECT_EQ(log, "begin end return begin x ");
    EXPECT_EQ(second->text(), "x");
}

TEST_F(TextInputTest, LimitsBindTypingOnly) {
    auto* box = addBox(160);
    box->setLimit(3);
    box->beginEditing();
    keyboard().type("天下无双");
    // The limit counts characters: three are kept, which take nine bytes in UTF-8.
    EXPECT_EQ(box->text(), "天下无");
    // Text set by code may exceed the limit. Typing then adds nothing, but does not cut what is
    // there either.
    box->setText("12345");
    type("6");
    EXPECT_EQ(box->text(), "12345");

    box->setText("");
    box->setDigitsOnly(true);
    box->setMasked(true);
    type("1a金2");
    EXPECT_EQ(box->text(), "12");
    // Masking changes what is drawn; text() still gives the digits.
    EXPECT_THAT(shownTexts(), ElementsAre("**"));
}

TEST_F(TextInputTest, ALongTextShowsItsEndWhileEdited) {
    addBox(200)->setPlaceholder("请输入名字");
    auto* box = addBox(160);
    tap(box);
    type("一二三四五六七八九十百千万");
    // Thirteen full-width characters at size 14 need about 182 points, more than the box has. 294
    // is 6 short of 300, where a 120 wide box centred on 240 ends.
    EXPECT_NEAR(worldBoundsOf(findText("万")).right(), 294, 0.01);
    screenshot("edit-box");
}

TEST_F(TextInputTest, ABoxThatClosesItsWindowGivesTheKeyboardBack) {
    auto* box = addBox(160);
    // The box goes at the first letter, while the keyboard is still handing over the rest of the
    // input.
    box->onChange = [box](const std::string&) { box->detach(); };
    tap(box);
    type("ab\n");
    tap({5, 5});
    EXPECT_EQ(keyboard().receiver(), nullptr);
    EXPECT_THAT(phases, ElementsAre(willShow, didShow, willHide, didHide));
}

TEST_F(TextInputTest, FiltersMayRefuseEachStep) {
    auto* field = scene().add(make<TextField>("", TextStyle{}));
    auto* other = scene().add(make<TextField>("", TextStyle{}));
    bool allowed = false;
    const auto answer = [&](auto...) { return allowed; };
    // All four filters share one answer that reads the flag anew at each call, so flipping the
    // flag opens or closes every step at once.
    field->filters = {answer, answer, answer, answer};
    EXPECT_FALSE(field->attachKeyboard());
    allowed = true;
    EXPECT_TRUE(field->attachKeyboard());
    type("a");

    allowed = false;
    type("b\b\b\n");
    EXPECT_EQ(field->text(), "a");
    // The other field has no filters of its own; the refusal comes from the first, which will not
    // let go.
    EXPECT_FALSE(other->attachKeyboard());
    allowed = true;
    EXPECT_TRUE(other->attachKeyboard());
    // The keyboard passes from field to field without hiding in between.
    EXPECT_THAT(phases, ElementsAre(willShow, didShow, willShow, didShow));
}

}  // namespace
}  // namespace nimbo
