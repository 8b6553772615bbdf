/*
 * Checks the creation of a role: turning the carousel of careers, switching the sex, naming the
 * role, and the ways out to the world, the menu and the career page. Career and sex are small
 * numbers from 0 that pick the children of their lists and together the figure's model. A change
 * of either starts a turn of about half a second and a request for a random name, so most tests
 * wait out the turn and push a name before they go on.
 */
#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/EditBox.h"
#include "engine/services/Notifications.h"
#include "login/GameCSRole.h"
#include "login/GameMenu.h"
#include "login/RoleProposal.h"
#include "sandbox/server/features/Roles.h"
#include "support/game/GameTest.h"
#include "widgets/SkLayerExt.h"
#include "widgets/lists/GameTableView.h"
#include "world/GameLoading.h"
#include "world/actors/GameAction.h"
#include "world/actors/GameModelCache.h"
#include "world/actors/ModelFigure.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoleCreationTest : public GameTest {
protected:
    // Entering the world builds a bare layer here, so tests can follow a role into it without the
    // real world's scene. The base class sets the game up first.
    void SetUp() override {
        GameTest::SetUp();
        GameManage::getInstance().setSceneFactory(SceneType::world, [] { return makeScene(make<Layer>()); });
    }

    GameCSRole* open() { return creation_ = showScreen(make<GameCSRole>()); }

    // A figure counts as shown when at least one of its layers is visible; without an actor or a
    // frame node it is not shown.
    bool figureShows() const {
        const GameAction* actor = creation_->actor();
        if (!actor || !actor->frameNode()) return false;
        return std::ranges::any_of(actor->frameNode()->children(), [](const auto& layer) { return layer->visible(); });
    }
    // Compares addresses, which relies on the cache giving the same data for the same name. The
    // digits of the name are the sex and then the career: "role02" is career 2 with sex 0,
    // "role10" is career 0 with sex 1.
    bool shows(std::string_view model) const {
        return creation_->actor()->modelData() == GameModelCache::getInstance().readKK(model).get();
    }
    // Looked up at each call and not stored, so it also finds the new nodes after the page has
    // been built again.
    Node* career(int number) const { return creation_->careerList()->child(number); }
    Node* portrait(int sex) const { return creation_->sexList()->child(sex); }

    GameCSRole* creation_ = nullptr;
};

TEST_F(RoleCreationTest, AnotherCareerTurnsTheCarouselShowsItsFigureAndAsksForAName) {
    open();
    EXPECT_TRUE(figureShows());
    tap(career(0));
    EXPECT_THAT(takeSent(), IsEmpty()) << "the career that is chosen already";

    tap(career(2));
    EXPECT_EQ(creation_->getCareer(), 2);
    EXPECT_TRUE(creation_->getMoving());
    // The last digit is the sex. The career isn't part of the request: it is 2 here, and the text
    // is still "00".
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::randomName, "00")));
    // Tapped before any time has passed, so the turn is still under way and the choice must stay
    // at 2.
    tap(career(1));
    EXPECT_EQ(creation_->getCareer(), 2) << "taps during the turn are ignored";

    wait(0.6f);
    EXPECT_FALSE(creation_->getMoving());
    EXPECT_EQ(positionOf(career(2)).x, 150) << "the chosen one comes to the middle";
    EXPECT_FLOAT_EQ(career(2)->scale(), 1);
    EXPECT_FLOAT_EQ(career(0)->scale(), 0.6f);
    EXPECT_TRUE(figureShows());
    EXPECT_TRUE(shows("role02"));

    push(msg::randomName, "'紫萱'");
    EXPECT_EQ(creation_->nickName(), "紫萱");
    EXPECT_EQ(awaitedReply(), std::nullopt);
}

/// The glowing ring marks the chosen role where he stands, whole on the screen, and not alone in a corner.
TEST_F(RoleCreationTest, TheRingGlowsUnderTheChosenRolesFeet) {
    open();
    wait(0.6f);
    Node* panel = creation_->actor()->parent();
    Node* ring = panel->child(GameCSRole::effectTag);
    ASSERT_NE(ring, nullptr);
    EXPECT_LT(ring->z(), creation_->actor()->z()) << "behind the figure";
    // The zero point of the figure's own coordinates is where its feet stand, so the ring's box
    // has to contain that point.
    EXPECT_TRUE(ring->worldBounds().contains(creation_->actor()->toWorld({}))) << "around his feet";
    EXPECT_TRUE(Rect({0, 0}, windowSize()).contains(ring->worldBounds()));
}

