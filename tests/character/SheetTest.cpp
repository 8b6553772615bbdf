/*
 * Drives the character sheet through its tabs from both sides: a test opens the window, taps it or
 * pushes a hand-built server reply, then compares the drawn texts and pictures, the stored data
 * and the requests sent. Replies are built field by field, so the order of the fields in the
 * helpers has to match what the sheet reads. Sent requests pile up until takeSent hands them over,
 * which is why several steps drain them before the action under test. Several tests also check
 * that state outlives a hidden tab, a rebuilt panel or a closed window.
 */
#include "character/CharacterRows.h"
#include "character/bag/GameKnapsack.h"
#include "character/sheet/AttributePanel.h"
#include "character/sheet/FosterTab.h"
#include "character/sheet/GamePortrait.h"
#include "character/sheet/GamePortraitExt.h"
#include "character/sheet/PortraitLeftPanel.h"
#include "character/sheet/StatusTab.h"
#include "character/sheet/TitlesTab.h"
#include "core/data/GameData.h"
#include "core/data/WorldEvents.h"
#include "core/wire/MessageIds.h"
#include "hud/guide/GameGuideManage.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/lists/SoTableView.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "windows/Gauge.h"
#include "windows/GoodsCell.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameRole.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The fixture's player and the default attribute reply share this id. A reply with another id,
// such as 99, counts as somebody else's.
constexpr int32_t ownId = 7;

/// A worn entry as the attribute reply lists it.
Fields wornEntry(int32_t id, int16_t slot, int16_t icon, int16_t level = 3) {
    // The slot goes out twice, after the name and again after the icon, and both come from the
    // same argument. An id and icon of 0 make the entry for an empty slot, which is drawn as a
    // mask and not stored as goods.
    return Fields()
        .i32(id)
        .str("青锋剑")
        .i16(slot)
        .i16(level)
        .i16(icon)
        .i16(slot)
        .i8(0)
        .i8(2)
        .i8(3)
        .i32(400)
        .i8(2)
        .i16(0)
        .i8(0)
        .i8(0)
        .i8(30)
        .i8(0);
}

// The parts of an attribute reply that tests vary. Designated initialisers must follow the order
// of these fields, so moving one breaks callers that name several.
struct SheetReply {
    int32_t player = ownId;
    int8_t job = 0;
    // These defaults make the first gauge read 800/1000, which is 80 percent.
    int32_t upper = 800, upperMax = 1000;
    std::vector<Fields> worn;
};

// Builds the whole body of an attribute reply. Values that no test varies are written here as
// constants, and most differ from their neighbours, so that a field read from the wrong place
// shows up.
Fields attributes(const SheetReply& reply) {
    Fields fields;
    fields.i32(reply.player).str("云游").i8(30).i8(reply.job).str("战神").i32(1500);
    fields.i32(reply.upper).i32(reply.upperMax).i32(300).i32(500);
    fields.i16(11).i16(14).i16(13).i16(12);  // attributes 0, 3, 2, 1
    for (int value : {100, 101, 102, 103, 104, 105, 106}) fields.i32(value);
    // The eighth and ninth values are swapped against the run before them: 108 is sent ahead of
    // 107.
    fields.i32(108).i32(107).i32(109);
    fields.i8(0).i8(2).i8(1).i8(0).i8(1).i8(1).i8(0).i8(0);  // sex, then the seven parts
    // The count goes in one byte ahead of the entries and is taken from the list itself, so the
    // two cannot disagree.
    fields.i8(static_cast<int>(reply.worn.size()));
    for (const Fields& entry : reply.worn) fields.add(entry);
    return fields;
}

// Opens the sheet for a player whose job, level and PK mode are known beforehand. The PK mode of 4
// is the starting point of the arrow test.
class SheetTest : public WindowTest<GamePortrait> {
protected:
    // The level is a constructor argument because the own player is handed to the base before a
    // test body runs. A test that needs another level therefore needs its own fixture class.
    explicit SheetTest(uint8_t level = 30)
        : WindowTest({.id = WindowId::portrait,
                      .own = {.playerId = ownId,
                              .nickname = "云游",
                              .weapon = 2,
                              .body = 1,
                              .hair = 1,
                              .face = 1,
                              .level = level,
                              .vipLevel = 1,
                              .pkMode = 4}}) {}

