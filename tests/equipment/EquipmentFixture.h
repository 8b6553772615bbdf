#pragma once

#include "core/data/GameData.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "world/WorldFixture.h"

namespace nimbo {

/// A level-45 player in the town that the sandbox answers, with the sandbox's bag and worn equipment already told to
/// the client, as the enhancement and gem windows find them when the player opens them.
class EquipmentWorldTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enterTown();
        GameData::getInstance().ownPlayer->level = 45;
        takeSent();
        useSandbox();
        session().state<sandbox::Role>().playerId = playerId;
        for (const auto& [place, items] : {std::pair{0, &inventory().bag}, std::pair{1, &inventory().equipment}}) {
            for (const auto& [slot, item] : *items)
                push(1237, Fields().i8(place).add(sandbox::listedItem(slot, &item)));
        }
        sandbox::pushAssets(session());
        settle();
    }

    const sandbox::Inventory& inventory() { return session().state<sandbox::Inventory>(); }
};

}  // namespace nimbo
