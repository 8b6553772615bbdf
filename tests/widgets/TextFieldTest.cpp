/*
 * Works text fields through the keyboard: a tap makes a field the receiver, typing goes to it, and
 * the tests compare what it holds with what it shows. The later ones are about who hears the
 * keyboard when there are two fields, when a field is removed, and when a question opens on top.
 */
#include "support/engine/EngineTest.h"
#include "widgets/popup/PopUpDialog.h"
#include "widgets/text/SkTextFieldExt.h"

namespace nimbo {
namespace {

using testing::ElementsAre;

class TextFieldTest : public EngineTest {
protected:
    // The frame is overwritten here, so callers pick just the height. Fields are 24 points high,
    // and the 160 and 100 used here keep two of them from overlapping.
    SkTextFieldExt* addField(TextFieldOptions options, float y = 160) {
        options.frame = {{140, y}, {200, 24}};
        return scene().add(make<SkTextFieldExt>(options));
    }
};

TEST_F(TextFieldTest, TakesChineseTextAndHoldsItsLimitInBytes) {
    SkTextFieldExt* field = addField({});
    EXPECT_EQ(field->getTextFieldString(), "");
    tap(field);
    type("天下a");
    EXPECT_EQ(field->getTextFieldString(), "天下a");

    SkTextFieldExt* limited = addField({.textNumLimited = 7}, 100);
    tap(limited);
    // "一二a" takes 3 + 3 + 1 bytes and fills the limit of seven, so nothing after it gets in.
    type("一二a三b");  // Three bytes each.
    EXPECT_EQ(limited->getTextFieldString(), "一二a");
}

TEST_F(TextFieldTest, DigitsOnlyTestsEveryByteOfWhatIsTyped) {
    SkTextFieldExt* field = addField({.digitalOnly = true});
    tap(field);
    type("1a2");
    // Text inserted in one piece is taken or refused in one piece: the full-width digit is no
    // ASCII digit, and the good 3 before it is lost too.
    field->textField().insertText("3４");  // A full-width digit, and input-method text of several characters.
    field->textField().insertText("45");
    EXPECT_EQ(field->getTextFieldString(), "1245");
}

TEST_F(TextFieldTest, APasswordShowsStarsAndBackspaceTakesAWholeCharacter) {
    SkTextFieldExt* field = addField({.password = true});
    tap(field);
    type("ab龙");
    wait(1);
    // One star for each byte: two letters and the three bytes of "龙".
    EXPECT_EQ(field->textField().text(), std::string(5, '*'));
    // A single backspace removes all three bytes, so no half character stays behind.
    type("\b");
    EXPECT_EQ(field->getTextFieldString(), "ab");
    // One more than there are characters; on an empty field it does nothing.
    type("\b\b\b");
    EXPECT_EQ(field->getTextFieldString(), "");
    // The line break is not stored as part of the password.
    type("x\n");
    EXPECT_EQ(field->getTextFieldString(), "x");

    // Tapping it again starts the password afresh.
    tap(field);
    EXPECT_EQ(field->getTextFieldString(), "");
}

TEST_F(TextFieldTest, OnlyTheFieldTappedLastHearsTheKeyboardAndARemovedOneNothing) {
    std::vector<std::string> heard;
    SkTextFieldExt* first = addField({});
    SkTextFieldExt* second = addField({}, 100);
    first->notifyKeyboardDidShow = [&](const KeyboardChange&) { heard.push_back("first"); };
    second->notifyKeyboardDidShow = [&](const KeyboardChange&) { heard.push_back("second"); };
    second->notifyDidInput = [&] { heard.push_back("second ended"); };
    tap(first);
    tap(second);
    // The field has the keyboard when it is removed. Its "second ended" is missing from the list
    // below, so removal must not call back into it, and the keyboard is left with no receiver.
    second->detach();
    step();
    EXPECT_FALSE(keyboard().receiver());
    tap(first);
    type("x");
    EXPECT_THAT(heard, ElementsAre("first", "second", "first"));
    EXPECT_EQ(first->getTextFieldString(), "x");
}

TEST_F(TextFieldTest, AQuestionOpenedOverAFieldTakesItsTypingAndAFieldOnTopTakesItAgain) {
    SkTextFieldExt* beneath = addField({});
    tap(beneath);
    type("a");
    bool ended = false;
    beneath->notifyDidInput = [&] { ended = true; };

    auto* question = scene().add(
        make<PopUpDialog>(GamePopUpData{.type = CueType::question}, priority::dialog - 1, PopUpDialog::Answers{}));
    EXPECT_EQ(keyboard().receiver(), nullptr);
    EXPECT_TRUE(ended) << "the field beneath ends its input as when the keyboard goes";
    // Sent to the keyboard while nobody receives, so the letter is lost and does not reach the
    // field beneath.
    keyboard().type("b");
    EXPECT_EQ(beneath->getTextFieldString(), "a");

    // A field of what is on top takes the keyboard when tapped, and keeps it.
    auto* onTop = question->add(
        make<SkTextFieldExt>(TextFieldOptions{.frame = {{140, 60}, {200, 24}}, .priority = priority::dialog - 2}));
    tap(onTop);
    // Called again now that a field inside the question has the keyboard, it must tell that field
    // from those beneath and leave it alone.
    takeKeyboardFromBeneath(*question);
    type("c");
    EXPECT_EQ(onTop->getTextFieldString(), "c");
    EXPECT_EQ(beneath->getTextFieldString(), "a");
}

TEST_F(TextFieldTest, AKeyboardShownTwiceIsUpUntilItHasHiddenTwice) {
    SkTextFieldExt* field = addField({});
    tap(field);
    EXPECT_TRUE(field->popuping() && field->popupend());
    // The tap has already brought one show, so this makes two; the first hide leaves one standing
    // and the second ends it.
    keyboard().changed.emit({.phase = KeyboardPhase::didShow});
    keyboard().changed.emit({.phase = KeyboardPhase::didHide});
    EXPECT_TRUE(field->popupend());
    keyboard().changed.emit({.phase = KeyboardPhase::didHide});
    EXPECT_FALSE(field->popupend());
}

}  // namespace
}  // namespace nimbo
