/*
 * Puts a button through whole touches, pressed, moved, released or cancelled, and judges it by the
 * clicks counted, the sounds played and the pictures on show. The fixture's button stands at the
 * middle of the scene with pictures for the normal, pressed and disabled looks, and its handler
 * just counts. Time is part of the behaviour, as a press soon after an accepted one does not
 * click, so tests that need a second click first wait. The sound is checked apart from the click
 * because a press may sound without clicking.
 */
#include "engine/draw/Clipping.h"
#include "engine/services/Notifications.h"
#include "support/engine/EngineTest.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"

namespace nimbo {
namespace {

constexpr Point middle{240, 160}, outside{20, 20};

class SkButtonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        button = scene().add(getButton({.normal = npic(1145),
                                        .pressed = npic(1146),
                                        .disabled = npic(1295),
                                        .caption = npic(1107),
                                        .pressedCaption = npic(1108),
                                        .onClick = [this] { ++clicks; }}),
                             {.at = middle});
    }

    void cancelTouch() { touchDispatcher().cancelAll(); }

    // Owned by the scene, so the pointer must not be used once the scene has removed its children.
    SkButton* button = nullptr;
    int clicks = 0;
};

TEST_F(SkButtonTest, ShowsThePressThenClicksSoundsAndAnnounces) {
    int announced = 0;
    const auto listening = notifications().named("BUTTON_CLICK").connect([&] { ++announced; });

    press(middle + Point{28, 11});
    EXPECT_TRUE(showsPicture("npic_1146"));
    EXPECT_TRUE(showsPicture("npic_1108"));
    EXPECT_FALSE(showsPicture("npic_1145"));
    EXPECT_EQ(clicks, 0);

    release();
    EXPECT_TRUE(showsPicture("npic_1145"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(announced, 1);
    EXPECT_THAT(playedEffects(), testing::ElementsAre("music/button.mp3"));
}

TEST_F(SkButtonTest, APressWithinAThirdOfASecondOnlySounds) {
    tap(button);
    wait(0.2f);
    tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(playedEffects().size(), 2u);

    wait(0.05f);  // Counted from the accepted press, not from the ignored one.
    tap(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(SkButtonTest, ClicksOnlyWhenReleasedOverItself) {
    press(middle);
    // Leaving the button brings the normal look back while the finger is still down.
    moveTo(outside);
    EXPECT_EQ(button->getState(), ButtonState::normal);
    release();
    EXPECT_EQ(clicks, 0);

    // Outlasts the time in which a press after the first one would be ignored.
    wait(0.4f);
    press(middle);
    // The touch stays with the button while it is outside, so coming back before the release still
    // clicks.
    moveTo(outside);
    moveTo(middle);
    release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SkButtonTest, DisabledItSoundsSwallowsAndSurvivesACancelledTouch) {
    // Lies under the first button at a weaker priority and counts into the same number, so a count
    // of zero proves two things: the disabled button did not click, and it let no touch through.
    scene().add(getButton({.normal = npic(1149), .priority = priority::scene, .onClick = [this] { ++clicks; }}),
                {.at = middle});
    press(middle);
    // Disabled while the finger is down: neither the cancel nor the release that follows may bring
    // back the normal look.
    button->setDisable(true);
    cancelTouch();
    release();
    EXPECT_TRUE(showsPicture("npic_1295"));

    wait(0.4f);
    tap(middle);
    press(middle);
    cancelTouch();
    EXPECT_TRUE(button->disabled());
    EXPECT_EQ(clicks, 0);
    // One press before it was disabled, and a tap and a press after.
    EXPECT_EQ(playedEffects().size(), 3u);
}

TEST_F(SkButtonTest, TakesNoTapWhereItIsHiddenClippedOrOutOfView) {
    // The box ends at 240, right through the button's middle, so the same button is cut off ten
    // points to the right and can be seen ten points to the left.
    auto* list = scene().add(make<ClipBox>(Size{240, 320}));
    list->add(button);
    const Point seen = middle - Point{10, 0};

    tap(middle + Point{10, 0});
    list->setVisible(false);
    tap(seen);
    list->setVisible(true);
    // The button is on show, but the tapped point at 230, 160 lies outside this rectangle.
    button->viewRect = Rect{0, 0, 100, 100};
    tap(seen);
    EXPECT_THAT(playedEffects(), testing::IsEmpty());

    button->viewRect.reset();
    // The same point works once nothing stands in the way, so the silence before was not due to a
    // badly chosen spot.
    tap(seen);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SkButtonTest, AnswersWhereItsLookIsDrawnWhateverItsAnchor) {
    // A card whose looks stand on the button's middle and whose button is anchored at its centre, as the gem draw's
    // chests are: the picture lies around the position, and the whole of it answers.
    auto* card = make<SkButton>(priority::window, [this] { ++clicks; });
    Sprite* look = Sprite::fromFile(HD_PNG(npic(1145)));
    ASSERT_NE(look, nullptr);
    const Size size = look->size();
    look->setPosition(size.center());
    card->setImageForState(look, ButtonState::normal);
    card->setAnchor(anchor::center);
    // It stands at the same place and could take the taps meant for the card.
    button->setVisible(false);
    scene().add(card, {.at = middle});

    EXPECT_EQ(card->worldRect(), Rect::around(middle, size));
    // The middle and three corners, each one point inside the edge. The fourth corner is tried
    // from outside, two points beyond it.
    for (const Point spot :
         {Point{0, 0}, Point{-size.width / 2 + 1, size.height / 2 - 1}, Point{size.width / 2 - 1, size.height / 2 - 1},
          Point{size.width / 2 - 1, -size.height / 2 + 1}}) {
        tap(middle + spot);
        wait(0.4f);
    }
    EXPECT_EQ(clicks, 4) << "each corner of the picture answers";
    tap(middle + Point{-size.width / 2 - 2, -size.height / 2 - 2});
    EXPECT_EQ(clicks, 4) << "beside it nothing does";
}

TEST_F(SkButtonTest, WithoutAPressedPictureItGrows) {
    auto* plain = scene().add(getButton({.normal = npic(1149)}), {.at = outside});
    press(plain);
    EXPECT_FLOAT_EQ(plain->scale(), 1.1f);
    release();
    EXPECT_FLOAT_EQ(plain->scale(), 1);
}

TEST_F(SkButtonTest, AToggleKeepsAnyStateItsOwnerGivesIt) {
    constexpr ButtonState on{2};
    button->isToggle = true;
    button->setImageForState(getSprite(npic(1151)), on);
    button->setTitleForState("开", on);
    EXPECT_FALSE(showsText("开"));

    button->setState(on);
    // Neither the press nor the release may put the toggle back to normal; it clicks, and changing
    // the state is left to its owner.
    tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(showsPicture("npic_1151"));
    EXPECT_TRUE(showsText("开"));
}

TEST_F(SkButtonTest, HeldDownItRepeatsInPlaceOfTheClickOnRelease) {
    button->repeats = true;
    press(button);
    // Repeating starts after a pause: nothing at 0.9 seconds, three clicks by 1.5. The release
    // adds none, and nothing comes in the second after it.
    wait(0.9f);
    EXPECT_EQ(clicks, 0);
    wait(0.6f);
    release();
    wait(1);
    EXPECT_EQ(clicks, 3);

    // A short tap on a repeating button still gives its one click.
    tap(button);
    EXPECT_EQ(clicks, 4);
}

TEST_F(SkButtonTest, ItsHandlerMayRemoveIt) {
    const Weak<SkButton> watched = button;
    // The handler clears itself and then removes its button while it is still running. The button
    // must therefore keep the function alive until it returns, and must not touch its own members
    // afterwards.
    button->onClick = [this] {
        button->onClick = nullptr;
        scene().removeChildren();
        ++clicks;
    };
    tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(watched.get(), nullptr);
}

}  // namespace
}  // namespace nimbo
