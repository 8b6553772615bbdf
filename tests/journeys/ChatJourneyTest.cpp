#include "character/details/GameArticleInfo.h"
#include "character/other/GameOtherRolePortrait.h"
#include "social/chat/GameChat.h"
#include "social/chat/GameChatExt.h"
#include "social/chat/GamePrivateChat.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/lists/SkScrollMenu.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameRole.h"

namespace nimbo {
namespace {

using ChatJourney = JourneyTest;

TEST_F(ChatJourney, SendsALineWithAFaceAndAnItemLinkOpensTheLinkAndWhispers) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    GameChat* chat = openTheChatsInserts();
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(waitInRealTime([] { return !findNode<GameChatExt>()->additiveAsItemVtr().empty(); }));
    wait(0.5f);
    screenshot("chat-journey-insert");
    const int icon = findNode<GameChatExt>()->additiveAsItemVtr().front().icon;
    const std::string name = findNode<GameChatExt>()->additiveAsItemVtr().front().name;
    tap(findNode<GameChatExt>()->table()->child(0));
    tap(chat->bar().child(1));
    screenshot("chat-journey-faces");
    tap(findSprite("face/f03"));
    tap(&chat->editBox());
    type("快看");
    tap(chat->bar().child(4));

    ASSERT_TRUE(waitInRealTime([&] { return chat->list().rowCount() >= 1; }));
    wait(0.5f);
    screenshot("chat-journey-line");
    EXPECT_TRUE(showsText("[" + name + "]", chat->list().row(0))) << "the link names its item";
    EXPECT_FALSE(showsText("[-", chat->list().row(0)));
    Sprite* link = findSprite(propsPicture(icon), chat->list().row(0));
    ASSERT_NE(link, nullptr);
    tap(link);
    ASSERT_TRUE(waitInRealTime([] { return findNode<GameArticleInfo>() != nullptr; }));
    wait(0.5f);
    screenshot("chat-journey-item-details");
    tap(findNode<WindowFrame>(findNode<GameArticleInfo>())->closeButton());

    // A walker greets the line; his name opens his sheet, and the sheet a whisper to him.
    ASSERT_TRUE(waitInRealTime([&] { return chat->list().rowCount() == 2; }));
    Node* greeting = chat->list().row(1);
    tap(greeting->toWorld({12, greeting->height() / 2}));
    ASSERT_TRUE(waitInRealTime([] {
        auto* sheet = findNode<GameOtherRolePortrait>();
        return sheet && sheet->button(GameOtherRolePortrait::whisper);
    }));
    wait(0.5f);
    screenshot("chat-journey-sheet");
    tap(findNode<GameOtherRolePortrait>()->button(GameOtherRolePortrait::whisper));
    auto* whisper = findNode<GamePrivateChat>();
    ASSERT_NE(whisper, nullptr);
    EXPECT_EQ(whisper->targetID(), 9001);
    // The chat's field beneath had the keyboard; the whisper's takes it from a tap anywhere on its frame.
    SkTextFieldExt& field = whisper->editBox();
    tap(field.toWorld({field.width() / 2, 12}));
    type("一起下副本吗");
    EXPECT_EQ(field.getTextFieldString(), "一起下副本吗");
    EXPECT_EQ(chat->editBox().getTextFieldString(), "");
    tap(whisper->controls().child(4));
    ASSERT_TRUE(appears("收到，一会儿组队下副本吧！"));
    wait(0.5f);
    screenshot("chat-journey-whisper");
    EXPECT_EQ(whisper->list().rowCount(), 2);
    // The insert panel over the whisper shades what lies beneath it, the close buttons of the windows under it too.
    tap(whisper->controls().child(3));
    ASSERT_TRUE(waitInRealTime(
        [] { return findNode<GameChatExt>() && !findNode<GameChatExt>()->additiveAsItemVtr().empty(); }));
    wait(0.5f);
    screenshot("chat-journey-whisper-insert");
    tap(findNode<SkButton>(findNode<GameChatExt>()));
    tap(findNode<WindowFrame>(whisper)->closeButton());
    tap(findNode<WindowFrame>(findNode<GameOtherRolePortrait>())->closeButton());
    wait(0.5f);

    // A line for a team that the player does not have is not sent to no one without a word.
    tap(chat->bar().child(0));
    ASSERT_NE(findNode<GameChatExt>(), nullptr);
    tap(findNode<GameChatExt>()->table()->child(2));
    tap(&chat->editBox());
    type("有人吗");
    tap(chat->bar().child(4));
    ASSERT_TRUE(appears("你还没有队伍，无法在队伍频道发言"));
    EXPECT_TRUE(showsPicture("chat/csfN03", &chat->tabs())) << "the guild's tab";
}

}  // namespace
}  // namespace nimbo
