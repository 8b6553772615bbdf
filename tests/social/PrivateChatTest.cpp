/*
 * Drives a whisper window opened over a plain opener window, and checks the bytes it sends, the
 * lines it shows and how it shares touches and the keyboard with what lies beneath. The fixture
 * opens it for partner 1042, while the tests treat the player as 7. Lines come in through
 * onGetChatInfo, whereas typing and tapping lead to requests read back with takeSent.
 */
#include <gmock/gmock.h>

#include "social/chat/GameChatExt.h"
#include "social/chat/GamePrivateChat.h"
#include "support/game/Legibility.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both directions carry the partner's name markup, so only the ids tell a line received from a
// line sent. Channel 6 is the same number that leads the window's own request 1600.
ChatInfo whispered(int32_t from, int32_t to, std::string content) {
    return {.senderId = from,
            .secondId = to,
            .name = "<html><t>[铁山]:<t/><html/>",
            .content = std::move(content),
            .channel = 6};
}

/// Something that a whisper window opens over, and that counts the taps that reach it.
class Opener : public Window {
public:
    Opener() {
        setSize({480, 320});
        // Neither swallowing nor claiming the touch makes this a pure counter: taps grows only
        // when nothing above has kept the touch to itself.
        listenForTouches({.priority = priority::window, .swallows = false});
    }
    bool touchBegan(const Touch&) override {
        ++taps;
        return false;
    }
    int taps = 0;
};

class PrivateChatTest : public StandInWorldTest {
protected:
    void SetUp() override {
        StandInWorldTest::SetUp();
        opener_ = scene().add(make<Opener>());
        window_ = openPrivateChat(*opener_, 1042, "铁山", priority::dialog);
        step();
    }

    GamePrivateChat& window() const { return *window_; }
    SkButton* control(int tag) const { return window().controls().childAs<SkButton>(tag); }

    Opener* opener_ = nullptr;
    // Weak, so that a test can see the window go: the pointer reads null once it has closed.
    Weak<GamePrivateChat> window_;
};

TEST_F(PrivateChatTest, WhispersToThePartnerWithAFaceAndShowsTheirLines) {
    EXPECT_TRUE(showsText("铁山", &window().controls()));
    window().onGetChatInfo({whispered(1042, 7, "在吗"), whispered(7, 1042, "在")});
    EXPECT_EQ(window().list().rowCount(), 2);
    EXPECT_TRUE(showsText("在吗", window().list().row(0)));

    tap(control(2));
    tap(findSprite("face/f00"));
    // Appends to what the field holds. Setting only the new words would wipe out the face markup
    // that the tapped picture has just put there.
    window().editBox().setTextFieldString(window().editBox().getTextFieldString() + "你好");
    tap(control(4));
    EXPECT_THAT(takeSent(),
                ElementsAre(request(1600, Fields().i8(6).i32(1042).str("<html><p>face/f00<p/><html/>你好"))));
    EXPECT_EQ(window().editBox().getTextFieldString(), "");

    wait(0.5f);
    // Sending has emptied the field, so this tap must give the prompt and send nothing.
    tap(control(4));
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_THAT(popUps(), ElementsAre("请输入内容"));
}

TEST_F(PrivateChatTest, TheNamesTheLinesAndTheHintReadOnTheirGround) {
    // A name as the server sends it: yellow, underlined, a link to the sender's sheet.
    const std::string name = "<html><t>[铁山]<t/><c>255,255,13<c/><u>1<u/><i>1206<i/><v>1042<v/><html/>:";
    window().onGetChatInfo({{.senderId = 1042, .secondId = 7, .name = name, .content = "在吗", .channel = 6}});
    wait(0.5f);
    expectReadable(*this, window(), "whisper", screenshot("whisper"));
}

TEST_F(PrivateChatTest, TheHintKeepsClearOfTheInputFramesBorder) {
    Node* hint = findText("请输入内容", &window().editBox());
    ASSERT_NE(hint, nullptr);
    const Rect text = hint->worldBounds();
    const Node* frame = nullptr;
    // The frame is found by its place, as a child drawn behind the others (z below 0) whose bounds
    // hold the middle of the hint.
    for (const auto& child : window().controls().children()) {
        if (child->z() < 0 && child->worldBounds().contains(text.center())) frame = child.get();
    }
    ASSERT_NE(frame, nullptr) << "the hint lies on the input frame";
    // Half a unit is allowed for rounding: a gap of 5.5 passes and 5.4 does not.
    EXPECT_GE(text.left() - frame->worldBounds().left(), 6 - 0.5f);
}

TEST_F(PrivateChatTest, OnlyItemLinksAreFollowedAndTheOpenerTakesNoTouch) {
    const int before = opener_->taps;
    // Both lines have the same shape, a picture with a link and a command, and differ in the
    // command. The S:11530 link must stay silent, while the S:11378 one is sent word for word.
    window().onGetChatInfo(
        {whispered(1042, 7, "<html><p>portrait/monster3<p/><i>1530<i/><v>S:11530&55&&1042<v/><html/>"),
         whispered(1042, 7, "<html><p>props/101<p/><i>1378<i/><v>S:11378&0&3&901&1042<v/><html/>")});
    tap(findSprite("portrait/monster3", &window().list()));
    EXPECT_THAT(takeSent(), IsEmpty());
    tap(findSprite("props/101", &window().list()));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11378&0&3&901&1042")));
    // Both taps landed on the whisper window, so the opener's count must not have moved.
    EXPECT_EQ(opener_->taps, before);
}

TEST_F(PrivateChatTest, ItsCloseButtonTakesOnlyTheWhisperWindowAway) {
    tap(control(3));
    ASSERT_NE(findNode<GameChatExt>(), nullptr);
    EXPECT_THAT(takeSent(), ElementsAre(request(1604)));
    push(1604, Fields().i16(0).i16(0));
    // The first button found inside the extra window closes that window alone. The whisper window
    // must outlive it and go only by its own frame's button.
    tap(findNode<SkButton>(findNode<GameChatExt>()));
    ASSERT_EQ(findNode<GameChatExt>(), nullptr);
    ASSERT_NE(window_.get(), nullptr);
    tap(findNode<WindowFrame>(&window())->closeButton());
    EXPECT_EQ(window_.get(), nullptr);
    EXPECT_EQ(opener_->parent(), &scene());
}

TEST_F(PrivateChatTest, WhatIsTypedAsItOpensLandsInItsFieldAndNotInTheFieldBeneath) {
    // The window from SetUp has to go first, so that the field beneath can take the keyboard.
    // Typing "a" proves that it did, without which the last check would show little.
    window().close();
    auto* beneath = opener_->add(make<SkTextFieldExt>(TextFieldOptions{.frame = {{20, 20}, {200, 28}}}));
    tap(beneath);
    type("a");
    ASSERT_EQ(beneath->getTextFieldString(), "a") << "the field beneath had the keyboard";

    window_ = openPrivateChat(*opener_, 1042, "铁山", priority::dialog);
    step();
    // Nothing is tapped before typing: opening the window must itself move the keyboard to its
    // field.
    type("你好");
    EXPECT_EQ(window().editBox().getTextFieldString(), "你好");
    EXPECT_EQ(beneath->getTextFieldString(), "a");
}

}  // namespace
}  // namespace nimbo
