/*
 * Plays the gem window and the gem draw from tap to result: a test taps icons, cells and buttons,
 * the sandbox answers as the server, and the checks compare what the window shows with the
 * client's inventory and purse. An entry is chosen by name before an action is pressed, because
 * the buttons work on the current choice. After a step settle() lets the answer arrive, so a check
 * placed before it would still see the old state. The expected ruby counts are reckoned from a
 * stack of 12 in the bag, and those of the inlay from a worn sword without gems.
 */
#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "equipment/EquipmentFixture.h"
#include "equipment/common/WorkCell.h"
#include "equipment/gemdraw/Gemdraw.h"
#include "equipment/gemdraw/GemdrawExt.h"
#include "equipment/gems/GameGemstone.h"
#include "equipment/gems/InlayTab.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameControlPanelExt.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "support/engine/Find.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

// Keys into two different containers: rubySlot belongs to the inventory's bag, swordSlot to its
// equipment.
constexpr int16_t rubySlot = 2, swordSlot = 11;

/// The tag of the chosen gem's tip in the grid's panel.
constexpr int synopsisTag = 6;

/// The gem window in a world that the sandbox answers, with the bag's rubies and the worn sword.
class GemPlayTest : public EquipmentWorldTest {
protected:
    // Looks the window up afresh on each call and dereferences the result unchecked, so the window
    // must be open by then. The first test asserts that before it calls this.
    static GameGemstone& window() { return *findWindow<GameGemstone>(WindowId::gemstone); }
    /// The lists of the tab shown, and the inlay tab.
    static const GemstoneTab& lists() { return *window().tabAs<GemstoneTab>(); }
    static InlayTab& inlay() { return *window().tabAs<InlayTab>(GemTab::inlay); }
    // Gives the first entry of exactly that name, or -1 when there is none. The index doubles as
    // the cell number in the grid that draws the list, so the list's order and the grid's must
    // agree.
    static int indexOf(const std::vector<CharmGoods>& list, std::string_view name) {
        const auto found = std::ranges::find(list, name, &CharmGoods::name);
        return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
    }
    // Yields null when the panel has no such cell, so a missing cell is not dereferenced here.
    static Node* form(int cell) {
        WorkCell* shown = window().panelCell(cell);
        return shown ? shown->form() : nullptr;
    }
    // Finds names in the first list of the tab shown, which the upper grid draws. The ASSERT
    // returns from this helper and not from the test that called it: a missing name is recorded as
    // a failure, and the test runs on without the tap.
    void choose(std::string_view name) {
        const int index = indexOf(lists().firstList(), name);
        ASSERT_GE(index, 0) << name;
        tap(window().upperGrid()->cell(index));
        settle();
    }
    // The 0.4 s outlast the third of a second in which a button ignores a second press; without
    // them a press soon after another would be lost.
    void press(GameGemstone::Action action) {
        wait(0.4f);
        tap(window().actionButton(action));
        settle();
    }
    // Reads the client's copy of the purse and not the sandbox's, so a changed value shows that
    // the server's update has come in.
    int32_t silver() const { return GameData::getInstance().ownPlayer->money; }
};

// From 12 rubies the first press takes 5 and leaves 7 with one better gem. The second takes the
// one whole five in those 7, leaving 2 rubies and two better gems, for 2000 silver in all.
TEST_F(GemPlayTest, TheIconOpensSynthesisAndFiveRubiesBecomeABetterOneForSilver) {
    // The payload is a count followed by that many feature ids, here a single one.
    push(1750, Fields().i8(1).i8(feature::gemstone));
    settle();
    GameControlPanel* hud = GameControlPanel::current();
    ASSERT_NE(hud, nullptr);
    // The switch is made only when the panel shows skills, since the feature icon is tapped in the
    // other mode.
    if (hud->mode() == GameControlPanel::Mode::skills) hud->changeDownIconAndSkillIcon();
    settle();
    tap(hud->featureIcon(feature::gemstone));
    settle();
    ASSERT_NE(findWindow<GameGemstone>(WindowId::gemstone), nullptr);
    EXPECT_EQ(window().curType(), GemTab::synthesis);

    choose("红宝石");
    EXPECT_TRUE(showsText("1000银币", &window()));
    EXPECT_TRUE(showsText("12", form(1)));
    screenshot("gems-synthesis-chosen");

    const int32_t before = silver();
    press(GameGemstone::synthesiseOnce);
    EXPECT_EQ(silver(), before - 1000);
    EXPECT_EQ(inventory().bag.at(rubySlot).count, 7);
    EXPECT_NE(findSprite("effect_1018", &window()), nullptr);
    const int better = indexOf(lists().firstList(), "2级红宝石");
    // A miss is -1, which must not index the vector below, so the test stops here.
    ASSERT_GE(better, 0) << "the better gem is in the list";
    EXPECT_EQ(lists().firstList()[better].count, 1);

    // The ruby has to be chosen again: the synthesis brought a new list, and the choice went with
    // the old one.
    choose("红宝石");
    press(GameGemstone::synthesiseAll);
    EXPECT_EQ(silver(), before - 2000);
    EXPECT_EQ(inventory().bag.at(rubySlot).count, 2);
    EXPECT_EQ(lists().firstList()[indexOf(lists().firstList(), "2级红宝石")].count, 2);
    screenshot("gems-synthesised");
}

