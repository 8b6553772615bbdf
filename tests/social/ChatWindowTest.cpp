/*
 * Drives the chat window as a player would: choosing a channel, adding faces and item or pet
 * links, sending, reading the list and tapping links in it. The bar's buttons open a GameChatExt
 * panel, whose cells put a label into the edit box; sending turns the labels into markup and
 * clears the box. Received lines go in through onGetChatInfo(), and a tap on a link in a row ends
 * in a request or in nothing. The fixture opens the window and empties the log of sent requests
 * first, so each test counts its own.
 */
#include <gmock/gmock.h>

#include "engine/scene/Stage.h"
#include "social/chat/GameChat.h"
#include "social/chat/GameChatExt.h"
#include "support/game/GameTest.h"
#include "support/game/GoodsFields.h"
#include "support/game/Legibility.h"
#include "widgets/SkButton.h"
#include "widgets/frames/TiledPanel.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/lists/SkScrollMenu.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The sword's picture and its name, each a link to it.
constexpr std::string_view swordLink =
    "<html><p>props/101<p/><i>1378<i/><v>S:11378&0&3&901&7<v/><html/>"
    "<html><t>[剑]<t/><c>135,206,255<c/><i>1378<i/><v>S:11378&0&3&901&7<v/><html/>";

// Writes the reply to request 1604: a count and the items, then a count and the pets. Both counts
// are written even for empty lists, so an empty reply still holds two zeros. An item's slot
// travels in the place of goodsType.
Fields insertList(const std::vector<chat::AdditiveAsItem>& items, const std::vector<chat::AdditiveAsPet>& pets) {
    Fields fields;
    fields.i16(static_cast<int64_t>(items.size()));
    for (const auto& item : items) {
        writeGoods(fields,
                   {.id = item.itemId,
                    .name = item.name,
                    .goodsType = item.slot,
                    .count = item.amount,
                    .icon = item.icon,
                    .quality = item.quality,
                    .effectId = item.effectId,
                    .des = item.des},
                   goodsLayouts::fullFrameFirstSignedCount);
    }
    fields.i16(static_cast<int64_t>(pets.size()));
    for (const auto& pet : pets) fields.i32(pet.petId).i16(pet.portrait).str(pet.name).i8(0);
    return fields;
}

// The first entry matches swordLink: icon 101, slot 3 and id 901. Changing one means changing the
// other.
const std::vector<chat::AdditiveAsItem> twoItems{
    {.itemId = 901, .name = "剑", .slot = 3, .amount = 1, .icon = 101, .quality = 3, .des = "一把好剑"},
    {.itemId = 902, .name = "药", .slot = 4, .amount = 5, .icon = 540, .quality = 1, .des = "回复生命"},
};

// The default name is plain text without a link; a test that needs to tap at the left edge of a
// row passes its own.
ChatInfo line(int channel, std::string content, std::string name = "<html><t>[云游]:<t/><html/>") {
    return {.senderId = 7,
            .secondId = 0,
            .name = std::move(name),
            .content = std::move(content),
            .channel = static_cast<int8_t>(channel)};
}

class ChatWindowTest : public GameTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests may use chat() without
    // checking it. The step lets the opening finish before its requests are dropped.
    void SetUp() override {
        GameTest::SetUp();
        chat_ = openWindowAs<GameChat>(WindowId::chat);
        ASSERT_NE(chat_.get(), nullptr);
        step();
        takeSent();
    }

    GameChat& chat() const { return *chat_; }
    SkButton* barButton(int tag) const { return chat().bar().childAs<SkButton>(tag); }
    // Searched anew on each call, so it is null once the panel has closed; a pointer kept from
    // before would not tell.
    GameChatExt* panel() const { return findNode<GameChatExt>(); }

    /// Opens the insert panel over those goods.
    void openInsert(const Fields& reply) {
        // The ASSERT leaves just this helper, not the test that called it. The request is checked
        // before the reply goes in, which also empties the log for the test.
        tap(barButton(3));
        ASSERT_NE(panel(), nullptr);
        EXPECT_THAT(takeSent(), ElementsAre(request(1604)));
        push(1604, reply);
    }

    Weak<GameChat> chat_;
};