    GamePortrait& openSheet(SheetTab tab = SheetTab::attributes) { return open({.tab = static_cast<int>(tab)}); }

    // Brings the sheet to the state most tests start from: opened on the attributes tab and filled
    // by a reply. Requests sent so far are dropped, so a later takeSent shows just what the test
    // itself caused.
    GamePortrait& sheetWithAttributes(const SheetReply& reply = {.worn = {wornEntry(5, 11, 101)}}) {
        GamePortrait& sheet = openSheet();
        push(msg::playerAttributes, attributes(reply));
        takeSent();
        return sheet;
    }

    // Taps a tab and lets 0.4 seconds pass, so that callers look at the sheet and tap again only
    // after that time.
    void choose(GamePortrait& sheet, SheetTab tab) {
        // The value of the enum doubles as the position in the tab bar, so the order of SheetTab
        // and of the bar's items must stay the same.
        tap(sheet.tabBar().item(static_cast<int>(tab)));
        wait(0.4f);
    }
};

TEST_F(SheetTest, TheAttributesTabShowsTheCharacterAndWhatHeWears) {
    GamePortrait& sheet = openSheet();
    EXPECT_THAT(takeSent(), IsEmpty());  // the opener asks
    // The reply is pushed without a request from the window, with three entries: a drawn item, an
    // item whose slot has no case, and an empty slot.
    push(msg::playerAttributes,
         attributes({.worn = {wornEntry(5, 11, 101), wornEntry(6, 28, 102), wornEntry(0, 12, 0)}}));
    EXPECT_TRUE(showsText("剑士"));
    EXPECT_TRUE(showsText("ID:7"));
    PortraitLeftPanel* left = sheet.leftPanel();
    ASSERT_NE(left, nullptr);
    // Case numbers are not slot numbers less 11. Slot 11 is case 0, slot 16 is case 1, slot 12 is
    // case 3, and the paging test finds slot 26 in case 10.
    EXPECT_TRUE(showsPicture("props/101", left->caseAt(0)));
    EXPECT_TRUE(showsPicture("eqMask_12", left->caseAt(3)));
    EXPECT_EQ(left->caseAt(1), nullptr);  // nothing came for slot 16
    ASSERT_NE(sheet.attributePanel(), nullptr);
    // 800 of 1000 gives 80.
    EXPECT_EQ(sheet.attributePanel()->gauge(true).percent(), 80);
    EXPECT_TRUE(showsText("800/1000"));
    const auto stored = GameData::getInstance().getGoodsMap(playerGoodsLocationType::equipment).snapshot();
    // Three entries came, but the one with id 0 stands for an empty slot and is not stored, which
    // leaves two.
    EXPECT_EQ(stored.size(), 2u);  // slot 28 too, which has no case
    wait(0.5f);
    screenshot("sheet-attributes");
}

TEST_F(SheetTest, LessonsAreToldWhereTheTabsAndTheCloseButtonLie) {
    GameGuideManage& manager = guide();
    // The lesson is set running before the sheet opens, so it is already under way when the sheet
    // is laid out.
    manager.guiding = true;
    manager.expected = {7, 3};
    GamePortrait& sheet = sheetWithAttributes();
    const Rect bar = sheet.tabBar().worldBounds();
    // The rectangle is the third of six equal tabs. With a bar 600 wide whose left edge is at 100,
    // it starts at 100 + 2 * 600 / 6 = 300 and is 100 wide.
    EXPECT_EQ(manager.guideRects[35],
              Rect(bar.left() + 2 * bar.size.width / 6, bar.bottom(), bar.size.width / 6, bar.size.height));
    EXPECT_EQ(manager.guideRects[10], guideBox(sheet.frame().closeButton()));
    EXPECT_TRUE(manager.guideRects[5].empty());  // another lesson's
}

TEST_F(SheetTest, AnotherPlayersAttributesAreNotTheOwnEquipmentAndAnUnknownJobHasAName) {
    // Player 99 is not the own id 7, so the worn item must stay out of the own equipment map even
    // though the sheet takes the reply. Job 9 has no name of its own and gets the fallback text.
    sheetWithAttributes({.player = 99, .job = 9, .worn = {wornEntry(5, 11, 101)}});
    EXPECT_EQ(GameData::getInstance().getGoodsMap(playerGoodsLocationType::equipment).size(), 0u);
    EXPECT_TRUE(showsText("错误的"));
}

