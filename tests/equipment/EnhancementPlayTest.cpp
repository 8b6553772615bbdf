#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "equipment/enhancement/Reinforcement.h"
#include "equipment/enhancement/WorkCell.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "widgets/SkButton.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"
#include "world/WorldFixture.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

/// The enhancement window in a world that the sandbox answers, which keeps the equipment and changes it.
class EnhancementPlayTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enterTown();
        GameData::getInstance().ownPlayer->level = 45;
        takeSent();
        useSandbox();
        session().state<sandbox::Role>().playerId = playerId;
        const auto& inventory = session().state<sandbox::Inventory>();
        for (const auto& [place, items] : {std::pair{0, &inventory.bag}, std::pair{1, &inventory.equipment}}) {
            for (const auto& [slot, item] : *items)
                push(1237, Fields().i8(place).add(sandbox::listedItem(slot, &item)));
        }
        settle();
    }

    Reinforcement& open(int tab = 0) {
        auto* window = dynamic_cast<Reinforcement*>(gotoReinforcement(tab));
        settle();
        return *window;
    }
    const sandbox::Inventory& inventory() { return session().state<sandbox::Inventory>(); }
};

TEST_F(EnhancementPlayTest, OpensOnIntensifyWithTheWornEquipment) {
    Reinforcement& window = open();
    EXPECT_EQ(window.getEGoodsVtr().size(), 3u);
    screenshot("enhancement-intensify");
    tap(window.grid().cell(0));
    settle();
    screenshot("enhancement-intensify-chosen");
    for (int tab = 1; tab < 6; ++tab) {
        window.tabBar().select(tab);
        settle();
        tap(window.grid().cell(tab == 4 ? 0 : 2));
        settle();
        screenshot("enhancement-tab-" + std::to_string(tab));
    }
}

}  // namespace
}  // namespace nimbo
