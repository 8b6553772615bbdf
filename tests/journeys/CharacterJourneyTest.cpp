#include "character/achievements/AchievementsTab.h"
#include "character/bag/GameKnapsack.h"
#include "character/bag/GameKnapsackExt.h"
#include "character/details/GameArticleInfo.h"
#include "character/other/GameOtherRolePortrait.h"
#include "character/sheet/GamePortrait.h"
#include "character/sheet/PortraitLeftPanel.h"
#include "character/skill/GameSkill.h"
#include "character/warehouse/GameStorage.h"
#include "character/warehouse/GameStorageExt.h"
#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "dungeons/challenge/GameChallenge.h"
#include "dungeons/challenge/GameChallengeExt.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "windows/FeatureSeams.h"
#include "windows/GoodsCell.h"
#include "windows/OptionColumn.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/FeatureReplies.h"
#include "world/GameWorld.h"
#include "world/actors/GameRole.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

/// The frame that marks the chosen cell of the bag or the warehouse.
constexpr std::string_view selectionMark = "pic/pic_1012";

class CharacterJourney : public JourneyTest {
protected:
    GameControlPanel& hud() { return *findNode<GameControlPanel>(); }
};

TEST_F(CharacterJourney, AGreyIconSaysThatItsFeatureIsNotOpenYet) {
    // A new role of level 12, for whom forging, gems and guilds are still closed.
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    const auto notices = [] { return std::ranges::count(shownTexts(), std::string(text::featureNotOpen)); };
    for (const int id : {feature::compound, feature::gemstone, feature::guild}) {
        auto* button = findNode<SkButton>(hud().featureIcon(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_TRUE(button->disabled()) << id;
        const auto before = notices();
        tap(button);
        EXPECT_TRUE(waitInRealTime([&] { return notices() > before; }, 15)) << "the notice of feature " << id;
        if (id == feature::compound) screenshot("character-journey-locked-icon");
        // The notice's own button takes it away, once it has come up.
        wait(0.6f);
        tap(findSprite("npic_1107"));
        ASSERT_TRUE(waitInRealTime([&] { return notices() == before; }));
    }
}

TEST_F(CharacterJourney, LearnsASkillAndBindsItStoresAnItemAndTakesItBackViewsAnotherPlayerAndTheAchievements) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());

    // The skill window, from the HUD: the role knows its first three skills, each on its key; it learns the fourth
    // and puts it on the fourth key.
    tap(hud().featureIcon(feature::skill));
    ASSERT_TRUE(waitForWindow<GameSkill>(WindowId::skill));
    GameSkill* skills = findWindow<GameSkill>(WindowId::skill);
    constexpr int fourth = 3;
    ASSERT_TRUE(
        waitInRealTime([&] { return skills->cell(fourth) && showsPictureFrom("props", skills->cell(fourth)); }));
    // A learnt skill wears its level on a badge; one still to learn has none.
    constexpr std::string_view levelBadge = "npic/npic_1943";
    EXPECT_TRUE(showsPicture(levelBadge, skills->cell(0)));
    EXPECT_FALSE(showsPicture(levelBadge, skills->cell(fourth)));
    tap(skills->cell(fourth));
    tap(&skills->learnButton());
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture(levelBadge, skills->cell(fourth)) && !GameGc::isShow(); }));
    wait(0.5f);
    screenshot("journey-skill-learnt");
    // Its icon goes on the fourth key, in the window and on the HUD's skill buttons.
    std::string icon;
    for (const std::string& picture : picturesIn(skills->cell(fourth))) {
        if (picture.find("props/") != std::string::npos) icon = picture;
    }
    ASSERT_FALSE(icon.empty());
    EXPECT_FALSE(showsPicture(icon, &hud()));
    drag(skills->cell(fourth), skills->keySlot(fourth));
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture(icon, skills->keySlot(fourth)) && !GameGc::isShow(); }));
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture(icon, &hud()); }));
    screenshot("journey-skill-bound");
    tap(findNode<WindowFrame>(skills)->closeButton());
    wait(0.5f);

    // The warehouse beside the bag, by the bag's own button under the sheet: a gem goes in and comes back.
    tap(hud().featureIcon(feature::role));
    ASSERT_TRUE(waitForWindow<GamePortrait>(WindowId::portrait, Shown::answered));
    wait(0.5f);
    tap(findWindow<GamePortrait>(WindowId::portrait)->tabBar().item(static_cast<int>(SheetTab::equipment)));
    ASSERT_TRUE(waitForWindow(WindowId::knapsack, Shown::answered));
    wait(0.5f);
    tap(findSprite("npic_1097", findWindow(WindowId::knapsack)));
    ASSERT_TRUE(waitForWindow<GameStorage>(WindowId::storage));
    ASSERT_NE(findWindow<GameKnapsack>(WindowId::knapsack), nullptr) << "the bag stays beside the warehouse";
    wait(0.5f);
    auto* bag = findWindow<GameKnapsack>(WindowId::knapsack);
    auto* storage = findWindow<GameStorage>(WindowId::storage);
    ASSERT_TRUE(waitInRealTime([&] { return bag->cell(2) && showsPicture("props/400", bag->cell(2)); }));
    screenshot("journey-warehouse");
    tap(bag->cell(2));
    EXPECT_TRUE(showsPicture(selectionMark, bag->cell(2)));
    tap(findNode<GameKnapsackExt>()->button(BagAction::store));
    ASSERT_TRUE(waitInRealTime([&] { return storage->cell(1) && showsPicture("props/400", storage->cell(1)); }));
    wait(0.5f);
    // The bag's cell that gave the gem up is no longer marked as chosen.
    EXPECT_FALSE(showsPicture(selectionMark, bag->cell(2)));
    screenshot("journey-warehouse-stored");
    tap(storage->cell(1));
    EXPECT_TRUE(showsPicture(selectionMark, storage->cell(1)));
    tap(findNode<GameStorageExt>()->button(StorageAction::takeOut));
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture("props/400", bag->cell(2)); }));
    EXPECT_FALSE(showsPicture(selectionMark, storage->cell(1)));
    tap(findNode<WindowFrame>(storage)->closeButton());
    ASSERT_TRUE(waitForWindowGone(WindowId::storage));
    wait(0.5f);
    // The bag that stood beside the warehouse stays, alone, until its own cross.
    ASSERT_NO_FATAL_FAILURE(closeByItsCross(WindowId::knapsack));
    ASSERT_TRUE(waitInRealTime([] { return windowContainer() == nullptr; }));
    wait(0.5f);

    // Another player, as the rank ladder's list of top players shows him, and a piece of his equipment.
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::challenge));
    ASSERT_TRUE(waitForWindowWith<GameChallenge>(WindowId::challenge, [](const GameChallenge& ladder) {
        return ladder.topTable() && ladder.topTable()->row(0) && !GameGc::isShow();
    }));
    auto* ladder = findWindow<GameChallenge>(WindowId::challenge);
    wait(0.5f);
    tap(ladder->topTable()->row(0));
    if (!findNode<GameChallengeExt>(ladder)) tap(ladder->topTable()->row(0));
    ASSERT_NE(findNode<GameChallengeExt>(ladder), nullptr);
    tap(findNode<GameChallengeExt>(ladder)->options()->button(GameChallengeExt::viewSheet));
    const auto other = [] { return findNode<GameOtherRolePortrait>(); };
    ASSERT_TRUE(waitInRealTime([&] { return other() && other()->leftPanel() && !GameGc::isShow(); }));
    wait(1.2f);
    screenshot("journey-other-player");
    tap(other()->leftPanel()->caseAt(0));
    ASSERT_TRUE(waitForWindow<GameArticleInfo>(WindowId::articleInfo));
    wait(0.5f);
    screenshot("journey-other-player-item");
    tap(findNode<WindowFrame>(findWindow(WindowId::articleInfo))->closeButton());
    ASSERT_TRUE(waitForWindowGone(WindowId::articleInfo));
    tap(other()->frame().closeButton());
    ASSERT_TRUE(waitInRealTime([&] { return other() == nullptr; }));
    ASSERT_NO_FATAL_FAILURE(closeByItsCross(WindowId::challenge));
    wait(0.5f);

    // The character sheet's achievements.
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::role));
    // The sheet holds the screen until its figures come; a tab tapped before that is not heard.
    auto* sheet = waitForWindow<GamePortrait>(WindowId::portrait, Shown::answered);
    ASSERT_NE(sheet, nullptr);
    wait(0.5f);
    tap(sheet->tabBar().item(static_cast<int>(SheetTab::achievements)));
    auto* achievements = sheet->tabAs<AchievementsTab>(SheetTab::achievements);
    ASSERT_NE(achievements, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return achievements->book().panel() != nullptr; }));
    wait(0.5f);
    screenshot("journey-achievements");
    // The panels stay under the tabs, which the player needs to leave this one.
    for (const auto& part : achievements->book().panel()->children()) {
        for (int tab = 0; tab < sheet->tabBar().itemCount(); ++tab) {
            const Rect overlap = part->worldBounds().intersection(sheet->tabBar().item(tab)->worldBounds());
            EXPECT_TRUE(overlap.size.width < 1 || overlap.size.height < 1) << "a panel covers tab " << tab;
        }
    }
}

}  // namespace
}  // namespace nimbo
