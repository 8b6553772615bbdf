/*
 * Drives the in-game HUD through simulated touches, pushed messages and direct calls, then checks
 * what it shows, sends and waits for. Cases get a control panel for a map type from showHud and
 * reach the joystick, portrait, small map, chat strip and other parts through it. Animated changes
 * need a wait before they are read, and removed nodes a step. Requests gather until takeSent
 * empties them, so cases call it just before the action they measure. Hooks placed in hudWorld()
 * capture locals by reference and are reset before those locals end.
 */
#include "support/game/HudTest.h"

#include "core/data/GameData.h"
#include "core/storage/GameDataBase.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/ScrollView.h"
#include "engine/text/StripLabel.h"
#include "hud/ChatStrip.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanelExt.h"
#include "hud/GameQuickEquipment.h"
#include "hud/GameShortcut.h"
#include "hud/HRocker.h"
#include "hud/HudWorld.h"
#include "hud/PortraitFrame.h"
#include "hud/ShortcutPanels.h"
#include "hud/SmallMap.h"
#include "hud/TargetFrame.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "world/WorldLayers.h"
#include "world/actors/GameRole.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

using testing::ElementsAre;

// The map type alone decides the starting mode: no touch comes between showHud and the check.
TEST_F(HudTest, TheTownStartsWithTheIconsAndAFieldWithTheSkills) {
    GameControlPanel& town = showHud({.mapType = maptype::mainCity});
    EXPECT_EQ(town.mode(), GameControlPanel::Mode::icons);
    // Kept as a number rather than read later, because the second showHud puts up another HUD.
    const float padInTown = town.pad()->worldBounds().origin.x;

    GameControlPanel& field = showHud({.mapType = 0, .shortcutSkills = {1101, 1201}});
    wait(0.5f);
    EXPECT_EQ(field.mode(), GameControlPanel::Mode::skills);
    // The pad makes room for the skills: in skills mode it has to stand exactly 50 points left of
    // its place in town. The wait above lets it arrive first.
    EXPECT_FLOAT_EQ(field.pad()->worldBounds().origin.x, padInTown - 50);
    SkButton* skill = field.skillButton(1101);
    ASSERT_NE(skill, nullptr);
    EXPECT_LE(skill->worldRect().right(), windowSize().width);
}

// Both sides of the threshold are tried from the same start: 229 - 200 = 29 points must change
// nothing, 230 - 200 = 30 must switch. The same distance downwards switches back, and a tap on the
// portrait is a second way to the skills.
TEST_F(HudTest, AVerticalSwipeOfThirtyPointsSwitchesTheMode) {
    GameControlPanel& panel = showHud({.mapType = maptype::mainCity});
    drag(Point{240, 200}, Point{240, 229});
    // Time for a switch to happen, so that the unchanged mode below is a real refusal and not
    // merely a change still to come.
    wait(0.5f);
    EXPECT_EQ(panel.mode(), GameControlPanel::Mode::icons);
    drag(Point{240, 200}, Point{240, 230});
    wait(0.5f);
    EXPECT_EQ(panel.mode(), GameControlPanel::Mode::skills);
    drag(Point{240, 230}, Point{240, 200});
    wait(0.5f);
    EXPECT_EQ(panel.mode(), GameControlPanel::Mode::icons);

    tap(panel.portrait());
    wait(0.5f);
    EXPECT_EQ(panel.mode(), GameControlPanel::Mode::skills);
}