TEST_F(GemPlayTest, ARubyGoesIntoTheWornSwordAndComesBackOut) {
    gotoGemstone(1);
    settle();
    GameGemstone& shown = window();
    choose("青锋剑");
    EXPECT_TRUE(showsText("已镶嵌0个宝石", shown.countLabel()));
    // With exactly one usable stack, cell 0 of the lower grid and usable()[0] are both the ruby,
    // which the steps below count on.
    ASSERT_EQ(inlay().usable().size(), 1u) << "of the bag's gems only the rubies fit a sword";

    tap(shown.lowerGrid()->cell(0));
    EXPECT_TRUE(showsText("镶嵌后攻击+5", &shown)) << "the ruby's tip";
    const int32_t before = silver();
    press(GameGemstone::inlayGem);
    EXPECT_EQ(silver(), before - 200) << "an inlay costs 200 silver";
    EXPECT_TRUE(showsText(std::to_string(before - 200), &shown)) << "the purse shows what is left";
    EXPECT_TRUE(showsText("已镶嵌1个宝石", shown.countLabel()));
    EXPECT_FALSE(showsText("镶嵌后攻击+5", &shown)) << "the tip goes with the next action";
    EXPECT_TRUE(showsPicture("props/400", form(GameGemstone::firstHoleCell)));
    // The tab keeps gem counts of its own beside the inventory's, so the same ruby is checked in
    // the tab's list, in the bag and in the sword's first hole.
    EXPECT_EQ(inlay().usable()[0].count, 11);
    EXPECT_EQ(inventory().bag.at(rubySlot).count, 11);
    EXPECT_EQ(inventory().equipment.at(swordSlot).holes[0].name, "红宝石");
    screenshot("gems-inlaid");

    // Removal works on the selected hole; without this tap the next press would send nothing.
    tap(shown.panelCell(GameGemstone::firstHoleCell));
    press(GameGemstone::removeGem);
    EXPECT_TRUE(showsText("已镶嵌0个宝石", shown.countLabel()));
    EXPECT_FALSE(showsPicture("props/400", form(GameGemstone::firstHoleCell)));
    EXPECT_EQ(inventory().bag.at(rubySlot).count, 12);
    EXPECT_EQ(inlay().usable()[0].count, 12);
}