// The two portraits act as one switch. A tap on the one in front changes the sex too, unlike a tap
// on the chosen career, which does nothing.
TEST_F(RoleCreationTest, EitherPortraitSwitchesTheSex) {
    open();
    tap(portrait(1));
    EXPECT_EQ(creation_->getSex(), 1);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::randomName, "01")));
    wait(0.6f);
    // The chosen one comes to the front place, and the other takes its old one.
    EXPECT_FLOAT_EQ(portrait(1)->scale(), 2);
    EXPECT_FLOAT_EQ(portrait(0)->scale(), 1.2f);
    EXPECT_EQ(positionOf(portrait(1)).x, 100);
    EXPECT_EQ(positionOf(portrait(0)).x, 200);
    EXPECT_TRUE(shows("role10"));
    // Answers the request for a name, so that no reply is awaited when the second tap comes.
    push(msg::randomName, "'紫萱'");

    tap(portrait(1));
    EXPECT_EQ(creation_->getSex(), 0);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::randomName, "00")));
    wait(0.6f);
    EXPECT_EQ(positionOf(portrait(0)).x, 100);
    EXPECT_EQ(positionOf(portrait(1)).x, 200);
}

// The limit counts characters and not bytes. The second name has seven characters of three bytes
// each and keeps six, which is 18 bytes. The third has exactly six, so it stays whole and no
// notice appears.
TEST_F(RoleCreationTest, ANameIsCutToSixCharactersAndSentWithTheChoice) {
    GameData::getInstance().setSessionID("s1");
    GameData::getInstance().userID = 42;
    open();
    tap(portrait(1));
    wait(0.6f);
    push(msg::randomName, "'紫萱'");
    takeSent();
    const std::pair<std::string_view, std::string_view> names[] = {
        {"abcdefgh", "abcdef"}, {"云砂境的勇士们", "云砂境的勇士"}, {"星落云间之夜", "星落云间之夜"}};
    for (const auto& [typed, kept] : names) {
        creation_->setNickName("");
        tap(findNode<EditBox>());
        type(typed);
        // The line break ends the input; the name is checked after that.
        type("\n");
        EXPECT_EQ(creation_->nickName(), kept);
        // The player is told when his name was cut.
        wait(0.6f);
        EXPECT_EQ(findText("名字最多六个字，已截去多余的字") != nullptr, typed != kept) << typed;
        // Lets the notice disappear before the next name is typed; otherwise the one for the
        // second name could still be there when the third expects none.
        wait(2.5f);
    }
    // The button that creates the role is found by its distance from the middle of the window. The
    // name sent is the last one typed, along with the session, the user's id, career 0 and sex 1.
    tap(Spot(windowSize().center() + Point{97, -145}));
    EXPECT_THAT(takeSent(),
                ElementsAre(request(msg::createRole, Fields().str("s1").i32(42).str("星落云间之夜").i8(0).i8(1))));
    EXPECT_EQ(awaitedReply(), msg::createRole);
}

// A player query that begins with 0 reports no role and leaves the screen as it is. The reply with
// a role sets the player's id and leads into the world.
TEST_F(RoleCreationTest, TheServersAnswerLeadsIntoTheWorldOrNowhere) {
    open();
    push(msg::playerQuery, Fields().i8(0).i32(5));
    EXPECT_EQ(scene().child(0), creation_);

    push(msg::playerQuery, sandbox::playerWithRole(5, 1001));
    step();
    EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::world);
    EXPECT_EQ(GameData::getInstance().playerID, 1001);
    EXPECT_NE(findNode<GameLoading>(), nullptr);
}

TEST_F(RoleCreationTest, ALogOutGoesBackToTheMenu) {
    open();
    notifications().post("GAMEUSERLOGINOUT");
    step();
    EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::menu);
    EXPECT_NE(dynamic_cast<GameMenu*>(scene().child(0)), nullptr);
    notifications().post("GAMEUSERLOGINOUT");  // the creation is gone, and the menu is there already
    step();
    EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::menu);
}

