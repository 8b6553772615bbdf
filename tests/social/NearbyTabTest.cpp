/*
 * Checks the nearby tab of the social window from the player's side: taps, swipes and typed text
 * go in, and the requests, rows and windows that result are compared. The fixture leaves the tab
 * chosen with its first request still unread, so a test either checks that request or drains it
 * with takeAsked before looking at its own. Pages arrive only when a test pushes them, and a row's
 * options lie over the social window, where the tests look for them. Two free functions, for
 * placing the options and reading a typed id, are tested without a window.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "social/SocialTest.h"
#include "social/chat/GamePrivateChat.h"
#include "social/friends/GameSocialExt.h"
#include "social/friends/NearbyTab.h"
#include "support/engine/Find.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SoTableView.h"
#include "widgets/text/SkLabelExtShadow.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/ServerPagedList.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(NearbyPlacesTest, TheOptionsStayClearOfTheSidesOrElseOfTheTopAndBottom) {
    struct Case {
        Point at, place;
    };
    const Size window{480, 320};
    // A point near a side is moved in x alone, to 25 from that side: (10,10) becomes (25,10) and
    // (470,300) becomes (455,300), each keeping its y. Only when x is already clear is y held
    // between 60 and 260, as with (240,10) and (240,300).
    for (const Case& each : std::vector<Case>{{{240, 160}, {240, 160}},
                                              {{10, 10}, {25, 10}},
                                              {{470, 300}, {455, 300}},
                                              {{240, 10}, {240, 60}},
                                              {{240, 300}, {240, 260}}}) {
        EXPECT_EQ(optionsPlace(each.at, window), each.place) << each.at.x << "," << each.at.y;
    }
}

TEST(NearbyPlacesTest, ATypedIdIsReadAsFarAsItIsANumber) {
    EXPECT_EQ(typedPlayerId("9001"), 9001);
    // Leading digits count and what follows them is dropped. Text without leading digits and a
    // number too large for the id both give 0.
    EXPECT_EQ(typedPlayerId("9001号"), 9001);
    EXPECT_EQ(typedPlayerId("小法师"), 0);
    EXPECT_EQ(typedPlayerId("99999999999"), 0) << "beyond 32 bits";
}

class NearbyTabTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        openSocial();
        push(msg::friendList, fourFriends());
        // Drops what opening the window asked for, so that the request of the tab tapped next
        // stands alone in the queue.
        takeAsked();
        tapTab(GameSocial::nearbyTab);
    }

    NearbyTab& tab() const {
        auto* shown = social().tabAs<NearbyTab>();
        // Throws because an ASSERT needs a function returning void, and this one returns a
        // reference.
        if (!shown) throw std::runtime_error("the nearby tab is not shown");
        return *shown;
    }
    bool shown(SkLabelExtShadow* hint) const { return hint && hint->visible(); }
    bool focused(int row) const { return tab().playerRow(row)->child(0)->visible(); }
    void swipe(float by) {
        const Rect table = worldBoundsOf(&tab().list().table());
        // A leftward drag starts 10 inside the right edge and a rightward one 10 inside the left,
        // which leaves it the most room on the table.
        dragBy(Point{by < 0 ? table.right() - 10 : table.left() + 10, table.center().y}, {by, 0});
        wait(1);
    }
    // Null also when something other than the options lies over the window, such as the whisper
    // window.
    GameSocialExt* options() const { return dynamic_cast<GameSocialExt*>(social().over()); }
};

TEST_F(NearbyTabTest, ShowsThePagesOneAtATimeAndASwipeTurnsThem) {
    // The second byte is the page counted from 0, while the page line counts from 1: "00 01" asks
    // for what is shown as 第2页.
    EXPECT_THAT(takeAsked(), ElementsAre(request(msg::nearbyPlayers, "00 00")));
    EXPECT_EQ(awaitedReply(), msg::nearbyPlayers);
    EXPECT_EQ(tab().list().pageLine().getString(), "第1页/第1页");
    push(msg::nearbyPlayers, nearbyPage(0));
    EXPECT_EQ(tab().list().pageLine().getString(), "第1页/共3页");
    EXPECT_FALSE(shown(tab().list().previousHint()));
    EXPECT_TRUE(shown(tab().list().nextHint()));
    EXPECT_TRUE(showsText("左滑显示下一页"));
    EXPECT_TRUE(showsText("路人1", tab().playerRow(0)));
    EXPECT_TRUE(showsText("路人6", tab().playerRow(5)));
    EXPECT_TRUE(showsText("机械师", tab().playerRow(1)));
    screenshot("social-nearby");

    swipe(-260);
    EXPECT_THAT(takeAsked(), ElementsAre(request(msg::nearbyPlayers, "00 01")));
    push(msg::nearbyPlayers, nearbyPage(1));
    EXPECT_EQ(tab().list().pageLine().getString(), "第2页/共3页");
    EXPECT_TRUE(shown(tab().list().previousHint()));
    EXPECT_TRUE(showsText("路人7", tab().playerRow(0)));
    swipe(260);
    EXPECT_THAT(takeAsked(), ElementsAre(request(msg::nearbyPlayers, "00 00")));
    push(msg::nearbyPlayers, nearbyPage(0));
    swipe(260);
    EXPECT_THAT(takeAsked(), IsEmpty()) << "nothing before the first page";
}

TEST_F(NearbyTabTest, APlayerTouchedTwiceOffersFourThingsWhereTheFingerLifts) {
    // The last page is not full, so row 5 has no player, and tapping it must leave the selection
    // at -1.
    push(msg::nearbyPlayers, nearbyPage(2));
    takeAsked();
    tap(tab().playerRow(5));
    EXPECT_EQ(tab().preNearbySelect(), -1) << "a row without a player";
    tap(tab().playerRow(1));
    EXPECT_TRUE(focused(1));
    tap(tab().playerRow(0));
    EXPECT_FALSE(focused(1));
    EXPECT_TRUE(focused(0));
    EXPECT_EQ(options(), nullptr);

    // The point is taken before the tap, since the options must appear centred on where that tap
    // ended. Row 0 is already focused, so this one tap opens them.
    const Point lift = Spot(tab().playerRow(0)).point.value();
    tap(lift);
    ASSERT_NE(options(), nullptr);
    EXPECT_EQ(options()->player().id, 9112);
    EXPECT_EQ(options()->player().name, "路人13");
    EXPECT_NEAR(worldBoundsOf(&options()->column()).center().x, lift.x, 1);
    screenshot("social-nearby-options");

    tap(options()->column().button(3));
    EXPECT_THAT(takeAsked(), ElementsAre(command("S:11460&0&9112")));
    step();
    EXPECT_EQ(options(), nullptr) << "a choice closes the options";
    // The row stays selected after a choice, so one more tap is enough to bring the options back.
    tap(tab().playerRow(0));
    ASSERT_NE(options(), nullptr);
    tap(options()->column().button(1));
    // 0x2398 is 9112, the player of row 0. This request leaves no reply awaited, unlike the same
    // message sent from the ranking window.
    EXPECT_THAT(takeAsked(), ElementsAre(request(msg::relationOperate, "00 00 00002398")));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    tap(tab().playerRow(0));
    tap(options()->column().button(2));
    auto* whisper = dynamic_cast<GamePrivateChat*>(social().over());
    ASSERT_NE(whisper, nullptr);
    EXPECT_EQ(whisper->targetID(), 9112);
}

TEST_F(NearbyTabTest, TheOptionsKeepTheirPlayerWhenANewPageComesAndGoAtATouchElsewhere) {
    push(msg::nearbyPlayers, nearbyPage(0));
    tap(tab().playerRow(2));
    tap(tab().playerRow(2));
    ASSERT_NE(options(), nullptr);
    // The new page clears the selection but not the open options. They must still act on the
    // player they were opened for: 0x238E is 9102, not whoever now stands in row 2.
    push(msg::nearbyPlayers, nearbyPage(1));
    EXPECT_EQ(tab().preNearbySelect(), -1);
    takeAsked();
    tap(options()->column().button(0));
    EXPECT_THAT(takeAsked(), ElementsAre(request(msg::playerAttributes, "0000238E")));
    pushFailure(msg::playerAttributes);
    social().over()->detach();
    step();

    // With the selection cleared, the first tap only focuses the row and the second opens the
    // options.
    tap(tab().playerRow(3));
    tap(tab().playerRow(3));
    ASSERT_NE(options(), nullptr);
    tap(Point{470, 20});
    step();
    EXPECT_EQ(options(), nullptr);
    EXPECT_THAT(takeAsked(), IsEmpty());
}

TEST_F(NearbyTabTest, TheSearchOpensTheSheetOfTheIdTyped) {
    push(msg::nearbyPlayers, nearbyPage(0));
    takeAsked();
    tap(&tab().searchButton());
    EXPECT_THAT(popUps(), ElementsAre("ID不能为空"));
    EXPECT_TRUE(showsText("ID不能为空"));
    EXPECT_THAT(takeAsked(), IsEmpty());
    wait(3);

    tap(&tab().searchField());
    type("9001");
    pressBack();
    wait(0.5f);
    tap(&tab().searchButton());
    // 0x2329 is 9001, the number typed into the field.
    EXPECT_THAT(takeAsked(), ElementsAre(request(msg::playerAttributes, "00002329")));
    EXPECT_NE(social().over(), nullptr);
}

}  // namespace
}  // namespace nimbo