TEST_F(GemPlayTest, APurifiedRubyJoinsTheBagAndTheTabOfPureGems) {
    gotoGemstone(2);
    settle();
    choose("红宝石");
    // The chosen gem's tip hugs its lines and stays inside the grid's panel.
    const Node* line = findText("镶嵌后攻击+5", &window());
    // Climbs from the text to the ancestor that carries the tip's tag. The climb ends in null both
    // when the text was not found and when no ancestor has the tag, so a tip that is not null also
    // proves that line may be used below.
    const Node* tip = line;
    while (tip && tip->tag() != synopsisTag) tip = tip->parent();
    ASSERT_NE(tip, nullptr);
    EXPECT_LE(tip->worldBounds().right(), tip->parent()->worldBounds().right());
    EXPECT_LE(tip->width(), line->width() + 4.5f);
    screenshot("gems-purify-chosen");

    const int32_t before = silver();
    press(GameGemstone::purify);
    EXPECT_EQ(silver(), before - 500);
    EXPECT_EQ(inventory().bag.at(rubySlot).count, 11);
    // The grids show what the bag holds now: one ruby fewer, and the pure one among the gems below; the tip of the
    // gem that was worked on has gone with the old list.
    const int ruby = indexOf(lists().firstList(), "红宝石");
    ASSERT_GE(ruby, 0);
    EXPECT_TRUE(showsText("11", window().upperGrid()->cell(ruby)));
    // The old number must be gone as well; a stale label left beside the new one would pass the
    // check above.
    EXPECT_FALSE(showsText("12", window().upperGrid()->cell(ruby)));
    const int pure = indexOf(lists().gems(), "纯净红宝石");
    ASSERT_GE(pure, 0) << "the pure ruby is offered below";
    EXPECT_TRUE(showsPicture("props/428", window().lowerGrid()->cell(pure))) << "a crystal of the ruby's colour";
    EXPECT_FALSE(showsText("镶嵌后攻击+5", &window()));
    screenshot("gems-purified");

    // This is the window's own choose(), which changes the tab. The fixture's choose() further
    // down then picks from the list of the tab now shown.
    window().choose(GemTab::pureSynthesis);
    settle();
    ASSERT_GE(indexOf(lists().firstList(), "纯净红宝石"), 0);
    choose("纯净红宝石");
    EXPECT_TRUE(window().bench().ready());
    EXPECT_TRUE(showsPicture("props/428", form(1)));
}

TEST_F(GemPlayTest, TheMorePanelOpensTheDrawAndAFreeDrawBringsGemsAndStartsTheWait) {
    // The leading 17 is the number of ids in the loop below, and the two must change together.
    Fields features = Fields().i8(17);
    for (const int id : {4, 16, 17, 18, 19, 21, 23, 24, 25, 26, 27, 30, 32, 33, 34, 36, 37}) features.i8(id);
    push(1750, features);
    settle();
    GameControlPanel* hud = GameControlPanel::current();
    ASSERT_NE(hud, nullptr);
    tap(hud->featureIcon(feature::more));
    settle();
    auto* more = hud->childAs<GameControlPanelExt>(GameControlPanel::moreTag);
    ASSERT_NE(more, nullptr);
    ASSERT_NE(more->icon(feature::getGem), nullptr);
    tap(more->icon(feature::getGem));
    settle();
    auto* draw = findWindow<Gemdraw>(WindowId::ldStoneView);
    ASSERT_NE(draw, nullptr);
    EXPECT_TRUE(showsText("0:3", draw->chest(Gemdraw::leftChestTag)));
    screenshot("gemdraw-chests");

    // Counts the bag's entries and not its gems, so the check below needs a prize that starts a
    // new stack.
    const size_t held = inventory().bag.size();
    wait(0.4f);
    tap(draw->chest(Gemdraw::leftChestTag));
    settle();
    ASSERT_NE(draw->result(), nullptr);
    EXPECT_EQ(draw->result()->getGemDataVtr().size(), 2u);
    EXPECT_GT(inventory().bag.size(), held) << "the gems won are in the bag";
    EXPECT_TRUE(showsText("1:3", draw->chest(Gemdraw::leftChestTag)));
    EXPECT_TRUE(showsText("10分00秒", draw->chest(Gemdraw::leftChestTag)));
    screenshot("gemdraw-won");

    // Lies outside the result's panel and so closes it. With result() null again, the one checked
    // after the second draw must come from that draw.
    tap(Point{5, 5});
    settle();
    EXPECT_EQ(draw->result(), nullptr);
    // Raises the gold on the sandbox's side and pushes it to the client, so that the 500 of the
    // right chest can be paid. The client's gold is read after settle(), once the new sum has
    // arrived.
    session().state<sandbox::Character>().gold = 2000;
    sandbox::pushAssets(session());
    settle();
    const int32_t gold = GameData::getInstance().ownPlayer->gold;
    wait(0.4f);
    tap(draw->chest(Gemdraw::rightChestTag));
    settle();
    // A paid draw asks first; running the pop-up's confirmation is what sends the request.
    GamePopUp::getInstance().popupLCallback();
    settle();
    ASSERT_NE(draw->result(), nullptr);
    EXPECT_EQ(draw->result()->getGemDataVtr().size(), 11u);
    EXPECT_EQ(GameData::getInstance().ownPlayer->gold, gold - 500);
    screenshot("gemdraw-ten");
}

}  // namespace
}  // namespace nimbo
