/*
 * Drives the mail window with answers the tests push themselves, so a test decides when and in
 * which order they arrive. The list comes as one message; tapping a row asks for that mail, and
 * its answer fills the open mail beside the list. Taking, deleting and the bulk buttons send the
 * same message with another leading byte: 00 opens, 01 takes, 02 deletes, 04 deletes everything
 * and 05 takes everything. The tests check that a row's marks, the open mail and the awaited reply
 * stay in step, also when an answer comes late.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "social/mail/GameMail.h"
#include "support/game/GameTest.h"
#include "widgets/SkButton.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One read and one unread mail without an attachment, one with silver and one with twelve potions.
constexpr std::string_view fourMails =
    "0004"
    "00000001 '系统' '欢迎来到云砂镇' '新手须知' 01 00"
    "00000002 '流浪剑客' '一起下副本' '来自好友' 00 00"
    "00000003 '系统' '登录奖励' '附件：银两' 00 01"
    "00000004 '系统' '药水补给' '附件：物品' 00 01";
// After the texts come the silver, here 0, then the item's id 1F6 (502), its name, the count 0C
// (12) and the picture 17D (381), which the tests look for as props/381.
constexpr std::string_view potionsMail =
    "00000004 '系统' '药水补给' '这些药水请收好' 00000000 000001F6 '大还丹' 000C 017D";
// 1388 is 5000 silver. The item id is 0, and then no name, count or picture follows.
constexpr std::string_view silverMail = "00000003 '系统' '登录奖励' '请收下' 00001388 00000000";

class MailTest : public GameTest {
protected:
    // Each test starts with the window open, four mails listed and an empty log. A failed
    // assertion in here keeps the test's body from running.
    void SetUp() override {
        GameTest::SetUp();
        mail_ = openWindowAs<GameMail>(WindowId::mail);
        ASSERT_NE(mail_.get(), nullptr);
        push(msg::mailBox, fourMails);
        takeSent();
    }

    // Dereferences the weak reference, so the window has to be still open.
    GameMail& mail() const { return *mail_; }
    Node* row(int index) const { return mail().mailTable().row(index); }
    /// Taps a row and the server answers with that mail.
    void open(int index, std::string_view written) {
        // The pushed answer is not matched to the row by this helper: the caller passes a mail
        // whose id belongs there, such as id 4 for row 3.
        tap(row(index));
        push(msg::mailOperate, written);
    }
    // A row without the mark's node counts as unmarked, just like one whose mark is hidden.
    bool goodsMarked(int index) const { return row(index)->child(5) && row(index)->child(5)->visible(); }

    Weak<GameMail> mail_;
};

TEST_F(MailTest, ListsTheMailsWithTheirMarksAndOpensATouchedOneOnce) {
    EXPECT_EQ(mail().mailTable().rowCount(), 4);
    EXPECT_TRUE(showsText("欢迎来到云砂镇", row(0)));
    EXPECT_TRUE(showsText("(已读)", row(0)));
    for (int index : {1, 2, 3}) EXPECT_TRUE(showsText("(未读)", row(index))) << index;
    EXPECT_FALSE(goodsMarked(0));
    EXPECT_FALSE(goodsMarked(1));
    EXPECT_TRUE(goodsMarked(2));
    EXPECT_TRUE(goodsMarked(3));
    EXPECT_TRUE(showsText("邮件保存7天,逾期将被删除,包括物品"));

    tap(row(3));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::mailOperate, "00 00000004")));
    // The window waits for the answer to an opening request, and the answer pushed below ends the
    // wait.
    EXPECT_EQ(awaitedReply(), msg::mailOperate);
    push(msg::mailOperate, potionsMail);
    EXPECT_EQ(awaitedReply(), std::nullopt);
    // The row turns to read when the mail arrives, without a new list.
    EXPECT_TRUE(showsText("(已读)", row(3)));
    EXPECT_TRUE(showsText("系统", &mail().frame()));
    EXPECT_TRUE(showsText("这些药水请收好"));
    EXPECT_TRUE(showsText("大还丹"));
    EXPECT_TRUE(showsPicture("props/381", &mail().attachmentCell()));
    EXPECT_TRUE(showsText("12", &mail().attachmentCell()));
    EXPECT_EQ(mail().preSelect(), 3);
    EXPECT_TRUE(showsPicture("npic_1476", row(3))) << "the row opened shows on its highlighted ground";
    screenshot("mail-potions");

    tap(row(3));
    EXPECT_THAT(takeSent(), IsEmpty()) << "the open mail is not asked for again";
    open(2, silverMail);
    EXPECT_TRUE(showsPicture("npic_1476", row(2)));
    EXPECT_TRUE(showsPicture("npic_1475", row(3))) << "the mark leaves the row opened before";
    EXPECT_TRUE(showsText("5000"));
    EXPECT_FALSE(showsPicture("props/381", &mail().attachmentCell()));
    EXPECT_TRUE(showsText("(已读)", row(3))) << "the first stays read";
}

TEST_F(MailTest, TheAttachmentIsShownAsItIsAndItsCellAsksForItsDetails) {
    open(2, silverMail);
    takeSent();
    tap(&mail().attachmentCell());
    EXPECT_THAT(takeSent(), IsEmpty()) << "silver alone has no details";

    // This row had no attachment mark in the list, yet the mail brings one. The cell follows the
    // mail's own content: 17C is the picture 380.
    open(1, "00000002 '流浪剑客' '一起下副本' '' 00000000 000001F7 '回春丹' 0001 017C");
    EXPECT_TRUE(showsPicture("props/380", &mail().attachmentCell()));
    EXPECT_FALSE(showsText("1", &mail().attachmentCell())) << "one piece shows no count";
    takeSent();
    tap(&mail().attachmentCell());
    // 503 is the item's id, sent as 1F7 in the mail above.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11378&3&0&503&0")));
    EXPECT_EQ(awaitedReply(), msg::itemView);
}

TEST_F(MailTest, TakingEmptiesTheMailAndItsRowsMarkWithoutWaiting) {
    open(3, potionsMail);
    takeSent();
    tap(&mail().takeButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::mailOperate, "01 00000004")));
    // Taking does not make the window wait, unlike opening and deleting.
    EXPECT_EQ(awaitedReply(), std::nullopt);
    // The answer to a take is the mail's id alone. It clears that row's mark and the open mail's
    // attachment and leaves the mark of row 2.
    push(msg::mailOperate, "00000004");
    EXPECT_FALSE(goodsMarked(3));
    EXPECT_TRUE(goodsMarked(2));
    EXPECT_FALSE(showsPicture("props/381", &mail().attachmentCell()));
    EXPECT_FALSE(showsText("大还丹"));
    EXPECT_TRUE(showsText("0", &mail().frame()));
}

// The answer to a take can arrive when the mail it belongs to is no longer open, so it has to find
// its row by id and leave the blank mail alone.
TEST_F(MailTest, ATakeAnsweredAfterTheMailWasClosedChangesOnlyItsRowsMark) {
    tap(row(3));
    // The mail's content has not come yet, so this tap sends nothing and the log shows the opening
    // request alone.
    tap(&mail().takeButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::mailOperate, "00 00000004"))) << "nothing is open yet to take";
    push(msg::mailOperate, potionsMail);
    tap(&mail().takeButton());
    // A new list comes before the answer, and closes the mail.
    push(msg::mailBox, fourMails);
    push(msg::mailOperate, "00000004");
    EXPECT_FALSE(goodsMarked(3));
    EXPECT_TRUE(goodsMarked(2));
    EXPECT_FALSE(mail().openMail());
    EXPECT_FALSE(showsText("大还丹"));
}

TEST_F(MailTest, DeletingTheOpenMailBlanksItAndRemovesItsRowOnly) {
    open(3, potionsMail);
    takeSent();
    tap(&mail().deleteButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::mailOperate, "02 00000004")));
    EXPECT_EQ(awaitedReply(), msg::mailOperate);
    // This reply alone removes nothing; the row goes with the separate message that names the
    // deleted mail.
    push(msg::mailOperate, "00");
    push(msg::mailDelete, "00000009");
    EXPECT_EQ(mail().mailTable().rowCount(), 4) << "a mail that is not listed removes nothing";
    EXPECT_TRUE(mail().openMail());

    push(msg::mailDelete, "00000004");
    EXPECT_EQ(mail().mailTable().rowCount(), 3);
    EXPECT_FALSE(mail().openMail());
    // -1 means that no row is selected, so the highlight does not pass to the row that moves up.
    EXPECT_EQ(mail().preSelect(), -1);
    EXPECT_FALSE(showsText("药水补给"));
    EXPECT_FALSE(showsText("这些药水请收好"));
    tap(&mail().deleteButton());
    tap(&mail().takeButton());
    EXPECT_THAT(takeSent(), IsEmpty()) << "with no mail open";
    screenshot("mail-deleted");
}

TEST_F(MailTest, BothBulkButtonsAskAndAnEmptyBoxSendsNothing) {
    open(3, potionsMail);
    takeSent();
    tap(&mail().takeAllButton());
    // The bulk requests concern the whole box, so their id is 0 even with a mail open.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::mailOperate, "05 00000000")));
    push(msg::mailOperate, "00");
    EXPECT_TRUE(showsText("大还丹")) << "the list changes only with a new one";
    wait(0.5f);
    tap(&mail().deleteAllButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::mailOperate, "04 00000000")));
    push(msg::mailOperate, "00");

    // An empty list also closes the open mail, which would otherwise stay on screen without a row.
    push(msg::mailBox, "0000");
    EXPECT_EQ(mail().mailTable().rowCount(), 0);
    EXPECT_FALSE(mail().openMail());
    EXPECT_FALSE(showsText("大还丹"));
    EXPECT_FALSE(mail().mailTable().indicator()->visible());
    // The pauses keep the taps apart, so that the empty log below comes from the empty box and not
    // from taps in quick succession.
    wait(0.5f);
    tap(&mail().takeAllButton());
    wait(0.5f);
    tap(&mail().deleteAllButton());
    EXPECT_THAT(takeSent(), IsEmpty());
}

// Twelve rows are enough to bring up the scroll indicator, which an empty box hides.
TEST_F(MailTest, ALongBoxShowsItsIndicator) {
    Fields many = Fields().i16(12);
    // The fields follow the order of the list above: id, sender, title, text, read and attachment.
    for (int id = 1; id <= 12; ++id) many.i32(id).str("系统").str("通知").str("").i8(0).i8(0);
    push(msg::mailBox, many);
    EXPECT_TRUE(mail().mailTable().indicator()->visible());
    EXPECT_TRUE(showsText("通知", row(0)));
}

}  // namespace
}  // namespace nimbo