TEST_F(SheetTest, TheSecondPageOfCasesIsShownByItsButtonAndARebuildStartsOnTheFirst) {
    // Slot 11 lies on the first page and slot 26 on the second, so each page has an item to show.
    GamePortrait& sheet = sheetWithAttributes({.worn = {wornEntry(5, 11, 101), wornEntry(8, 26, 140)}});
    PortraitLeftPanel* left = sheet.leftPanel();
    tap(&left->pageButton());
    EXPECT_EQ(left->shownPage(), 1);
    EXPECT_TRUE(showsPicture("props/140", left->caseAt(10)));
    push(msg::playerAttributes, attributes({.worn = {wornEntry(5, 11, 101)}}));
    // The panel is asked for again because the second reply rebuilds it, so the earlier pointer
    // must not be relied on here. The page goes from 1 back to 0.
    EXPECT_EQ(sheet.leftPanel()->shownPage(), 0);
}

TEST_F(SheetTest, AWornItemOffersToBeTakenOffOrViewed) {
    GamePortrait& sheet = sheetWithAttributes({.worn = {wornEntry(5, 11, 101), wornEntry(0, 12, 0)}});
    tap(sheet.leftPanel()->caseAt(0));
    auto* popover = findNode<GamePortraitExt>();
    ASSERT_NE(popover, nullptr);
    EXPECT_TRUE(sheet.leftPanel()->caseAt(0)->selected());
    screenshot("sheet-worn-item");
    tap(popover->button(GamePortraitExt::details));
    // The 11 and the 5 in the command are the slot and the id given to wornEntry above.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11378&1&11&5&0")));
    EXPECT_EQ(findNode<GamePortraitExt>(), nullptr);
    // Answers the view request with a failure, so the taps that follow do not start with a reply
    // still outstanding.
    pushFailure(msg::itemView);

    tap(sheet.leftPanel()->caseAt(0));
    ASSERT_NE(findNode<GamePortraitExt>(), nullptr);
    // A tap away from the popover closes it without choosing anything, hence the empty list of
    // requests below.
    tap(Point{460, 40});
    EXPECT_EQ(findNode<GamePortraitExt>(), nullptr);
    EXPECT_THAT(takeSent(), IsEmpty());

    tap(sheet.leftPanel()->caseAt(3));  // an empty case opens nothing
    EXPECT_EQ(findNode<GamePortraitExt>(), nullptr);
    tap(sheet.leftPanel()->caseAt(0));
    tap(findNode<GamePortraitExt>()->button(GamePortraitExt::takeOff));
    // Taking off names the item by its id alone: 5, written as four bytes.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::itemUnequip, "00000005")));
}

TEST_F(SheetTest, WornItemsFollowTheWorld) {
    // Slot 16 is sent as an empty entry on purpose. A slot that the reply leaves out has no case
    // at all, and the item added below would have nowhere to appear.
    GamePortrait& sheet = sheetWithAttributes({.worn = {wornEntry(5, 11, 101), wornEntry(0, 16, 0)}});
    // Emits the change straight on the world's event, without a server message, so what is tested
    // is that the open sheet listens to it.
    const auto report = [](ItemEvent::Change change, const GoodsInfo& item) {
        worldEvents().itemChanged.emit({change, playerGoodsLocationType::equipment, item});
    };
    // Removing the item brings back the mask of its slot in the same case.
    report(ItemEvent::deleted, GoodsInfo::emptyCell(11));
    EXPECT_TRUE(showsPicture("eqMask_11", sheet.leftPanel()->caseAt(0)));
    report(ItemEvent::added, {.goodsId = 9,
                              .slot = 16,
                              .icon = 230,
                              .category = GoodsCategory::equipment,
                              .isEmpty = false,
                              .cellState = CellState::open});
    EXPECT_TRUE(showsPicture("props/230", sheet.leftPanel()->caseAt(1)));
}

