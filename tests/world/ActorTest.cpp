/*
 * Follows single actors from the bytes of their model file to what they show, do and refuse. Small
 * models written out by hand are saved under the names that an actor looks up, so sizes, delays
 * and damage are known exactly; other tests use the game's own figures. spawn puts an actor on the
 * stage and shows its first frame. From there a test drives it by calling runActionCallBack itself
 * or by letting frames pass with step, wait and waitUntil.
 */
#include "support/engine/EngineTest.h"
#include "world/FileBytes.h"
#include "world/actors/FloatingNumber.h"
#include "world/actors/GameModelCache.h"
#include "world/actors/GameMonster.h"
#include "world/actors/GameNpc.h"
#include "world/actors/GameRole.h"
#include "world/actors/ModelFigure.h"

namespace nimbo {
namespace {

using enum ActionType;
using testing::ElementsAre;

// clang-format off
const std::vector<uint8_t> smallModel{
    1, 0x00, 0x01, 0x00, 0x02,                       // one texture, number 1, with two slices
    0, 0, 0, 0, 0, 20, 0, 40,
    0, 20, 0, 4, 0, 8, 0, 6,
    0xFF, 0xD8, 0, 80, 0, 120,                       // draw x -40, width, height
    2,                                               // frames
    1, 0, 0, 0, 0, 10, 0xFF, 0x9C, 0, 0, 60, 0, 100, // slice 0 at (10, -100)
    3, 0, 0, 1, 0, 0, 0, 0, 7,                       // slice 1; then a slice and a texture that are not there
       0, 0, 9, 0, 0, 0, 0, 0,
       5, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 50,
    2,                                               // packs
    1, 4, 0, 0x00, 0xC8, 1, 0x07, 0xD0, 1, 0xFF, 0xFF, 9, 0x01, 0x2C,  // stand: 200, 2000, -1 and 300 ms
    0,                                               // walk: nothing
};
// A part's file begins with a byte that says whether it hides its layers: 0 here, 1 in hidingPart
// below. Its measures are doubled as in a model, so the slice (2, 4, 6, 8) is read as (1, 2, 3,
// 4).
const std::vector<uint8_t> smallPart{
    0, 1, 0x00, 0x01, 0x00, 0x01, 0, 2, 0, 4, 0, 6, 0, 8,  // shown; one texture with one slice
    1, 2, 0, 0, 0, 0, 0, 20, 0xFF, 0xEC, 0,                // frame 0: replaces layer 0, at (20, -20)
          0, 7, 0, 0, 0, 0, 0, 0, 0,                       // and a layer that is not there
};
const std::vector<uint8_t> hidingPart{1, 1, 1, 0};
// clang-format on

class ActorTest : public EngineTest {
protected:
    /// On stage and showing its first frame.
    template <class T = GameAction, class... Args>
    T& spawn(Args&&... arguments) {
        // The scene owns the actor, so the reference holds until the actor is detached. The map's
        // size of 1000 by 600 is what the test of the edges reckons with.
        T* actor = scene().add(make<T>(std::forward<Args>(arguments)...), {.at = {240, 100}});
        actor->mapWidth = 1000;
        actor->mapHeight = 600;
        actor->runActionCallBack();
        return *actor;
    }
    GameRole& spawnRole(int vip = 0) { return spawn<GameRole>("role00", "云游", 0, true, vip); }
    GameAction& spawnSmall() {
        writeFile("action_small@2x.ani", fileOf(smallModel));
        return spawn("small");
    }
};

TEST_F(ActorTest, ReadsAModelFile) {
    // The scale of 2 halves the measures but not the delays. Numbers are big-endian and signed
    // where they may be negative: the draw x 0xFFD8 is -40 and becomes -20, while the slice (20,
    // 4, 8, 6) becomes (10, 2, 4, 3).
    const ModelData model = ModelData::readModel(smallModel, 2);
    ASSERT_EQ(model.sheets.size(), 1u);
    EXPECT_EQ(model.sheets[0].textureID, 1);
    EXPECT_THAT(model.sheets[0].slices, ElementsAre(Rect(0, 0, 10, 20), Rect(10, 2, 4, 3)));
    EXPECT_EQ(model.drawX, -20);
    EXPECT_EQ(model.size, Size(40, 60));
    ASSERT_EQ(model.frames.size(), 2u);
    EXPECT_EQ(model.frames[0].layers.at(0).offset, Point(5, -50));
    EXPECT_EQ(model.frames[1].layers.at(0).flag, 7);
    EXPECT_EQ(model.frames[1].size, Size(20, 25));
    // A step keeps a delay of -1 and a frame 9 that does not exist just as the file has them; it
    // is for the playing actor to cope. The empty second pack gives a null animation.
    EXPECT_THAT(*model.animation(0, 0), ElementsAre(Delay{0, 200}, Delay{1, 2000}, Delay{1, -1}, Delay{9, 300}));
    EXPECT_EQ(model.animation(1, 0), nullptr);
}

TEST_F(ActorTest, LayersMirrorAndTakeAvatarParts) {
    writeFile("action_body77@2x.ani", fileOf(smallPart));
    writeFile("action_wingsnull77@2x.ani", fileOf(hidingPart));
    GameAction& actor = spawnSmall();
    const Node* layer = actor.frameNode()->child(0);

    // The offset (5, -50) counts from the model's draw x of -20 and from the ground, so x is 5 +
    // 20 = 25 and the lower edge lies at 50 - 20 = 30. Mirrored within the width of 40, x becomes
    // 40 - 25 - 10 = 5.
    EXPECT_EQ(layer->bounds(), Rect(25, 30, 10, 20));
    actor.setDirection(Direction::right);
    EXPECT_EQ(layer->bounds(), Rect(5, 30, 10, 20));
    actor.setAvatar(77, AvatarPart::body);
    EXPECT_EQ(layer->bounds(), Rect(10, 6, 3, 4));
    // A negative id looks for the part's "null" file, here action_wingsnull77, whose only use is
    // to hide a layer.
    actor.setAvatar(-77, AvatarPart::wings);
    EXPECT_FALSE(layer->visible());
}

TEST_F(ActorTest, StepsLastTheirOwnDelaysAndBadOnesHideNothing) {
    GameAction& actor = spawnSmall();
    // With the cache gone, the actor has to play on from the model that it holds itself.
    GameModelCache::purgeInstance();
    std::vector<int> frames;
    while (frames.size() < 4) {
        const int before = actor.actionFrameIndex();
        int& count = frames.emplace_back();
        // Counts how many frames pass before the step changes, with a limit of 100 so that a stuck
        // actor fails instead of hanging. The 200 ms step takes 6 frames, the 2000 ms step 60, and
        // the delay of -1 is over after a single frame.
        for (; actor.actionFrameIndex() == before && count < 100; ++count) step();
        // The last step names a missing frame and frame 1 has layers without a picture, yet one
        // sprite stays in sight throughout.
        EXPECT_EQ(findAll<Sprite>(&actor).size(), 1u);
    }
    EXPECT_THAT(frames, ElementsAre(6, 60, 1, 10));
}

TEST_F(ActorTest, SurvivesCutAndGarbledFiles) {
    allowMissing();
    const auto parts = damagedCopies(smallPart);
    for (size_t index = 0; const std::string& file : damagedCopies(smallModel)) {
        writeFile("action_bad@2x.ani", file);
        // The two lists may differ in length, so the parts start again from the first when they
        // run out.
        writeFile("action_body77@2x.ani", parts[index++ % parts.size()]);
        // The damaged files share one name, so what was read from the last one has to be forgotten
        // before the next actor is made.
        GameModelCache::getInstance().removeAllData();
        GameAction& actor = spawn("bad");
        actor.setAvatar(77, AvatarPart::body);
        for (const ActionType action : {walk, holdLadder, attack, hit, vanish}) {
            actor.switchAction(action);
            for (int tick = 0; tick < 5; ++tick) actor.runActionCallBack();
        }
        // Only an empty file gives no model at all; one that is cut or garbled still gives a
        // model, and its actor has to stand the actions above.
        EXPECT_EQ(actor.modelData() == nullptr, file.empty());
        actor.detach();
    }
}

TEST_F(ActorTest, SomeRequestsAreRefused) {
    const struct {
        // The result is the status after both switches: where it equals from, the request was
        // refused, as with a hit during an attack. A jump gives way to a fall but not to standing.
        ActionType from, request, result;
    } cases[] = {{jump, stand, jump},  {jump, fall, fall},    {fall, walk, fall},
                 {fall, stand, stand}, {attack, hit, attack}, {attack, vanish, vanish}};
    for (const auto& [from, request, result] : cases) {
        GameAction& actor = spawn("role00");
        actor.switchAction(from);
        actor.switchAction(request);
        EXPECT_EQ(actor.status, result);
    }
    GameAction& stunned = spawn("role00");
    stunned.switchAction(walk);
    stunned.setAndPlayVertigoEffect(true);
    stunned.switchAction(attack);
    EXPECT_TRUE(stunned.isStand());
}

TEST_F(ActorTest, AnAttackPlaysOutBeforeTheFigureTurnsAndTheComboGoesRound) {
    GameRole& role = spawnRole();
    std::vector<int> steps, variants;
    role.onAttackStep = [&](GameAction& actor) { steps.push_back(actor.actionFrameIndex()); };
    role.onAttackEnd = [&](GameAction& actor) { variants.push_back(actor.curAttackStatus()); };
    role.switchAction(attack);
    ASSERT_TRUE(waitUntil([&] { return !steps.empty(); }));
    // The turn is asked for in the middle of the first blow. That the steps still run 0 to 3,
    // without a gap or a repeat, shows that the blow was neither cut short nor begun anew.
    role.setDirection(Direction::right);
    ASSERT_TRUE(waitUntil([&] { return !variants.empty(); }));
    EXPECT_THAT(steps, ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(role.frameNode()->mirrored());

    ASSERT_TRUE(waitUntil([&] { return variants.size() == 4; }));
    // The combo has three variants, so the fourth attack is variant 0 again.
    EXPECT_THAT(variants, ElementsAre(0, 1, 2, 0));
    EXPECT_FALSE(role.frameNode()->mirrored());
}

TEST_F(ActorTest, MovesOnlyWhileItShowsAMovement) {
    GameAction& actor = spawn("role00");
    actor.setXY(3, 50);
    actor.switchAction(walk);
    // switchAction alone is not enough: until runActionCallBack has shown the walk, move leaves
    // the actor where it is.
    actor.move(2, 0);
    EXPECT_EQ(actor.x, 3);

    actor.runActionCallBack();
    // 2 * 0.3 is only 0.6 of a point, but a slowed actor still gets ahead by a whole one, from 3
    // to 2.
    actor.speedPer = 0.3f;
    actor.move(2, 0);
    EXPECT_EQ(actor.x, 2) << "slowed to one point, and to the left as it faces";
    actor.switchAction(jump);
    actor.move(8, -8);
    EXPECT_EQ(Point(actor.x, actor.y), Point(0, 42));
    EXPECT_EQ(actor.jumpHigh, 8);
}

TEST_F(ActorTest, TheOwnRoleIsDrawnInTheMiddleExceptNearTheEdges) {
    GameAction& actor = spawn("role00");
    actor.player = true;
    // The screen is 480 by 320 and its y runs upwards. Near the top left corner the view stays at
    // 0, so y 50 is drawn at 320 - 50 = 270. Near the bottom right corner it stops at (520, 280),
    // so (900, 580) is drawn at (380, 20). Only in between is the role centred.
    const std::pair<Point, Point> cases[] = {
        {{100, 50}, {100, 270}}, {{500, 300}, {240, 160}}, {{900, 580}, {380, 20}}};
    for (const auto& [map, screen] : cases) {
        actor.setXY(map.x, map.y);
        EXPECT_EQ(actor.position(), screen);
    }
}

TEST_F(ActorTest, TheHiddenAndTheDeadTakeNoTapsAndComeBackWithoutOldNumbers) {
    auto& monster = spawn<GameMonster>("monster1", "史莱姆", 40);
    int taps = 0;
    monster.registerHandler([&](GameAction&) { ++taps; });
    tap({240, 120});
    tap({270, 120});
    EXPECT_EQ(taps, 1);
    monster.setVisible(false);
    tap({240, 120});
    EXPECT_EQ(taps, 1);
    monster.setVisible(true);

    // Several blows in a row leave numbers still waiting in delHpVtr when the monster dies; they
    // must not show once it stands again.
    for (int blow = 0; blow < 6; ++blow) monster.delHp(0, -5);
    monster.switchAction(vanish);
    ASSERT_TRUE(waitUntil([&] { return monster.isDie(); }));
    tap({240, 120});
    EXPECT_EQ(taps, 1);

    monster.switchAction(stand);
    EXPECT_TRUE(monster.visible() && !monster.isDie());
    EXPECT_TRUE(monster.delHpVtr.empty());
}

TEST_F(ActorTest, HitsFloatInTurnAndFlashOnce) {
    GameRole& role = spawnRole();
    role.hp = 100;
    role.delHp(0, -12, 2001);
    role.delHp(FloatingNumber::criticalKind, -34, 0);
    wait(0.2f);
    // Both blows count at once, 100 - 12 - 34 = 54, although the second number is not on screen
    // yet: the numbers wait their turn.
    EXPECT_EQ(role.hp, 54);
    EXPECT_TRUE(showsText("12"));
    EXPECT_FALSE(showsText("34"));
    EXPECT_EQ(role.frameNode()->color(), (Rgb{128, 128, 128}));
    wait(0.3f);
    EXPECT_TRUE(showsText("34"));

    wait(1.5f);
    EXPECT_EQ(role.frameNode()->color(), color::white);
    EXPECT_FALSE(role.child(GameAction::numberTag) || role.child(GameAction::hitEffectTag));

    role.addExp(250);
    wait(1);
    EXPECT_TRUE(showsText(":250"));
    wait(1);
    EXPECT_FALSE(role.child(GameAction::numberTag));
}

TEST_F(ActorTest, TheNamePlateStaysCentredAsItGrows) {
    GameRole& role = spawnRole();
    const Node* plate = role.child(GameAction::nameTag);
    const float nameWidth = plate->width();
    role.updateVipTitle(11);
    // Level 11 has no picture, so the plate keeps the width of the bare name.
    EXPECT_EQ(plate->width(), nameWidth);
    role.updateVipTitle(4);
    role.updateVipTitle(5);
    EXPECT_FALSE(showsPicture("vip_1"));
    // Level 5 replaces the picture of level 4 instead of adding to it, so the plate is wider by
    // one picture only, and its centre stays at the actor's x of 240.
    EXPECT_EQ(plate->width(), nameWidth + findSprite("vip_2")->width());
    EXPECT_FLOAT_EQ(plate->worldBounds().center().x, 240);
}

TEST_F(ActorTest, TheQuestMarkBobsByItsStateAndItsPast) {
    auto& npc = spawn<GameNpc>("npc1", "", "村长", Size{100, 100}, 1, 2);
    const auto bobs = [&] { return npc.child(GameAction::markerTag)->child(1)->actionCount() > 0; };
    // The order of the rows matters, as one NPC goes through them all. The previous state alone
    // does not decide either: going from 1 to 0 stops the bobbing the first time and starts it the
    // second.
    for (const auto& [state, expected] : {std::pair{1, true}, {0, false}, {1, false}, {0, true}, {4, false}}) {
        npc.updateNpcStatus(state);
        EXPECT_EQ(bobs(), expected) << state;
    }
    EXPECT_TRUE(showsPicture("pic_1283"));
    npc.updateNpcStatus(6);
    EXPECT_EQ(npc.child(GameAction::markerTag), nullptr);
}

TEST_F(ActorTest, AShoutLastsTwoSeconds) {
    spawn<GameMonster>("monster1", "史莱姆", 40).drawShout("站住");
    wait(1.8f);
    EXPECT_TRUE(showsText("站住"));
    wait(0.4f);
    EXPECT_FALSE(showsText("站住"));
}

// The low 12 bits are x, the next 12 are y and the top byte is the direction. Halved, an odd 5
// becomes 1 along the way when facing left or up and 3 across it; facing right, 4095 becomes 2048.
// With the direction 0xFF the numbers are taken as they are, without halving.
TEST(PositionWordTest, OddPixelsRoundTheWayTheActorFaces) {
    EXPECT_EQ(MapPosition::fromWord(0x00005005), (MapPosition{1, 3, Direction::left}));
    EXPECT_EQ(MapPosition::fromWord(0x01005FFF), (MapPosition{2048, 3, Direction::right}));
    EXPECT_EQ(MapPosition::fromWord(0x02005005), (MapPosition{3, 1, Direction::up}));
    EXPECT_EQ(MapPosition::fromWord(0xFF005005), (MapPosition{5, 5, Direction::none}));
}

}  // namespace
}  // namespace nimbo