TEST_F(ChatWindowTest, SendsALineWithAFaceAndAnItemLinkOnTheChosenChannel) {
    // Channel 1 is where the window starts; the tap on the panel's third row changes it to 2 and
    // closes the panel.
    EXPECT_EQ(chat().sendChannel(), 1);
    tap(barButton(0));
    ASSERT_NE(panel(), nullptr);
    tap(panel()->table()->child(2));
    EXPECT_EQ(chat().sendChannel(), 2);
    EXPECT_EQ(panel(), nullptr);

    chat().editBox().setTextFieldString("看");
    tap(barButton(1));
    tap(findSprite("face/f03"));
    EXPECT_EQ(panel(), nullptr);

    openInsert(insertList(twoItems, {}));
    // The first cell is the selected one from the start: one tap links it.
    tap(panel()->table()->child(0));
    EXPECT_EQ(panel(), nullptr);
    // The box holds short codes in the order they were added after the typed text. Sending turns
    // [F03/] into the face and [-剑-] into the two links of swordLink.
    EXPECT_EQ(chat().editBox().getTextFieldString(), "看[F03/][-剑-]");

    tap(barButton(4));
    const std::string sent = "看<html><p>face/f03<p/><html/>" + std::string(swordLink);
    // The request holds the chosen channel 2, a 0 and the expanded text.
    EXPECT_THAT(takeSent(), ElementsAre(request(1600, Fields().i8(2).i32(0).str(sent))));
    EXPECT_EQ(chat().editBox().getTextFieldString(), "");
    EXPECT_EQ(chat().editBox().getPlaceHolder(), "请输入内容");
}

TEST_F(ChatWindowTest, AnEmptyLineOrASecondLinkIsRefused) {
    tap(barButton(4));
    EXPECT_THAT(takeSent(), IsEmpty());

    chat().onSetContent(chat::itemLink(twoItems[0], 7));
    // The refused link leaves the box with the first label. Its pop-up comes second, after the one
    // for the empty line.
    chat().onSetContent(chat::itemLink(twoItems[1], 7));
    EXPECT_EQ(chat().editBox().getTextFieldString(), "[-剑-]");
    EXPECT_THAT(popUps(), ElementsAre("请输入内容", "不能超过一个"));
}

TEST_F(ChatWindowTest, TheInsertPanelSelectsFirstDescribesAndListsPetsApart) {
    openInsert(insertList(twoItems, {{.petId = 55, .portrait = 3, .name = "小狼"}}));
    tap(panel()->table()->child(1));
    ASSERT_NE(panel(), nullptr) << "the first tap on another item only selects it";
    EXPECT_TRUE(panel()->table()->childAs<GoodsCell>(1)->selected());
    EXPECT_FALSE(panel()->table()->childAs<GoodsCell>(0)->selected());
    EXPECT_TRUE(showsText("回复生命", panel()->synopsis()));

    // Changing to the pets drops the item's description. The first pet needs a single tap to be
    // linked, as the first item does.
    panel()->tabs()->setMenuItemSelected(GameChatExt::petTab, true);
    EXPECT_EQ(panel()->synopsis(), nullptr);
    ASSERT_TRUE(showsPicture("portrait/monster3", panel()));
    EXPECT_TRUE(showsText("小狼", panel()->table()->child(0))) << "a pet is named on its cell";
    tap(panel()->table()->child(0));
    EXPECT_EQ(chat().editBox().getTextFieldString(), "[-小狼-]");
}

TEST_F(ChatWindowTest, TheFacesLieOnAWholePanel) {
    tap(barButton(1));
    ASSERT_NE(panel(), nullptr);
    EXPECT_NE(findNode<TiledPanel>(panel()), nullptr) << "the lines beneath do not show through";
}

/// The insert panel on each screen that the game is played on.
class ChatInsertScreens : public ChatWindowTest, public testing::WithParamInterface<Size> {
protected:
    // Runs while the engine is being set up, so the window is laid out for this screen from the
    // start.
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }
};

TEST_P(ChatInsertScreens, AnItemsDescriptionCoversNoCellAndStaysOnScreen) {
    std::vector<chat::AdditiveAsItem> items;
    for (int index = 0; index < 12; ++index) {
        items.push_back({.itemId = 900 + index,
                         .name = "物品" + std::to_string(index),
                         .slot = static_cast<int16_t>(index),
                         .amount = 1,
                         .icon = 101,
                         .quality = 2,
                         .des = "一件可以在聊天里展示的物品，说明有好几行那么长，需要换行才放得下。"});
    }
    openInsert(insertList(items, {}));
    for (int chosen : {0, 6, 11}) {
        // The first cell is already selected, and a tap on it would link the item and close the
        // panel, so it is looked at untouched. Cells 6 and 11 are tapped once, which selects them
        // and moves the description.
        if (chosen != 0) tap(panel()->table()->child(chosen));
        Node* bubble = panel()->synopsis();
        ASSERT_NE(bubble, nullptr);
        const Rect described = bubble->worldBounds();
        for (Node* cell : panel()->table()->children()) {
            EXPECT_FALSE(described.intersects(cell->worldBounds()))
                << "the description of " << chosen << " covers a cell";
        }
        EXPECT_GE(described.left(), 0);
        EXPECT_LE(described.right(), windowSize().width);
        EXPECT_GE(described.bottom(), 0);
    }
    const std::string place = fmt::format("chat-insert-{}x{}", GetParam().width, GetParam().height);
    expectReadable(*this, *panel(), place, screenshot(place));
}