TEST_F(SheetTest, APushedChangeMovesTheGaugesAndHoldsThemFull) {
    GamePortrait& sheet = sheetWithAttributes();
    Fields change;
    // The first gauge gets 1200 of 1000 and is held at the maximum, so it reads 1000/1000 and 100
    // percent. The second gets 0 of 0, which must come out as 0 percent and not as a division by
    // zero.
    change.i32(1600).i32(1200).i32(1000).i32(0).i32(0);
    // Here the attributes come in their natural order, so the second value, 22, lands in
    // primaryAttr[1]. In the full attribute reply the second value belongs to attribute 3.
    for (int value : {21, 22, 23, 24}) change.i16(value);
    for (int value = 0; value < 10; ++value) change.i32(value);
    for (int part = 0; part < 7; ++part) change.i8(1);
    push(1211, change);
    EXPECT_EQ(sheet.attributePanel()->gauge(true).percent(), 100);
    EXPECT_TRUE(showsText("1000/1000"));
    EXPECT_EQ(sheet.attributePanel()->gauge(false).percent(), 0);
    EXPECT_EQ(sheet.portraitInfo->primaryAttr[1], 22);
}

TEST_F(SheetTest, ThePkArrowsGoRoundTheFiveModes) {
    GamePortrait& sheet = sheetWithAttributes();
    AttributePanel* panel = sheet.attributePanel();
    EXPECT_TRUE(showsText("可攻击红名玩家，也可被红名玩家攻击"));
    // The player starts in mode 4, so a step forward wraps round to 0.
    tap(&panel->arrow(true));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::pkStatus, "00")));
    push(msg::pkStatus, hex("00"));
    wait(0.4f);
    // From mode 0 a step back wraps round to 4.
    tap(&panel->arrow(false));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::pkStatus, "04")));
    // FE is outside the modes 0 to 4, and after it neither arrow can be pressed.
    push(msg::pkStatus, hex("FE"));
    EXPECT_TRUE(panel->arrow(true).disabled());
    EXPECT_TRUE(panel->arrow(false).disabled());
}

// The same fixture with a player of level 12, for what the sheet withholds from low levels.
class YoungSheetTest : public SheetTest {
protected:
    YoungSheetTest() : SheetTest(12) {}
};

TEST_F(YoungSheetTest, AYoungPlayerCannotTrainNorChooseAPkMode) {
    GamePortrait& sheet = sheetWithAttributes();
    EXPECT_TRUE(sheet.attributePanel()->arrow(true).disabled());
    EXPECT_TRUE(showsText("不会受到任何玩家的攻击"));
    choose(sheet, SheetTab::foster);
    // The tap is refused on the spot: the sheet stays on its tab, and the check below shows that
    // no training request went out.
    EXPECT_EQ(sheet.currentTab(), SheetTab::attributes);
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(SheetTest, TheEquipmentTabOpensTheBagBesideTheSheetAndOtherTabsCloseIt) {
    // The own equipment is filled before the sheet opens, so the item in slot 11 is there for the
    // case checked after the tab change.
    GameData::getInstance().insertGoods(playerGoodsLocationType::equipment, 11,
                                        {.goodsId = 5,
                                         .slot = 11,
                                         .icon = 101,
                                         .category = GoodsCategory::equipment,
                                         .isEmpty = false,
                                         .cellState = CellState::open});
    GamePortrait& sheet = sheetWithAttributes();
    choose(sheet, SheetTab::equipment);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::bagAttributes), request(msg::bagView, "00 0006")));
    auto* bag = findWindow<GameKnapsack>(WindowId::knapsack);
    ASSERT_NE(bag, nullptr);
    // The job in this reply is 1, where the sheet's own reply had 0, so the job name looked for
    // below can come from this reply alone. The seven zero bytes are made by count because a plain
    // literal would end at the first of them.
    push(msg::bagAttributes,
         Fields().i32(ownId).str("云游").i8(30).i8(1).str("战神").i32(1500).i8(0).raw(std::string(7, '\0')));
    push(msg::bagView, Fields().i16(24).i16(20).i16(6).i32(600));
    EXPECT_EQ(sheet.accessories.size(), 18u);
    EXPECT_TRUE(showsPicture("props/101", sheet.leftPanel()->caseAt(0)));
    EXPECT_TRUE(showsText("机械师"));
    // The attribute panel goes when the equipment tab takes over, so code that holds a pointer to
    // it must fetch it again and check for null.
    EXPECT_EQ(sheet.attributePanel(), nullptr);
    screenshot("sheet-equipment");

    // Leaving the equipment tab closes the bag that it had opened, and the status tab then asks
    // for its list.
    choose(sheet, SheetTab::status);
    EXPECT_EQ(findWindow(WindowId::knapsack), nullptr);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::buffList)));
}

