#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/EditBox.h"
#include "login/GameCSRole.h"
#include "login/GameMenu.h"
#include "login/RoleProposal.h"
#include "sandbox/server/features/Roles.h"
#include "support/game/GameTest.h"
#include "widgets/lists/GameTableView.h"
#include "world/GameLoading.h"
#include "world/actors/GameAction.h"
#include "world/actors/ModelFigure.h"

namespace nimbo {
namespace {

using testing::ElementsAre;

class RoleCreationTest : public GameTest {
protected:
    GameCSRole* open() { return showScreen(make<GameCSRole>()); }

    static bool figureShows(const GameCSRole& creation) {
        const GameAction* actor = creation.actor();
        if (!actor || !actor->frameNode()) return false;
        return std::ranges::any_of(actor->frameNode()->children(), [](const auto& layer) { return layer->visible(); });
    }
};

TEST_F(RoleCreationTest, AChangedCareerShowsItsFigureAndAsksForAName) {
    GameCSRole* creation = open();
    step(5);
    EXPECT_TRUE(figureShows(*creation));

    tap(creation->careerList()->child(2));
    EXPECT_EQ(creation->getCareer(), 2);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::randomName, "00")));
    wait(0.6f);
    EXPECT_FALSE(creation->getMoving());
    EXPECT_EQ(creation->actor()->modelData() != nullptr, true);
    EXPECT_TRUE(figureShows(*creation));
}

}  // namespace
}  // namespace nimbo