// Checks barPercent by itself first, then through the portrait, where the same rounding and limits
// must come out as text.
TEST_F(HudTest, BarsStayWithinTheirPictureWhateverTheNumbers) {
    struct Case {
        // 64 bits wide, as one of the rows goes beyond what 32 bits hold.
        int64_t value, maximum;
        float percent;
    };
    // A zero maximum gives a full bar for 50 and an empty one for 0, with no division. 1 of 200 is
    // 0.5 percent but must read 1, so that a living role never shows an empty bar. 300 of 200
    // stops at 100 and -5 at 0. 3,000,000,000 of 4,000,000,000 gives 75 only if the sum is done in
    // more than 32 bits.
    for (const Case& test : std::vector<Case>{{50, 0, 100},
                                              {0, 0, 0},
                                              {1, 200, 1},
                                              {300, 200, 100},
                                              {-5, 200, 0},
                                              {INT32_MAX, INT32_MAX, 100},
                                              {3'000'000'000, 4'000'000'000, 75},
                                              {2'147'483'647, 2, 100}}) {
        EXPECT_FLOAT_EQ(barPercent(test.value, test.maximum), test.percent) << test.value << " of " << test.maximum;
    }

    GameControlPanel& panel = showHud({.mapType = maptype::mainCity});
    PortraitFrame& portrait = *panel.portrait();
    EXPECT_EQ(portrait.bar(PortraitFrame::Bar::hp)->label()->text(), "86%");
    portrait.setHaemalStand(PortraitFrame::Bar::hp, 1, 200);
    EXPECT_EQ(portrait.bar(PortraitFrame::Bar::hp)->label()->text(), "1%");
    // A maximum of zero reaches the label as a full bar, the same answer as the 50 of 0 row above.
    portrait.setHaemalStand(PortraitFrame::Bar::mp, 900, 0);
    EXPECT_EQ(portrait.bar(PortraitFrame::Bar::mp)->label()->text(), "100%");
}

/// The frame's round plate holds the face of what is chosen, a monster's or a player's by his sex and career; the life
/// bar lies beside the plate, and the level stays within the frame.
TEST_F(HudTest, TheTargetFrameShowsTheTargetsFaceOnItsPlateBesideItsLife) {
    GameControlPanel& panel = showHud({.mapType = 0});
    struct Case {
        TargetAsObject target;
        const char* face;
    };
    // One target of kind 2 and one of kind 1 go through the same panel in turn, so the second
    // round also proves that the face is replaced and not left over from the first.
    for (const auto& [target, face] : {
             Case{{.name = "灰狼", .level = 6, .portrait = "portrait/monster4", .hpPercent = 70, .kind = 2, .id = 5},
                  "portrait/monster4"},
             Case{
                 {.name = "紫萱", .level = 12, .portrait = "portrait/portrait_12", .hpPercent = 90, .kind = 1, .id = 9},
                 "portrait/portrait_12"},
         }) {
        panel.setTargetForm(target, false);
        TargetFrame* frame = panel.targetFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(showsPicture(face, frame)) << target.name;
        // The frame's parts are found by child index: 3 is the level, 4 the round plate and 5 the
        // life bar. Reordering the children of the frame breaks these lookups.
        const Rect plate = frame->child(4)->worldBounds();
        ASSERT_NE(frame->face(), nullptr);
        EXPECT_TRUE(plate.contains(frame->face()->worldBounds())) << target.name << "'s face overflows its plate";
        // One point of overlap is allowed, so the bar may touch the rim of the plate but not run
        // into it.
        EXPECT_GE(frame->child(5)->worldBounds().left(), plate.right() - 1) << "the life bar crosses the plate";
        EXPECT_TRUE(frame->worldBounds().contains(frame->child(3)->worldBounds())) << "the level hangs off the frame";
    }
}

// Follows one panel through a chain of targets, where each stage starts from the state the
// previous one left. The order therefore matters: the normal frame must be hidden by a boss
// selection before the boss frame may show.
TEST_F(HudTest, TheTargetFrameHidesAtNoLifeAndTheBossBarCountsItsQuarters) {
    GameControlPanel& panel = showHud({.mapType = 0});
    panel.setTargetForm({.name = "史莱姆", .level = 3, .hpPercent = 40, .kind = 2, .id = 5}, false);
    TargetFrame* frame = panel.targetFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(showsText("史莱姆"));
    // No life hides the frame without destroying it: the same pointer is used afterwards, and an
    // update to 12 brings it back with the new value.
    panel.updateTargetHp(0);
    EXPECT_FALSE(frame->visible());
    panel.updateTargetHp(12);
    EXPECT_TRUE(frame->visible());
    EXPECT_FLOAT_EQ(frame->percent(), 12);

    // An NPC has a name and a level but no life bar.
    panel.setTargetForm({.name = "铁匠", .level = 30, .hpPercent = 100, .kind = 4, .id = 2}, false);
    EXPECT_FALSE(frame->showsLife());
    EXPECT_FALSE(frame->showsLevel());
    EXPECT_FALSE(frame->child(0)->visible()) << "the empty trough of a life bar";
    // Choosing a monster again after the NPC must bring back the life bar, the level and the
    // trough, since one frame serves both kinds of target.
    panel.setTargetForm({.name = "史莱姆", .level = 3, .hpPercent = 40, .kind = 2, .id = 5}, false);
    EXPECT_TRUE(frame->showsLife());
    EXPECT_TRUE(frame->showsLevel());
    EXPECT_TRUE(frame->child(0)->visible());

    // A boss without life gets no frame at all, unlike the normal frame, which is kept and hidden.
    panel.setBossTargetForm({.name = "石像", .hpPercent = 0});
    EXPECT_EQ(panel.bossFrame(), nullptr);
    // A boss in view while another monster is chosen: its frame waits, as the two would overlap.
    panel.setBossTargetForm({.name = "石像", .level = 40, .portrait = "portrait/monster7", .hpPercent = 100});
    ASSERT_NE(panel.bossFrame(), nullptr);
    EXPECT_FALSE(panel.bossFrame()->visible());
    // Selecting a boss puts the normal frame away first, as the sprite manager does.
    const TargetAsObject boss{.name = "石像", .level = 40, .portrait = "portrait/monster7", .hpPercent = 100};
    // The flag is true for a boss; the earlier calls for ordinary targets pass false.
    panel.setTargetForm(boss, true);
    EXPECT_FALSE(frame->visible());
    panel.setBossTargetForm(boss);
    EXPECT_TRUE(panel.bossFrame()->visible());
    // The boss's blows land: his life update leaves the normal frame away, or the two would lie one over the other.
    panel.updateTargetHp(80);
    EXPECT_FALSE(frame->visible());
    struct Case {
        float percent;
        int front;
        float share;
        bool back;
        int layers;
    };
    screenshot("hud-boss-frame");
    // The bar is four layers of 25 percent, numbered 0 to 3 from the last to the first. At 26 the
    // front layer is 1 and holds (26 - 25) / 25 = 0.04 of its width, with layer 0 behind it. At
    // exactly 25 the boundary belongs to the lower layer: layer 0 is full, nothing lies behind it
    // and one layer is left.
    for (const Case& test : std::vector<Case>{{100, 3, 1, true, 4}, {26, 1, 0.04f, true, 2}, {25, 0, 1, false, 1}}) {
        panel.updateBossTargetHp(test.percent);
        BossTargetFrame* boss = panel.bossFrame();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->frontLayer(), test.front) << test.percent;
        EXPECT_NEAR(boss->frontShare(), test.share, 0.001f) << test.percent;
        EXPECT_EQ(boss->backShown(), test.back) << test.percent;
        EXPECT_EQ(boss->layersLeft(), test.layers) << test.percent;
    }
    panel.updateBossTargetHp(0);
    // The check for the missing frame comes after a step, which gives the removal a frame to take
    // effect.
    step();
    EXPECT_EQ(panel.bossFrame(), nullptr);
}

// Compares one pixel at the middle of the chat button before and after the floating ring appears
// around it; an equal colour means that the ring is drawn beneath the button or leaves its middle
// free.
TEST_F(HudTest, TheJoystickNeverHidesTheChatButton) {
    GameControlPanel& panel = showHud({.mapType = maptype::mainCity});
    auto* chat = panel.childAs<SkButton>(GameControlPanel::chatButtonTag);
    ASSERT_NE(chat, nullptr);
    const Point middle = chat->worldRect().center();
    // The HUD gets the same 0.2 seconds before this reading as before the second one, so that a
    // picture still settling isn't mistaken for the ring.
    wait(0.2f);
    const Rgb before = pixelAt(middle);
    // A thumb that lands just above the button brings the floating ring up around it.
    press(middle + Point{0, chat->height()});
    wait(0.2f);
    // Without a visible ring the pixel would match for the wrong reason, so the test stops here if
    // the touch did not raise it.
    ASSERT_TRUE(panel.rocker()->visible());
    EXPECT_EQ(pixelAt(middle), before) << "the ring covers the chat button";
    screenshot("hud-joystick-by-chat");
    release();
}

// Works with the joystick locked in place, so that touches can be measured from a known centre. It
// covers the reach of a first touch, the direction of a drag, the limit on the knob, a cancelled
// touch and two fingers at once.
TEST_F(HudTest, TheJoystickTurnsTheKnobIntoFourDirectionsAndLetsGoWhenATouchIsCancelled) {
    Option fixed;
    fixed[OptionKey::lockDirectionKeys] = true;
    // Saved before showHud, because the new joystick has to take the lock from the stored options.
    GameDataBase::getInstance().saveOption(fixed);
    GameControlPanel& panel = showHud({.mapType = 0});
    HRocker& rocker = *panel.rocker();
    ASSERT_FALSE(rocker.followRole()) << "the saved lock holds before the settings were ever opened";
    const Point centre = GameControlPanel::rockerCentre;

    // The edge of the touch area: 38.01 points from the centre is refused and the knob stays,
    // while exactly 38 is taken and already counts as a push to the right.
    press(centre + Point{0, 38.01f});
    EXPECT_EQ(rocker.getCurrentPoint(), centre);
    release();
    press(centre + Point{38, 0});
    EXPECT_EQ(rocker.getDirection(), Direction::right);
    release();

    struct Case {
        Point to;
        Direction direction;
    };
    // The longer axis wins, so (-30, 2) is left and (3, -30) is down, y growing upwards. On an
    // exact diagonal such as (20, 20) neither axis wins and the direction is none. A drag to (200,
    // 0) keeps its direction although the knob has to stop at the rim.
    for (const Case& test : std::vector<Case>{{{-30, 2}, Direction::left},
                                              {{2, 30}, Direction::up},
                                              {{3, -30}, Direction::down},
                                              {{200, 0}, Direction::right},
                                              {{20, 20}, Direction::none},
                                              {{-20, -20}, Direction::none}}) {
        press(centre);
        moveTo(centre + test.to);
        EXPECT_EQ(rocker.getDirection(), test.direction) << testing::PrintToString(test.to);
        // The knob never leaves its radius, however far the finger goes; the 0.01 only absorbs
        // floating-point error.
        EXPECT_LE((rocker.getCurrentPoint() - centre).length(), GameControlPanel::rockerRadius + 0.01f);
        release();
    }

    press(centre);
    moveTo(centre + Point{-30, 0});
    // Called on the joystick directly, without a release, so the direction must be dropped by the
    // cancel itself and not by the finger lifting afterwards.
    rocker.touchCancelled({});
    EXPECT_EQ(rocker.getDirection(), Direction::none);
    release();

    // The joystick and the jump button held by two fingers at once: the role walks left while the button is down.
    press(centre, 0);
    moveTo(centre + Point{-30, 0}, 0);
    press(panel.pad()->jumpButton(), 1);
    step();
    EXPECT_TRUE(panel.pad()->isEnterJumpBtn());
    EXPECT_EQ(manage().steering(), Direction::left);
    // The jump finger goes first while the other still steers; steering has to end once finger 0
    // is lifted too.
    release(1);
    release(0);
    step();
    EXPECT_EQ(manage().steering(), Direction::none);
}

TEST_F(HudTest, TheJoystickTakesNoTouchOnceTheHudHasLeft) {
    GameControlPanel& panel = showHud({.mapType = 0});
    Weak<HRocker> rocker = panel.rocker();
    // A strong reference keeps the joystick alive after the HUD is taken out of the world, so that
    // it can still be asked whether it took the touch.
    Ref<HRocker> kept = rocker.get();
    removeFromWorld(WorldChild::hud);
    step();
    press(Point{60, 76});
    EXPECT_FALSE(kept->getFirstTouch());
    EXPECT_EQ(manage().steering(), Direction::none);
    release();
}

// A floating joystick is hidden until a touch in its corner, and its centre then moves to the
// touch. That is why the direction is still none at that moment: finger and centre are the same
// point.
TEST_F(HudTest, TheJoystickFloatsUnlessLockedAndTakesNoTouchOnTheEventMaps) {
    GameControlPanel& panel = showHud({.mapType = 0});
    HRocker& rocker = *panel.rocker();
    EXPECT_TRUE(rocker.followRole());
    EXPECT_FALSE(rocker.visible());
    press(Point{100, 90});
    EXPECT_TRUE(rocker.visible());
    EXPECT_EQ(rocker.getCenterPoint(), Point(100, 90));
    EXPECT_EQ(rocker.getDirection(), Direction::none);
    release();
    EXPECT_FALSE(rocker.visible());
    press(Point{300, 90});
    EXPECT_FALSE(rocker.visible()) << "outside the lower left corner";
    release();

    GameControlPanel& event = showHud({.mapType = maptype::fallingTreasure});
    // The joystick of this map refuses touches but still turns a knob position into a direction,
    // so code can steer through setCurrentPoint: 10 points right of the centre reads as right.
    EXPECT_FALSE(event.rocker()->active());
    event.rocker()->setCurrentPoint(event.rocker()->getCenterPoint() + Point{10, 0});
    EXPECT_EQ(event.rocker()->getDirection(), Direction::right);
    // The casts give the three pointers one common type; a braced list of different pointer types
    // could not be looped over with auto.
    for (Node* hidden : {static_cast<Node*>(event.tracker()), static_cast<Node*>(event.team()),
                         static_cast<Node*>(event.chatStrip())}) {
        EXPECT_FALSE(hidden->visible());
    }
}

// Skill 1101 stands above 1201, following the order of shortcutSkills. A tap goes to the sprite
// manager, which notes the skill and puts the role into its attack.
TEST_F(HudTest, ACooldownGreysTheSkillForItsTimeAndAPressAsksTheSpriteManager) {
    GameControlPanel& panel = showHud({.mapType = 0, .shortcutSkills = {1101, 1201}});
    wait(0.5f);
    SkButton& first = *panel.skillButton(1101);
    SkButton& second = *panel.skillButton(1201);
    EXPECT_GT(first.worldRect().center().y, second.worldRect().center().y) << "the first of the bar on top";
    tap(&first);
    EXPECT_EQ(manage().skillFrameID, 1101);
    // The attack status is expected one below the skill's actFrame, read from the configuration so
    // that a change in the data doesn't break the test.
    EXPECT_EQ(role().attackStatus, GameData::getInstance().getSkillConfData(1101)->actFrame - 1);

    panel.makeDownIconSkillCds(1101);
    EXPECT_TRUE(first.disabled());
    EXPECT_TRUE(GameShortcut::isCd(first));
    screenshot("hud-cooldown");
    // The cooldown is bracketed instead of timed exactly: the button must still be grey after 1.5
    // seconds and free after another 0.6, that is 2.1 in all.
    wait(1.5f);
    EXPECT_TRUE(first.disabled());
    wait(0.6f);
    EXPECT_FALSE(first.disabled());
    EXPECT_FALSE(GameShortcut::isCd(first));
}

TEST_F(HudTest, AFeatureOutsideTheTableGetsNoIconAndTheUpperPanelHandsTheRestToMore) {
    // Ids on both sides of the table, up to 127, the largest an int8_t holds. They must give no
    // button, must not be recorded as open, and a press on them must simply return.
    for (int id : {-1, 38, 100, 127}) {
        EXPECT_EQ(getSkButtonWithIcon(id, priority::panel, false, 1003, false), nullptr) << id;
        featureIcons().addControlerIconItem({.iconId = static_cast<int8_t>(id), .isOpen = true});
        EXPECT_FALSE(featureIcons().iconIsOpen(id)) << id;
        pressFeature(id);
    }

    GameControlPanel& panel = showHud({.mapType = maptype::mainCity, .giftCountdown = 30, .mailCount = 120});
    // The count on the icon is the child with tag 3 and stops at two digits, so 120 mails read as
    // 99.
    const auto* mailNumber = panel.featureIcon(feature::mail)->childAs<StripLabel>(3);
    EXPECT_EQ(mailNumber->text(), "99");
    EXPECT_TRUE(mailNumber->visible());
    EXPECT_FALSE(panel.featureIcon(feature::more)->visible());

    // Six open: all shown and no More.
    for (int id : {feature::wings, feature::soulStar})
        featureIcons().addControlerIconItem({.iconId = static_cast<int8_t>(id), .isOpen = true});
    // Opening a feature in the icon table is not enough; the panel lays its upper icons out again
    // only when it is told to.
    panel.upDataUpIconPanel();
    EXPECT_FALSE(panel.featureIcon(feature::more)->visible());
    ASSERT_NE(panel.featureIcon(feature::soulStar), nullptr);

    // Seven: five and More; the More panel lists the rest.
    featureIcons().addControlerIconItem({.iconId = feature::luckyBox, .isOpen = true});
    featureIcons().addControlerIconItem({.iconId = feature::exchange, .isOpen = true});
    panel.upDataUpIconPanel();
    EXPECT_TRUE(panel.featureIcon(feature::more)->visible());
    // Five features and More make six. The soulStar icon, which had a place while there was room,
    // now moves into More with luckyBox and exchange, while wings keeps its place and so must not
    // be listed twice.
    EXPECT_EQ(panel.curIconIdx(), 6);
    tap(panel.featureIcon(feature::more));
    auto* more = panel.childAs<GameControlPanelExt>(GameControlPanel::moreTag);
    ASSERT_NE(more, nullptr);
    EXPECT_NE(more->icon(feature::soulStar), nullptr);
    EXPECT_NE(more->icon(feature::luckyBox), nullptr);
    EXPECT_NE(more->icon(feature::exchange), nullptr);
    EXPECT_EQ(more->icon(feature::wings), nullptr);
    EXPECT_EQ(more->icon(feature::bank), nullptr) << "closed features leave no gap";
    EXPECT_EQ(more->grid().contentSize().height, more->grid().height()) << "one row of icons fills no second page";
    EXPECT_EQ(more->iconPages(), 1);
    screenshot("hud-more");
    tap(Point{100, 60});
    EXPECT_EQ(takeSent(), std::vector<Sent>{}) << "nothing below the More panel takes a touch";
    // An icon does what it does on the panel, and the More panel makes way for it.
    wait(0.4f);
    tap(more->icon(feature::exchange));
    step();
    EXPECT_NE(takeSent(), std::vector<Sent>{});
    EXPECT_EQ(panel.child(GameControlPanel::moreTag), nullptr);

    // A feature listed inside More has no place of its own on the panel, so its position is
    // reported as that of the More icon.
    featureIcons().addControlerIconItem({.position = {30, 40}, .iconId = feature::more});
    EXPECT_EQ(featureIcons().getControlerIconPosition(feature::exchange),
              featureIcons().getControlerIconPosition(feature::more));
}

TEST_F(HudTest, AFeatureIconOpensItsWindowAndOneNotYetBuiltLeavesTheGameUsable) {
    GameControlPanel& panel = showHud({.mapType = maptype::mainCity});
    // A build without the mailbox, whether or not this one has it.
    WindowRegistry::getInstance().add({.id = WindowId::mail, .make = [](const WindowArguments&) { return nullptr; }});
    takeSent();
    tap(panel.featureIcon(feature::mail));
    EXPECT_EQ(sent(msg::mailBox), std::vector<Sent>{});
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_EQ(windowContainer(), nullptr);
    tap(panel.featureIcon(feature::hang));
    EXPECT_TRUE(isWindowOpen(WindowId::hangs));
    closeWindow(WindowId::hangs);
    step();

    bool flying = true;
    // The hook reads the local flag by reference, so changing the flag later changes its answer.
    // While it returns true a press is swallowed, not queued: after it turns false, one new press
    // sends exactly one command.
    hudWorld().cartoonPlaying = [&flying] { return flying; };
    pressFeature(feature::shoppingMall);
    EXPECT_THAT(sentCommands(), ElementsAre()) << "while a new feature flies to its icon";
    flying = false;
    pressFeature(feature::shoppingMall);
    EXPECT_THAT(sentCommands(), ElementsAre("S:11350&10"));
    EXPECT_EQ(awaitedReply(), msg::shopView);
    // Drops the hook before the flag it refers to goes out of scope.
    hudWorld() = {};
}

TEST_F(HudTest, AFeatureIconOpensItsWindowAndAsksForWhatItShows) {
    struct Icon {
        int8_t feature;
        WindowId opens;
        // Compared as a whole list, so both the order and the absence of further requests count.
        // Of the two that vipRecharge sends, only the second, 1901, is waited for.
        std::vector<Sent> asks;
        std::optional<int> awaits;
    };
    const std::vector<Icon> icons{
        {feature::role, WindowId::portrait, {request(1206)}, 1206},
        {feature::task, WindowId::task, {request(1550)}, 1550},
        {feature::vipRecharge, WindowId::vip, {request(1480), request(1901)}, 1901},
        {feature::multiDuplicate, WindowId::multiDuplicate, {request(1711, "01")}, 1711},
        {feature::hang, WindowId::hangs, {}, std::nullopt},
        {feature::options, WindowId::gameOption, {}, std::nullopt},
    };
    showHud({.mapType = maptype::mainCity});
    for (const Icon& icon : icons) {
        takeSent();
        pressFeature(icon.feature);
        // The braces widen the int8_t to int; streamed as it is, it would print as a character.
        EXPECT_TRUE(isWindowOpen(icon.opens)) << "feature " << int{icon.feature};
        EXPECT_EQ(takeSent(), icon.asks) << "feature " << int{icon.feature};
        EXPECT_EQ(awaitedReply(), icon.awaits) << "feature " << int{icon.feature};
        // Closes the window and clears the wait before the next row. Otherwise the row for hang,
        // which expects no awaited reply, would still find the 1711 of the row before it.
        otherGuiClear();
        GameGc::disappear();
        step();
    }
}

// First checks the map panel with a map present, then takes the map away and calls the same
// updates again, which must do nothing, and last slides the panel and the upper icons out and
// back.
TEST_F(HudTest, TheSmallMapSkipsItsMarkersWithoutAMap) {
    GameControlPanel& panel = showHud({.mapType = 0}, field);
    SmallMap& map = *panel.smallMap();
    ASSERT_NE(map.picture(), nullptr);
    EXPECT_NE(map.layer(SmallMap::roleLayer)->child(0), nullptr);
    const auto* upperArrow = panel.childAs<SkButton>(GameControlPanel::upperArrowTag);
    ASSERT_NE(upperArrow, nullptr);
    EXPECT_GE(map.worldBounds().left(), upperArrow->worldRect().right() - 0.5f)
        << "the map keeps to the corner right of the upper arrow";

    removeFromWorld(WorldChild::map);
    step();
    // With no map these calls have nothing to place markers on; the exit layer has to stay empty
    // even after showExit.
    map.resetMonsterInSmallMapPaenel();
    map.showExit(40001, 30);
    map.updateSmallMapPanel();
    step(2);
    EXPECT_TRUE(map.layer(SmallMap::exitLayer)->children().empty());

    // Two calls make a round trip: the first slides the small map away, the second brings its top
    // back to the window's upper edge. Each needs its wait to finish moving.
    panel.onLauchSmallMapCallBack();
    wait(0.5f);
    panel.onLauchSmallMapCallBack();
    wait(0.5f);
    EXPECT_FLOAT_EQ(map.worldBounds().top(), windowSize().height);

    Node& upper = *panel.child(GameControlPanel::upperIconsTag);
    const Point home = upper.position();
    panel.onLauchUpIconCallBack();
    wait(0.5f);
    // The upper icons leave by 160 points upwards and must return to exactly the position they
    // started from.
    EXPECT_FLOAT_EQ(upper.position().y, home.y + 160);
    panel.onLauchUpIconCallBack();
    wait(0.5f);
    EXPECT_EQ(upper.position(), home);
}

TEST_F(HudTest, TheSmallMapAndThePortraitAnswerOnTheWholeOfWhatTheyShow) {
    GameControlPanel& panel = showHud({.mapType = maptype::mainCity}, town);
    SmallMap& map = *panel.smallMap();
    // Each quarter of the small map opens the world map, the lower left as the upper right.
    const Rect shown = map.worldBounds();
    // Fractions of the shown area, measured from its lower left corner. Only the first pair names
    // its type; the loop's list takes the type of the others from it.
    for (const auto& [x, y] : {std::pair{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}) {
        tap(Point{shown.left() + x * shown.size.width, shown.bottom() + y * shown.size.height});
        EXPECT_TRUE(isWindowOpen(WindowId::worldMap)) << x << ", " << y;
        otherGuiClear();
        // The world map must be gone before the next tap, or isWindowOpen would be true from the
        // quarter before.
        wait(1);
    }
    // The buttons without a picture of their own lie over what they stand for, centred where they are placed.
    for (SkButton* button : {map.childAs<SkButton>(SmallMap::buttonTag), panel.portrait()->childAs<SkButton>(7)}) {
        ASSERT_NE(button, nullptr);
        const Point centre = button->worldRect().center();
        // The zero point turned into world coordinates is the button's own origin. A touch area
        // anchored at a corner would miss it by half its size.
        const Point placed = button->toWorld({});
        EXPECT_NEAR(centre.x, placed.x, 0.5f);
        EXPECT_NEAR(centre.y, placed.y, 0.5f);
    }
}

TEST_F(HudTest, TheChatStripShowsExactlyTheRollOldestFirst) {
    GameControlPanel& panel = showHud({.mapType = maptype::mainCity,
                                       .chatRoll = {{.name = "[世界]", .content = "一", .channel = 0},
                                                    {.name = "[世界]", .content = "二", .channel = 0},
                                                    {.name = "[帮派]", .content = "三", .channel = 5}}});
    ChatStrip& strip = *panel.chatStrip();
    // An update replaces the roll and does not add to it: 一 is gone, 二 moves up to the first line
    // and 四 comes in last, so there are three lines and not six.
    strip.upDateChatForm({{.name = "[世界]", .content = "二", .channel = 0},
                          {.name = "[帮派]", .content = "三", .channel = 5},
                          {.name = "[组队]", .content = "四", .channel = 17}});
    ASSERT_EQ(strip.lineCount(), 3);
    EXPECT_EQ(textOf(strip.line(0)), "[世界]二");
    EXPECT_EQ(textOf(strip.line(2)), "[组队]四");
    EXPECT_GT(strip.line(0)->worldBounds().top(), strip.line(2)->worldBounds().top());
    // An empty roll must clear the lines and also take the bubble behind them away.
    strip.upDateChatForm({});
    EXPECT_EQ(strip.lineCount(), 0);
    EXPECT_EQ(strip.bubble(), nullptr);

    // Channels 5 and 17 share one colour; 0 and the negative -1 fall back to white.
    for (auto [channel, colour] : std::vector<std::pair<int8_t, Rgb>>{
             {5, {255, 0, 255}}, {17, {255, 0, 255}}, {0, color::white}, {-1, color::white}}) {
        EXPECT_EQ(channelColour(channel), colour) << int(channel);
    }
}

TEST_F(HudTest, TheLoudspeakerRunsEachMessageOnce) {
    std::vector<ChatInfo> queue{{.name = "[喇叭]", .content = "甲", .channel = 0},
                                {.name = "[喇叭]", .content = "乙", .channel = 0}};
    // The hook can look without consuming: with take false the front line stays in the queue, with
    // take true it is removed. It returns nothing once the queue is empty.
    hudWorld().loudspeakerLine = [&queue](bool take) -> std::optional<ChatInfo> {
        if (queue.empty()) return std::nullopt;
        ChatInfo line = queue.front();
        if (take) queue.erase(queue.begin());
        return line;
    };
    GameControlPanel& panel = showHud({.mapType = maptype::mainCity});
    LoudspeakerBar& bar = *panel.loudspeaker();
    EXPECT_TRUE(bar.visible());
    EXPECT_EQ(textOf(bar.message()), "[喇叭]甲");
    // A message needs the window's width divided by 30, in seconds, to run through; a width of 480
    // would take 16. The extra 0.2 lands just after the first message has left and before the
    // second appears.
    wait(windowSize().width / 30 + 0.2f);
    EXPECT_EQ(bar.message(), nullptr);
    // Three more widths of time are ample for the second message to run and for the queue to
    // drain.
    wait(windowSize().width / 30 * 3);
    EXPECT_TRUE(queue.empty());
    hudWorld() = {};
}

// Both offers carry the same item id, 501, on purpose: taking one must remove that one panel only
// and not its namesake.
TEST_F(HudTest, TakingAnOfferEquipsItAndLeavesTheOthers) {
    std::vector<int32_t> taken;
    hudWorld().offerTaken = [&taken](int32_t id) { taken.push_back(id); };
    showHud(
        {.mapType = maptype::mainCity,
         .offers = {{.itemId = 501, .iconId = 120, .quality = 4, .name = "青锋剑", .value = static_cast<int8_t>(200)},
                    {.itemId = 501, .iconId = 121, .quality = 2, .name = "铁剑", .value = 127}}});
    EXPECT_TRUE(showsText("-56"));
    EXPECT_TRUE(showsText("127"));
    screenshot("hud-quick-equip");
    auto offers = findAll<GameQuickEquipment>();
    ASSERT_EQ(offers.size(), 2u);
    takeSent();
    tap(offers.back()->equipButton());
    // 000001F5 is 501 in hexadecimal, the item id of the offer.
    EXPECT_THAT(sent(msg::itemEquip), ElementsAre(request(msg::itemEquip, "000001F5 FFFF")));
    takeSent();
    EXPECT_EQ(taken, std::vector<int32_t>{501});
    EXPECT_EQ(findAll<GameQuickEquipment>().size(), 1u);
    // The remaining offer is looked up again, as the list found earlier dates from before one was
    // removed. A tap on its picture must send the same request as the button.
    tap(findNode<GameQuickEquipment>()->iconCell());
    EXPECT_THAT(sent(msg::itemEquip), ElementsAre(request(msg::itemEquip, "000001F5 FFFF")));
    hudWorld() = {};
}

// The team arrives as message 1227 with the number of members first. A new message replaces the
// whole team, so members missing from it must lose their places.
TEST_F(HudTest, TheTeamPanelFollowsItsUpdatesAndTheClocksReadMinutes) {
    GameControlPanel& panel = showHud({.mapType = 6});
    auto member = [](int id, std::string_view name, int hp) {
        return Fields().i32(id).str(name).i8(hp).i8(0).i8(1).i8(0);
    };
    push(1227, Fields().i8(3).add(member(1, "甲", 80)).add(member(2, "乙", 40)).add(member(3, "丙", 10)));
    EXPECT_NE(panel.team()->member(2), nullptr);
    screenshot("hud-team");
    push(1227, Fields()
                   .i8(5)
                   .add(member(1, "甲", 80))
                   .add(member(2, "乙", 40))
                   .add(member(3, "丙", 10))
                   .add(member(4, "丁", 1))
                   .add(member(5, "戊", 1)));
    // All five members are kept in the list, but only places 0 to 3 have a box, so member(4) is
    // null.
    EXPECT_EQ(panel.team()->members().size(), 5u);
    EXPECT_NE(panel.team()->member(3), nullptr);
    EXPECT_EQ(panel.team()->member(4), nullptr);
    push(1227, Fields().i8(2).add(member(1, "甲", 80)).add(member(2, "乙", 40)));
    EXPECT_EQ(panel.team()->member(2), nullptr);
    push(1227, Fields().i8(0));
    EXPECT_EQ(panel.team()->member(0), nullptr);

    // 61 seconds read as one minute and one second. Zero takes the clock away instead of showing
    // 00:00.
    panel.updateTime(2, 61);
    EXPECT_TRUE(showsText("01:01"));
    panel.updateTime(2, 0);
    EXPECT_FALSE(showsText("00:00"));
}

TEST_F(HudTest, TheTrackerFollowsTheMostUrgentQuest) {
    GameControlPanel& panel = showHud({.mapType = maptype::mainCity});
    QuestTracker& tracker = *panel.tracker();
    EXPECT_NE(tracker.child(QuestTracker::emptyButtonTag), nullptr);

    // The quest lists come under number keys. Lists 1 and 0 are empty here, so the tracker has to
    // go on to list 4.
    panel.onGetMissionListCallBack(
        {{1, {}}, {0, {}}, {4, {{.missionId = 9, .acceptType = 1, .listKind = 4, .text = "完成"}}}});
    EXPECT_EQ(tracker.tracked().missionId, 9);
    // The choice goes by acceptType, not by order or the highest number: 3 wins although it comes
    // last and a 5 stands before it. In the next list 2 wins over 1.
    panel.onGetMissionListCallBack({{1,
                                     {{.missionId = 1, .acceptType = 1, .text = "支线"},
                                      {.missionId = 2, .acceptType = 5, .text = "日常"},
                                      {.missionId = 3, .acceptType = 3, .text = "主线"}}}});
    EXPECT_EQ(tracker.tracked().missionId, 3);
    panel.onGetMissionListCallBack(
        {{1, {{.missionId = 1, .acceptType = 1, .text = "甲"}, {.missionId = 2, .acceptType = 2, .text = "乙"}}}});
    EXPECT_EQ(tracker.tracked().missionId, 2);

    takeSent();
    tap(tracker.text());
    EXPECT_THAT(sentCommands(), ElementsAre("S:11582&0&2&1"));
    // Answers the request with a failure, so that the silence after the next tap comes from the
    // hidden tracker and not from a reply still outstanding.
    pushFailure(1582);
    takeSent();
    tracker.setVisible(false);
    tap(Point{50, windowSize().height - 85});
    EXPECT_THAT(sentCommands(), ElementsAre());
}

TEST_F(HudTest, AQuestTextFitsTheTrackersPlateWholeAndLight) {
    GameControlPanel& panel = showHud({.mapType = maptype::mainCity});
    // Tracks one quest with the given text and returns the label then in use. The id stays 5
    // throughout, so a changed text alone must refresh the tracker.
    const auto track = [&panel](std::string_view text) {
        panel.onGetMissionListCallBack({{1, {{.missionId = 5, .acceptType = 1, .text = std::string(text)}}}});
        return panel.tracker()->text();
    };
    // Two ways to fit a text, tried in order: a font below 10 points, and only if that is not
    // enough an ellipsis at the end. The short text needs neither, the longest both.
    const struct {
        std::string_view text;
        bool smaller;
        bool cut;
    } cases[] = {
        {"短", false, false},
        {"清剿史莱姆 击败史莱姆 0/3(可接受)", true, false},
        {"清剿史莱姆 击败史莱姆 0/3(可提交)", true, false},
        {"清剿史莱姆 击败史莱姆和它们的首领 0/3(可接受)", true, true},
    };
    for (const auto& [text, smaller, cut] : cases) {
        SkLabelExtHTML* label = track(text);
        const Rect plate = panel.tracker()->child(QuestTracker::itemTag)->child(0)->worldBounds();
        const Rect shown = label->worldBounds();
        EXPECT_EQ(label->style().size < 10, smaller) << text;
        EXPECT_EQ(label->style().color, color::white) << text;
        EXPECT_TRUE(shown.left() >= plate.left() && shown.right() <= plate.right() &&
                    shown.bottom() >= plate.bottom() && shown.top() <= plate.top())
            << text;
        EXPECT_NEAR(shown.center().y, plate.center().y, 0.5f) << text;
        EXPECT_EQ(textOf(label).ends_with("…"), cut)
            << text << " shows " << textOf(label) << " at " << label->style().size;
        // The monster's name keeps to one line.
        if (text.find("击败史莱姆") == std::string_view::npos) continue;
        // The label is made of smaller labels. Finding the whole name inside a single one shows
        // that no line break splits it.
        const auto lines = findAll<Label>(label);
        EXPECT_TRUE(std::ranges::any_of(
            lines, [](const Label* line) { return line->text().find("击败史莱姆") != std::string::npos; }))
            << text << " shows " << textOf(label);
    }
    screenshot("hud-tracker");
}

}  // namespace
}  // namespace nimbo