TEST_F(SheetTest, OpenedAgainOnAnotherTabTheSameSheetTurnsToIt) {
    GamePortrait& sheet = sheetWithAttributes();
    // The same pointer comes back and just one sheet exists, so a second call reuses the window
    // instead of stacking another on it.
    EXPECT_EQ(gotoPortrait({}, static_cast<int>(SheetTab::status)), &sheet);
    EXPECT_EQ(findAll<GamePortrait>().size(), 1u);
    EXPECT_EQ(sheet.currentTab(), SheetTab::status);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::buffList))) << "as a tap on the tab asks";
}

TEST_F(SheetTest, AReplyForATabNotShownIsKeptAndDrawsNothing) {
    GamePortrait& sheet = sheetWithAttributes();
    // The attributes tab is showing when this list arrives. The status tab keeps the entry for
    // later, while the left panel stays in place and no text of the status is drawn.
    push(msg::buffList, Fields().i8(1).i32(1).str("狂暴").i16(2).str("攻击提升"));
    EXPECT_NE(sheet.leftPanel(), nullptr);
    EXPECT_FALSE(showsText("狂暴"));
    EXPECT_EQ(sheet.tabAs<StatusTab>(SheetTab::status)->statuses().size(), 1u);
    EXPECT_EQ(awaitedReply(), std::nullopt);
}

TEST_F(SheetTest, TrainingShowsItsResultUntilSavedAndAsksOnClosing) {
    GamePortrait& sheet = sheetWithAttributes();
    choose(sheet, SheetTab::foster);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::cultivateView)));
    // A view reply without changes leaves showDelta off. The next test opens with a change of 1
    // and finds it on.
    push(msg::cultivateView, FosterFields{}.opened());
    auto* foster = sheet.tabAs<FosterTab>(SheetTab::foster);
    EXPECT_FALSE(foster->value()->showDelta);
    EXPECT_TRUE(showsText("普通培养消耗"));

    tap(foster->optionGrid()->child(2));
    EXPECT_EQ(foster->chosenOption(), 2);
    EXPECT_TRUE(showsText("钻石培养消耗"));
    tap(foster->trainButton());
    // The request carries the option tapped above, 2.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::cultivate, "02")));

    // The four changes are drawn with their sign, and a change of zero is drawn as +0 rather than
    // left out.
    push(msg::cultivate, FosterFields{.counter = 7}.trained({3, 0, -2, 5}));
    EXPECT_TRUE(sheet.needSave);
    EXPECT_TRUE(showsText(" (+3)"));
    EXPECT_TRUE(showsText(" (-2)"));
    EXPECT_TRUE(showsText(" (+0)"));
    screenshot("sheet-foster");

    wait(0.4f);
    tap(sheet.frame().closeButton());
    EXPECT_THAT(popUps(), ElementsAre("是否要保存新生成的属性?"));
    // The window is gone as soon as the close button is tapped, so the question has to stand
    // without it.
    EXPECT_EQ(findWindow(WindowId::portrait), nullptr);
    // Answered once the sheet has gone, when the world's timer shows the question.
    GamePopUp::isHavePopu();
    wait(0.2f);
    // The answer still saves with option 2, chosen before the sheet closed, so the question must
    // carry the option itself and cannot read it from the window.
    tap(findSprite("npic_1105"));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::cultivateSave, "02")));
    EXPECT_EQ(awaitedReply(), msg::cultivateSave);
}