INSTANTIATE_TEST_SUITE_P(Screens, ChatInsertScreens, testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const testing::TestParamInfo<Size>& info) {
                             // GoogleTest accepts letters, digits and underscores in such a name,
                             // so the two sizes are joined by an x.
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

TEST_F(ChatWindowTest, AnEmptyOrCutShortInsertListGivesAnEmptyTable) {
    openInsert(insertList({}, {}));
    EXPECT_EQ(panel()->table()->children().size(), 0u);
    // A tap where there is no cell must not link anything or close the panel.
    tap(panel()->table());
    ASSERT_NE(panel(), nullptr);

    // One whole item, then one cut short: the list is not taken.
    Fields cut = insertList(twoItems, {});
    // The payload ends with the 2-byte count of pets, so leaving out 8 bytes also takes the end of
    // the second item. The first item can still be read whole, yet both lists must end up empty.
    push(1604, Fields().raw(cut.bytes().substr(0, cut.bytes().size() - 8)));
    EXPECT_THAT(panel()->additiveAsItemVtr(), IsEmpty());
    EXPECT_THAT(panel()->additiveAsPetVtr(), IsEmpty());
}

TEST_F(ChatWindowTest, TheListKeepsTheNewestAtTheBottomAndFollowsTheTabOnShow) {
    std::vector<ChatInfo> lines;
    for (int index = 0; index < 21; ++index) lines.push_back(line(1, "第" + std::to_string(index) + "句"));
    chat().onGetChatInfo(lines);
    EXPECT_EQ(chat().list().rowCount(), 21);
    // An offset of 0 means the bottom of the list, where the newest line stands.
    EXPECT_EQ(chat().list().view().offset().y, 0) << "the bottom is shown";

    // One line leaves at the front and one joins at the end, so the count stays at 21 while the
    // content moves: row 0 now shows 第1句 and row 20 the new line. A list that looked at the count
    // alone would miss the change.
    lines.erase(lines.begin());
    lines.push_back(line(5, "系统消息"));
    chat().onGetChatInfo(lines);
    ASSERT_EQ(chat().list().rowCount(), 21);
    EXPECT_TRUE(showsText("系统消息", chat().list().row(20)));
    EXPECT_TRUE(showsText("第1句", chat().list().row(0)));

    chat().tabs().setMenuItemSelected(ChatStore::teamTab, true);
    // The lines belong to another channel, so the team's tab has none of them to show.
    EXPECT_EQ(chat().curChannel(), ChatStore::teamTab);
    EXPECT_EQ(chat().list().rowCount(), 0);
}

TEST_F(ChatWindowTest, ATappedLinkSendsOnlyACommandOfItsOwnForm) {
    struct Case {
        std::string payload;
        std::vector<Sent> sent;
    };
    for (const Case& each : std::vector<Case>{
             {"S:11378&0&3&901&7", {command("S:11378&0&3&901&7")}},
             {"S:11705&0&0", {}},
         }) {
        // Each call replaces the lines shown, so the picture found next is this case's. The second
        // payload names a different command from the link's id 1378 and must send nothing.
        chat().onGetChatInfo({line(1, "<html><p>props/101<p/><i>1378<i/><v>" + each.payload + "<v/><html/>")});
        tap(findSprite("props/101", &chat().list()));
        EXPECT_EQ(takeSent(), each.sent) << each.payload;
        // Takes down the waiting overlay a sent command may have raised, so that it cannot catch
        // the next tap.
        GameGc::disappear();
    }
    chat().onGetChatInfo({line(1, "<html><t>[入队]<t/><u>1<u/><i>1716<i/><v>1042<v/><html/>", "")});
    Node* row = chat().list().row(0);
    // The empty name lets the link begin at the row's left edge, so a point 12 units in, at half
    // the height, lies on it.
    tap(row->toWorld({12, row->height() / 2}));
    // The command is built from the link: 1716 plus 10000, then & and the payload 1042.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11716&1042")));

    // A sender's name opens his sheet over the chat; a name without a player opens nothing.
    for (const auto& [payload, sheets] : {std::pair{"0", 0}, std::pair{"1042", 1}}) {
        // This time the content is empty and the name holds the link, so the same point on the row
        // hits the sender.
        chat().onGetChatInfo(
            {line(1, "", fmt::format("<html><t>[铁山]<t/><u>1<u/><i>1206<i/><v>{}<v/><html/>", payload))});
        Node* name = chat().list().row(0);
        tap(name->toWorld({12, name->height() / 2}));
        EXPECT_EQ(chat().over() != nullptr, sheets == 1) << payload;
    }
    // The log spans both turns of the loop, so a single request for 1042 also shows that the name
    // with 0 asked for nothing.
    EXPECT_THAT(takeSent(), ElementsAre(request(1206, Fields().i32(1042))));
}

}  // namespace
}  // namespace nimbo