// The proposal's choices are in place as soon as the scene stands, with no turn to wait for. The
// second proposal equals the values that a new page starts with, so nothing may be moving.
TEST_F(RoleCreationTest, AProposalTurnsTheChoiceBeforeTheSceneShows) {
    showRoleCreation({.career = 2, .sex = 1, .name = "月华"});
    step();
    auto* creation = dynamic_cast<GameCSRole*>(scene().child(0));
    ASSERT_NE(creation, nullptr);
    EXPECT_EQ(creation->getCareer(), 2);
    EXPECT_EQ(creation->getSex(), 1);
    EXPECT_EQ(creation->nickName(), "月华");
    EXPECT_EQ(creation->actor()->modelData(), GameModelCache::getInstance().readKK("role12").get());

    showRoleCreation({.career = 0, .sex = 0, .name = "铁山"});
    step();
    creation = dynamic_cast<GameCSRole*>(scene().child(0));
    EXPECT_FALSE(creation->getMoving()) << "the page is left as built";
    EXPECT_EQ(creation->nickName(), "铁山");
}

// The career page replaces the creation page's content inside the same screen, so the choice must
// survive in the screen itself. On the way back there is no wait before the checks: the carousel
// has to be built in its turned position and not turn there again.
TEST_F(RoleCreationTest, TheChosenCareersDetailPageOpensByItsButtonAndGoesBackWithTheChoiceAndTheName) {
    open();
    tap(career(2));
    wait(0.6f);
    push(msg::randomName, "'云翔'");
    tap(portrait(1));
    wait(0.6f);
    push(msg::randomName, "'月华'");
    tap(findText("职业介绍"));
    EXPECT_EQ(creation_->getGuiFor(), GameCSRole::Page::careerDetail);
    EXPECT_TRUE(showsText("法师职业介绍"));
    EXPECT_TRUE(showsText("擅长冰火两重天"));
    EXPECT_EQ(creation_->nickName(), "月华");
    screenshot("login-career-detail-mage");

    tap(findSprite("c09"));
    EXPECT_EQ(creation_->getGuiFor(), GameCSRole::Page::create);
    // The carousel stands as it was turned, the chosen face in front, and the figure and name are the chosen ones.
    EXPECT_EQ(positionOf(career(2)).x, 150);
    EXPECT_FLOAT_EQ(career(2)->scale(), 1);
    EXPECT_EQ(positionOf(portrait(1)).x, 100);
    EXPECT_FLOAT_EQ(portrait(1)->scale(), 2);
    EXPECT_TRUE(shows("role12"));
    EXPECT_EQ(creation_->nickName(), "月华");
}

// Opened without any choice, the page describes career 0, the swordsman.
TEST_F(RoleCreationTest, TheCareerDetailPageGoesBackToCreation) {
    open()->gameInit(GameCSRole::Page::careerDetail);
    EXPECT_TRUE(showsText("剑士职业介绍"));
    EXPECT_TRUE(showsText("擅长打飞机"));
    screenshot("login-career-detail");
    tap(findSprite("c09"));
    EXPECT_EQ(creation_->getGuiFor(), GameCSRole::Page::create);
    EXPECT_NE(creation_->careerList(), nullptr);

    // The tag selects the picture: a holder tagged 2 gets "career_2_1". The mask is the holder's
    // child 1, and turning it off removes that child.
    auto* holder = scene().add(make<Node>(), {.tag = 2});
    creation_->setPortraitMask(*holder, true);
    EXPECT_TRUE(showsPicture("career_2_1", holder));
    creation_->setPortraitMask(*holder, false);
    EXPECT_EQ(holder->child(1), nullptr);
    EXPECT_NE(GameCSRole::makePortraitForm("creater/c02", "creater/c04", true)->children().size(), 1u);
}

// In UTF-8 a character is one lead byte and its continuation bytes. Three characters of "ab云c" are
// therefore 1 + 1 + 3 = 5 bytes, and the cut never falls inside 云. A limit beyond the end gives
// back the whole text.
TEST(FirstCharacters, CountsALeadByteAndItsContinuations) {
    EXPECT_EQ(firstCharacters("", 6), "");
    EXPECT_EQ(firstCharacters("ab云c", 3), "ab云");
    EXPECT_EQ(firstCharacters("云砂境", 6), "云砂境");
}

}  // namespace
}  // namespace nimbo