TEST_F(SheetTest, SavingTrainingClearsTheResult) {
    GamePortrait& sheet = openSheet(SheetTab::foster);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::cultivateView)));
    push(msg::cultivateView, FosterFields{}.opened({{1, 0, 0, 0}}));
    auto* foster = sheet.tabAs<FosterTab>(SheetTab::foster);
    EXPECT_TRUE(foster->value()->showDelta);
    tap(foster->saveButton());
    // No option was tapped in this test, so 01 is the one chosen from the start.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::cultivateSave, "01")));
    // Set by hand because no training reply came in this test. The save reply must clear it
    // together with the shown changes.
    sheet.needSave = true;
    push(msg::cultivateSave, FosterFields{.primary = {12, 12, 13, 14}}.saved());
    EXPECT_FALSE(sheet.needSave);
    EXPECT_FALSE(foster->value()->showDelta);
}

// Pushes every shorter beginning of four replies and expects each to change nothing. This holds
// only if a reply is read to its end before any of it is stored or drawn.
TEST_F(SheetTest, ATrainingReplyOrAChangeCutShortLeavesTheFiguresTheResultAndTheScreen) {
    GamePortrait& sheet = sheetWithAttributes();
    choose(sheet, SheetTab::foster);
    push(msg::cultivateView, FosterFields{}.opened({{1, 0, 2, 0}}));
    takeSent();
    auto* foster = sheet.tabAs<FosterTab>(SheetTab::foster);

    // The figures in these replies differ from those the sheet holds, so even a partly applied
    // reply would show in a comparison.
    const Fields trained =
        FosterFields{.gauges = {700, 1000, 200, 500}, .primary = {15, 12, 13, 14}, .secondaryFrom = 200, .counter = 7}
            .trained({3, 0, -2, 5});
    const Fields saved = FosterFields{.gauges = {900, 1000, 400, 500},
                                      .primary = {16, 12, 13, 14},
                                      .secondaryFrom = 300,
                                      .ways = fosterWays({{false, 500}}),
                                      .counter = 8}
                             .saved();
    const Fields reopened =
        FosterFields{.gauges = {100, 1000, 100, 500}, .primary = {17, 12, 13, 14}, .secondaryFrom = 400, .counter = 9}
            .opened();
    // At the width of its fields this body has 20 + 8 + 40 + 7 = 75 bytes, so it is cut at 1 to
    // 74.
    Fields change;
    change.i32(1600).i32(1200).i32(1000).i32(0).i32(0);
    for (int value : {21, 22, 23, 24}) change.i16(value);
    for (int value = 0; value < 10; ++value) change.i32(value);
    for (int part = 0; part < 7; ++part) change.i8(1);

    const std::vector<std::pair<int16_t, Fields>> cases{
        {msg::cultivate, trained},
        {msg::cultivateSave, saved},
        {msg::cultivateView, reopened},
        {msg::attributesChanged, change},
    };
    for (const auto& [id, whole] : cases) {
        // Raised anew for each case, since a complete save reply clears it.
        sheet.needSave = true;
        // The snapshots are copies taken inside the loop, because the complete reply that ends one
        // case changes what the next has to compare with.
        const std::optional<PortraitInfo> info = sheet.portraitInfo;
        const std::optional<FosterValue> value = foster->value();
        const std::vector<FosterModel> models = foster->models();
        const std::vector<std::string> sight = sightOf(&sheet);
        const std::string& bytes = whole.bytes();
        for (size_t cut = 1; cut < bytes.size(); ++cut) {
            // A wait is started for each cut, so the last check proves that a reply too short to
            // use still ends it.
            GameGc::show(id);
            push(id, Fields().raw(bytes.substr(0, cut)));
            EXPECT_EQ(sheet.portraitInfo, info) << id << " cut at " << cut;
            EXPECT_EQ(foster->value(), value) << id << " cut at " << cut;
            EXPECT_EQ(foster->models(), models) << id << " cut at " << cut;
            EXPECT_TRUE(sheet.needSave) << id << " cut at " << cut;
            EXPECT_THAT(sightChanges(sight, sightOf(&sheet)), IsEmpty()) << id << " cut at " << cut;
            EXPECT_EQ(awaitedReply(), std::nullopt) << id << " cut at " << cut;
        }
        // The complete body must work. Otherwise the cuts could have been refused for some reason
        // other than their length.
        push(id, whole);
        EXPECT_NE(sheet.portraitInfo, info) << id << ": whole, it changes the figures";
    }
}

