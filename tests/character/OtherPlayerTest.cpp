#include "character/details/GameArticleInfo.h"
#include "character/other/GameOtherRolePortrait.h"
#include "character/sheet/AttributePanel.h"
#include "character/sheet/PortraitLeftPanel.h"
#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "social/chat/GamePrivateChat.h"
#include "support/game/GameTest.h"
#include "widgets/SkButton.h"
#include "windows/FeatureSeams.h"
#include "windows/GoodsCell.h"
#include "windows/WindowFrame.h"
#include "world/WorldFixture.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;

constexpr int32_t stranger = 77;

/// The world, with the sandbox answering as another player's server would.
class OtherPlayerTest : public SandboxWorldTest {
protected:
    /// As a list of players does: the sheet goes on the list, and asks for the player itself.
    GameOtherRolePortrait* view(int32_t playerId) {
        EXPECT_TRUE(featureSeams().otherPlayerSheet);
        auto* sheet = dynamic_cast<GameOtherRolePortrait*>(featureSeams().otherPlayerSheet(playerId, priority::dialog));
        EXPECT_NE(sheet, nullptr);
        if (!sheet) return nullptr;
        // Any window of the container stands in for the list, under the item details that the sheet opens.
        WorldWindow* list = gotoSkill();
        EXPECT_NE(list, nullptr);
        if (list) list->add(sheet, {.z = 2, .tag = 2});
        settle();
        return sheet;
    }
};

TEST_F(OtherPlayerTest, ShowsThePlayersFigureEquipmentAndAttributes) {
    GameOtherRolePortrait* sheet = view(stranger);
    ASSERT_NE(sheet, nullptr);
    EXPECT_THAT(sent(msg::playerAttributes), ElementsAre(request(msg::playerAttributes, "0000004D")));
    ASSERT_TRUE(sheet->sheet());
    EXPECT_EQ(sheet->sheet()->info.playerId, stranger);
    ASSERT_NE(sheet->leftPanel(), nullptr);
    ASSERT_NE(sheet->rightPanel(), nullptr);
    EXPECT_TRUE(showsText("ID:77"));
    EXPECT_TRUE(showsText("路人"));
    EXPECT_TRUE(showsPicture("props/105", sheet->leftPanel()->caseAt(0)));
    // The stranger's sheet has no attack mode to change.
    EXPECT_FALSE(showsPicture("npic_1059", sheet));
    wait(1.2f);
    screenshot("other_player");
}

TEST_F(OtherPlayerTest, MarksNoneOfThePlayersEquipmentAsOutgrownByTheOwnLevel) {
    // Far above the stranger's level-25 sword, whose arrow would tell the own role to replace it.
    GameData::getInstance().ownPlayer->level = 60;
    GameOtherRolePortrait* sheet = view(stranger);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(showsPicture("props/105", sheet->leftPanel()->caseAt(0)));
    EXPECT_FALSE(showsPicture("npic_10023", sheet->leftPanel()));
}

TEST_F(OtherPlayerTest, AWornItemShowsItsDetailsAboveTheSheet) {
    GameOtherRolePortrait* sheet = view(stranger);
    ASSERT_NE(sheet, nullptr);
    takeSent();
    tap(sheet->leftPanel()->caseAt(0));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&1&11&9001&77"));
    settle();
    auto* details = findWindow<GameArticleInfo>(WindowId::articleInfo);
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(showsText("赤霄剑(+6)"));
    screenshot("other_player_item");
    tap(details->frame()->closeButton());
    EXPECT_EQ(findWindow(WindowId::articleInfo), nullptr);
    EXPECT_EQ(findNode<GameOtherRolePortrait>(), sheet);
}

TEST_F(OtherPlayerTest, TheButtonsAskForFriendshipAndTheCloseButtonTakesTheSheetAway) {
    GameOtherRolePortrait* sheet = view(stranger);
    ASSERT_NE(sheet, nullptr);
    takeSent();
    tap(sheet->button(GameOtherRolePortrait::addFriend));
    EXPECT_THAT(sent(msg::relationOperate), ElementsAre(request(msg::relationOperate, "00 00 0000004D")));
    tap(sheet->button(GameOtherRolePortrait::whisper));
    auto* whisper = findNode<GamePrivateChat>(sheet);
    ASSERT_NE(whisper, nullptr);
    whisper->detach();
    step();
    tap(sheet->frame().closeButton());
    EXPECT_EQ(findNode<GameOtherRolePortrait>(), nullptr);
}

}  // namespace
}  // namespace nimbo
