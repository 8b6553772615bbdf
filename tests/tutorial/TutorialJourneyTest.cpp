#include <algorithm>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "character/bag/GameKnapsack.h"
#include "character/sheet/GamePortrait.h"
#include "character/skill/GameSkill.h"
#include "core/data/GameData.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/guide/GameGuide.h"
#include "hud/guide/GameGuideManage.h"
#include "pets/book/GamePetBook.h"
#include "pets/layer/GamePetLayer.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Pets.h"
#include "sandbox/server/features/Tutorial.h"
#include "support/engine/Find.h"
#include "support/game/JourneyTest.h"
#include "widgets/popup/GameGc.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"
#include "world/WorldLayers.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

GameGuide* overlay() {
    return dynamic_cast<GameGuide*>(worldChild(WorldChild::guide));
}

class TutorialJourney : public JourneyTest {
protected:
    /// Waits for the lesson, then taps where each spotlight points until it ends, which the server may answer with
    /// the next lesson at once. The one step that lets the finger through is the skill lesson's, whose finger drags
    /// the learnt skill onto a key.
    void followLesson(int chain, int most, const std::function<void()>& eachStep = {}) {
        ASSERT_TRUE(waitInRealTime([chain] { return overlay() && overlay()->guidance().guideId == chain; }));
        for (int step = 0; step < most; ++step) {
            ASSERT_TRUE(waitInRealTime([] { return overlay() || !guide().guiding; }));
            GameGuide* shown = overlay();
            if (!shown || shown->guidance().guideId != chain) return;
            if (eachStep) eachStep();
            if (shown->guidance().swallowTouch) {
                tap(shown->guidance().targetRect.center());
            } else {
                auto* skills = findWindow<GameSkill>(WindowId::skill);
                ASSERT_NE(skills, nullptr);
                drag(skills->cell(skills->skillIndex()), skills->keySlot(0));
            }
            ASSERT_TRUE(waitInRealTime([&] { return overlay() != shown; }));
        }
        ADD_FAILURE() << "the lesson goes on past " << most << " steps";
    }
};

TEST_F(TutorialJourney, ANewRoleIsGreetedLearnsASkillAndThenSendsAPetToFight) {
    withServer([](sandbox::Server& server) { server.state<sandbox::Teaching>().newRoles = true; });
    ASSERT_NO_FATAL_FAILURE(logIn());
    // Every pet rests, so that the one out at the end is the lesson's.
    withSession([](sandbox::Session& session) {
        for (sandbox::Pet& pet : session.state<sandbox::Kennel>().pets) pet.state = 0;
    });

    // The greeting lets nothing but its reward button be touched.
    ASSERT_TRUE(waitInRealTime([] { return overlay() && findSprite("guide_8", overlay()); }));
    // It comes while the map is loading; the loading screen goes first.
    ASSERT_TRUE(waitInRealTime([] { return !worldChild(WorldChild::loading); }));
    tap(findSprite("guide_8", overlay()));

    ASSERT_NO_FATAL_FAILURE(followLesson(3, 12));
    EXPECT_EQ(findWindow(WindowId::skill), nullptr);
    screenshot("tutorial-journey-skill");

    // Then the egg from the bag, and the first pet sent to fight from its window over the handbook.
    // The lesson turns the bag to the egg's page to point at it; once the egg has hatched, the bag is back on its
    // first page, which holds the rest of what the player has, and not on a page of two items.
    bool hatchedInTheBag = false;
    ASSERT_NO_FATAL_FAILURE(followLesson(4, 20, [this, &hatchedInTheBag] {
        auto* bag = findWindow<GameKnapsack>(WindowId::knapsack);
        const auto hatched = [bag] {
            return bag->cells().size() > 0 && std::ranges::none_of(bag->cells().tab(BagTab::all), [](const auto& item) {
                       return !item.isEmpty && item.kind == 700;
                   });
        };
        // The egg goes as the server's answer to its use comes.
        if (!bag || !waitInRealTime(hatched, 1)) return;
        hatchedInTheBag = true;
        EXPECT_EQ(bag->grid().page(), 0);
        EXPECT_TRUE(showsPicture("props/380", bag->cell(0))) << "the first page, with the first cell's potion";
    }));
    EXPECT_TRUE(hatchedInTheBag);
    EXPECT_EQ(overlay(), nullptr);
    auto* book = findWindow<GamePetBook>(WindowId::petBook);
    ASSERT_NE(book, nullptr) << "the handbook stays, for the player to see his pet out";
    EXPECT_EQ(book->petLayer(), nullptr);
    ASSERT_TRUE(waitInRealTime(
        [book] { return !book->getPetDataVec().empty() && book->getPetDataVec()[0].state == PetState::fighting; }));
    wait(0.5f);
    screenshot("tutorial-journey-end");

    // The bag, opened by the player afterwards beside the sheet, shows on its first page every item that the server
    // holds there: the egg's cell is free, and the rest are as they were.
    ASSERT_NO_FATAL_FAILURE(closeByItsCross(WindowId::petBook));
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::role));
    ASSERT_TRUE(waitInRealTime([] { return findWindow<GamePortrait>(WindowId::portrait) && !GameGc::isShow(); }));
    wait(0.5f);
    tap(findWindow<GamePortrait>(WindowId::portrait)->tabBar().item(static_cast<int>(SheetTab::equipment)));
    ASSERT_TRUE(waitInRealTime([] { return findWindow<GameKnapsack>(WindowId::knapsack) && !GameGc::isShow(); }));
    wait(0.5f);
    std::map<int, int> icons;
    withSession([&icons](sandbox::Session& session) {
        for (const auto& [slot, item] : session.state<sandbox::Inventory>().bag) icons[slot] = item.icon;
    });
    EXPECT_FALSE(icons.contains(12)) << "the egg hatched";
    auto* bag = findWindow<GameKnapsack>(WindowId::knapsack);
    for (int slot = 0; slot < GameKnapsack::perPage; ++slot) {
        GoodsCell* cell = bag->cell(slot);
        ASSERT_NE(cell, nullptr) << "cell " << slot;
        if (const auto held = icons.find(slot); held != icons.end()) {
            EXPECT_TRUE(showsPicture(fmt::format("props/{:02}", held->second), cell)) << "cell " << slot;
        } else {
            EXPECT_FALSE(showsPictureFrom("props", cell)) << "cell " << slot;
        }
    }
    screenshot("tutorial-journey-bag");
}

}  // namespace
}  // namespace nimbo
