#pragma once

#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Roles.h"
#include "world/WorldFixture.h"

namespace nimbo {

/// The town with the sandbox answering, which keeps the guilds and the player's place in one; the player is 阿福.
class GuildTown : public SandboxWorldTest {
protected:
    void SetUp() override {
        SandboxWorldTest::SetUp();
        session().state<sandbox::Role>().playerId = playerId;
        session().state<sandbox::Role>().name = "阿福";
        sandbox::pushAssets(session());
        settle();
    }
};

}  // namespace nimbo
