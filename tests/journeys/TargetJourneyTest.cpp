/*
 * Walks the role to two NPCs in turn and checks when the HUD's target frame and the ring under the
 * NPC come and go. A tap on the NPC starts the walk, the frame shows during it, and the dialogue
 * at its end must take both away. The chief comes second so that anything left over from the smith
 * would be seen. The journey runs once for each screen size.
 */
#include <fmt/format.h>

#include "hud/GameControlPanel.h"
#include "hud/TargetFrame.h"
#include "hud/dialogue/GameDialogue.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "world/WorldLayers.h"
#include "world/actors/GameNpc.h"

namespace nimbo {
namespace {

class TargetJourney : public JourneyTest, public testing::WithParamInterface<Size> {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }
    std::string shot(std::string_view name) const {
        return fmt::format("target-journey-{}-{}x{}", name, GetParam().width, GetParam().height);
    }
    // Null when there is no HUD or it has no frame, so frameShown can be polled at any time and
    // simply answers false.
    static TargetFrame* frame() {
        auto* hud = findNode<GameControlPanel>();
        return hud ? hud->targetFrame() : nullptr;
    }
    static bool frameShown() { return frame() && frame()->visible(); }
    // The cast of an empty place gives null too, so null means that no NPC dialogue is open.
    static GameDialogue* dialogue() { return dynamic_cast<GameDialogue*>(worldChild(WorldChild::npcDialogue)); }
};

TEST_P(TargetJourney, AnNpcsFrameNamesHimOnTheWayAndGoesWithHisDialogue) {
    ASSERT_NO_FATAL_FAILURE(enterTheTown());
    const auto npc = [this](int16_t id) {
        GameNpc* found = nullptr;
        // A plain EXPECT, since the lambda returns a value and a fatal check cannot. On a timeout
        // it gives back null, which is why the callers assert on the result.
        EXPECT_TRUE(waitInRealTime([&] {
            for (GameNpc* each : findAll<GameNpc>()) {
                if (each->npcID == id && each->visible()) found = each;
            }
            return found != nullptr;
        }));
        return found;
    };
    // The smith stands a walk away from where the role enters; the frame names him on the way.
    GameNpc* smith = npc(2);
    ASSERT_NE(smith, nullptr);
    // The middle of the NPC's own box, turned into world coordinates: a box of 80 by 120 is tapped
    // at its local point (40, 60). It is worked out at the tap, because the NPC's place on the
    // screen shifts as the view follows the role.
    tap(Spot(smith->toWorld(smith->size().center())));
    // The limit is far shorter than the 40 allowed for the dialogue, as the frame has to show
    // while the role is still walking.
    ASSERT_TRUE(waitInRealTime([] { return frameShown(); }, 5)) << "the smith's frame, on the way to him";
    EXPECT_TRUE(showsText("铁匠", frame()));
    // A name plate alone: no life to run out, and no empty trough that reads as one.
    EXPECT_FALSE(frame()->showsLife());
    EXPECT_FALSE(frame()->showsLevel());
    EXPECT_FALSE(frame()->child(0)->visible());
    screenshot(shot("smith-chosen"));

    ASSERT_TRUE(waitInRealTime([] { return dialogue() != nullptr; }, 40)) << "the smith speaks";
    wait(0.3f);
    EXPECT_FALSE(frameShown()) << "the frame outstays the walk";
    EXPECT_FALSE(smith->actionSelectFlag()->visible()) << "the ring outstays the walk";
    screenshot(shot("smith-talks"));
    tap(dialogue()->closeButton());
    ASSERT_TRUE(waitInRealTime([] { return dialogue() == nullptr; }, 5));

    // Then the chief: neither the smith's frame nor his own stays through his dialogue or after it.
    GameNpc* chief = npc(1);
    ASSERT_NE(chief, nullptr);
    tap(Spot(chief->toWorld(chief->size().center())));
    ASSERT_TRUE(waitInRealTime([] { return dialogue() != nullptr; }, 40)) << "the chief speaks";
    wait(0.3f);
    EXPECT_FALSE(frameShown());
    EXPECT_FALSE(chief->actionSelectFlag()->visible());
    tap(dialogue()->closeButton());
    ASSERT_TRUE(waitInRealTime([] { return dialogue() == nullptr; }, 5));
    // A further half second, so that a frame or a ring that came back after the dialogue closed
    // would be caught.
    wait(0.5f);
    EXPECT_FALSE(frameShown());
    EXPECT_FALSE(chief->actionSelectFlag()->visible());
    EXPECT_FALSE(smith->actionSelectFlag()->visible());
    screenshot(shot("chief-left"));
}

INSTANTIATE_TEST_SUITE_P(Screens, TargetJourney, testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace nimbo