// Builds a title list: a count byte, then the entries. All entries share the same three texts, so
// a test can tell them apart by id and name but not by description.
Fields heldTitles(const std::vector<std::pair<int, std::string>>& titles) {
    Fields fields;
    fields.i8(static_cast<int>(titles.size()));
    for (const auto& [id, name] : titles) fields.i16(id).str(name).i8(0).i8(1).str("描述").str("效果").str("永久");
    return fields;
}

TEST_F(SheetTest, TitlesAreListedHighestFirstAndWornByTheButton) {
    GamePortrait& sheet = openSheet(SheetTab::titles);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::titleList)));
    push(msg::titleList, heldTitles({{1, "服务器的名字"}, {8, "天下第一"}}));
    auto* titles = sheet.tabAs<TitlesTab>(SheetTab::titles);
    // The table's own title 1 wins over the server's.
    EXPECT_EQ(titles->getTargetMap(0).at(1).name, "初出茅庐");
    // One held title under a name of the server's and one with id 8 were sent, yet this map has
    // three entries, so it is not simply the reply's list.
    EXPECT_EQ(titles->getTargetMap(1).size(), 3u);
    // Comparing addresses shows that an index without a map of its own gets map 0 itself, not a
    // copy.
    EXPECT_EQ(&titles->getTargetMap(7), &titles->getTargetMap(0));
    ASSERT_NE(titles->row(8), nullptr);
    ASSERT_NE(titles->row(1), nullptr);
    // Heights grow upwards, so the greater bottom edge belongs to the row higher on the screen: 8
    // stands above 1.
    EXPECT_GT(titles->row(8)->worldBounds().bottom(), titles->row(1)->worldBounds().bottom());

    tap(titles->row(8));
    EXPECT_TRUE(showsText("描述"));
    EXPECT_TRUE(titles->useButton()->shown());
    screenshot("sheet-titles");
    tap(titles->useButton());
    // Wearing sends 00 and the title's id. Taking it off, further down, sends 01 and an id of
    // zero.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::titleUpdate, "00 0008")));
    push(msg::titleUpdate, hex("0008"));
    EXPECT_EQ(GameData::getInstance().getPlayer()->label, 8);
    wait(0.4f);
    tap(titles->useButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::titleUpdate, "01 0000")));
    push(msg::titleUpdate, hex("0008"));  // as if the server kept it on

    tap(sheet.tabBar().item(0));
    wait(0.4f);
    choose(sheet, SheetTab::titles);
    takeSent();
    // The list comes back empty while title 8 is still worn, so the button must depend on the worn
    // title and not on a row being there.
    push(msg::titleList, heldTitles({}));
    EXPECT_TRUE(titles->useButton()->shown());  // the worn one's detail
}

TEST_F(SheetTest, StatusesReadFromTheTopInTheOrderReceived) {
    GamePortrait& sheet = sheetWithAttributes();
    choose(sheet, SheetTab::status);
    takeSent();
    push(msg::buffList, Fields()
                            .i8(3)
                            .i32(1)
                            .str("狂暴")
                            .i16(2)
                            .str("攻击提升")
                            .i32(2)
                            .str("护盾")
                            .i16(3)
                            .str("<html><t>抵挡伤害<t/><html/>")
                            .i32(3)
                            .str("迅捷")
                            .i16(4)
                            .str("闪避提升"));
    auto* status = sheet.tabAs<StatusTab>(SheetTab::status);
    SoTableView* list = status->list();
    ASSERT_NE(list, nullptr);
    // The list's first item carries tag 2, the last status received: the items run from the bottom
    // up, so the order is turned round to read from the top.
    EXPECT_EQ(list->item(0)->tag(), 2);
    EXPECT_EQ(status->selected(), 0);
    EXPECT_TRUE(showsText("攻击提升"));
    EXPECT_GT(findText("狂暴")->worldBounds().bottom(), findText("迅捷")->worldBounds().bottom());
    screenshot("sheet-status");
    tap(findText("护盾"));
    // The selection counts in the order received, not in list items. The second status sent is 1.
    EXPECT_EQ(status->selected(), 1);
    // The description was sent inside tags and is looked for without them.
    EXPECT_TRUE(showsText("抵挡伤害"));
}

}  // namespace
}  // namespace nimbo
