/*
 * Follows the mailbox from its list to the bag: mails are opened, their goods and silver taken,
 * then deleted singly and together, and the potions are looked for among the player's goods. The
 * helpers look the window up afresh at each call, so no pointer is kept across a change of the
 * list. Row indexes refer to the list as it stands, which is why mails 3 and 2 are handled before
 * the deletion.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "character/bag/GameKnapsack.h"
#include "character/details/GameArticleInfo.h"
#include "character/sheet/GamePortrait.h"
#include "core/data/GameData.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "social/mail/GameMail.h"
#include "support/engine/Find.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

class MailJourney : public JourneyTest {
protected:
    static GameMail* mail() { return findWindow<GameMail>(WindowId::mail); }
    static Node* row(int index) { return mail()->mailTable().row(index); }
    // A row without the mark and a row with a hidden one both count as having no goods.
    static bool goodsMarked(int index) {
        Node* mark = row(index)->child(5);
        return mark && mark->visible();
    }
    /// Touches a mail, and plays on until it is open.
    void open(int index) {
        // The id is noted before the tap and compared afterwards, so a mail that was already open
        // does not satisfy the wait.
        const int32_t id = mail()->mailListVtr()[static_cast<size_t>(index)].mailId;
        tap(row(index));
        ASSERT_TRUE(waitInRealTime([id] { return mail()->openMail() && mail()->openMail()->mailId == id; }));
    }
    void press(SkButton& button) {
        // Leaves time since the last press, as a button takes no second one sooner.
        wait(0.4f);
        tap(&button);
    }
    static int32_t silver() { return GameData::getInstance().ownPlayer->money; }
};

TEST_F(MailJourney, ReadsTakesAndDeletesTheMailAndTheGoodsReachTheBag) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    tap(findNode<GameControlPanel>()->featureIcon(feature::mail));
    // mail() is null until the window exists, so it is tested before the row count.
    ASSERT_TRUE(waitInRealTime([] { return mail() && mail()->mailTable().rowCount() == 4; }));
    EXPECT_TRUE(showsText("(已读)", row(0)));
    for (int index : {1, 2, 3}) EXPECT_TRUE(showsText("(未读)", row(index))) << index;
    EXPECT_FALSE(goodsMarked(1));
    EXPECT_TRUE(goodsMarked(2));
    EXPECT_TRUE(goodsMarked(3));
    EXPECT_TRUE(showsText("邮件保存7天,逾期将被删除,包括物品"));
    wait(0.5f);
    screenshot("mail-journey-1-box");

    ASSERT_NO_FATAL_FAILURE(open(3));
    EXPECT_TRUE(showsText("(已读)", row(3)));
    EXPECT_TRUE(showsText("这些药水请收好", &mail()->frame()));
    EXPECT_TRUE(showsText("12", &mail()->attachmentCell()));
    EXPECT_TRUE(showsText("0", &mail()->frame()));
    wait(0.5f);
    screenshot("mail-journey-2-potions");

    tap(&mail()->attachmentCell());
    ASSERT_TRUE(waitForWindow<GameArticleInfo>(WindowId::articleInfo));
    ASSERT_TRUE(appears("恢复500点生命"));
    wait(0.5f);
    screenshot("mail-journey-3-details");
    tap(findNode<WindowFrame>(findWindow(WindowId::articleInfo))->closeButton());
    wait(0.5f);

    press(mail()->takeButton());
    ASSERT_TRUE(waitInRealTime([] { return !goodsMarked(3); }));
    // Taking the goods empties the open mail as well as clearing the row's mark.
    EXPECT_FALSE(mail()->openMail()->goods);
    const auto bag = GameData::getInstance().getGoodsMap(playerGoodsLocationType::bag).snapshot();
    EXPECT_TRUE(std::ranges::any_of(bag, [](const auto& slot) { return slot.second.name == "大还丹"; }));

    ASSERT_NO_FATAL_FAILURE(open(2));
    EXPECT_TRUE(showsText("5000", &mail()->frame()));
    // Read just before the press, so the check is on the gain of 5000 and not on a fixed purse.
    const int32_t before = silver();
    press(mail()->takeButton());
    ASSERT_TRUE(waitInRealTime([&] { return silver() == before + 5000; }));
    EXPECT_FALSE(goodsMarked(2));

    press(mail()->deleteButton());
    // The open mail is the one deleted: four rows become three, and neither an open mail nor a
    // selection (-1) remains.
    ASSERT_TRUE(waitInRealTime([] { return mail()->mailTable().rowCount() == 3; }));
    EXPECT_FALSE(mail()->openMail());
    EXPECT_EQ(mail()->preSelect(), -1);
    EXPECT_FALSE(showsText("登录奖励", &mail()->frame()));
    wait(0.5f);
    screenshot("mail-journey-4-deleted");

    press(mail()->takeAllButton());
    // The goods count as taken once no npic_1991 sprite is left in the window; deleting follows
    // after that.
    ASSERT_TRUE(waitInRealTime([] { return !findNode<GameMail>() || !findSprite("npic_1991", mail()); }));
    press(mail()->deleteAllButton());
    ASSERT_TRUE(waitInRealTime([] { return mail()->mailTable().rowCount() == 0; }));
    wait(0.5f);
    screenshot("mail-journey-5-empty");

    // The bag shows the potions taken.
    tap(mail()->frame().closeButton());
    wait(0.5f);
    tap(findNode<GameControlPanel>()->featureIcon(feature::role));
    ASSERT_TRUE(waitForWindow<GamePortrait>(WindowId::portrait, Shown::answered));
    tap(findWindow<GamePortrait>(WindowId::portrait)->tabBar().item(1));
    // The bag's cells fill after its window opens, so the wait looks for the potion in the tab
    // shown.
    ASSERT_TRUE(waitForWindowWith<GameKnapsack>(WindowId::knapsack, [](const GameKnapsack& bag) {
        const auto& cells = bag.cells().tab(bag.shownTab());
        return std::ranges::any_of(cells, [](const GoodsInfo& item) { return item.name == "大还丹"; });
    }));
    wait(1);
    screenshot("mail-journey-6-bag");
}

}  // namespace
}  // namespace nimbo
