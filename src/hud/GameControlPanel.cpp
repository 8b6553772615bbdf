/*
 * Builds the head-up display once and then changes it piece by piece. What the panel starts with
 * is gathered beforehand into a HudContext, from which gameInit creates the children, each under
 * its own tag. The later setters find their part by that tag and do nothing when it is absent, so
 * they may be called before a part exists. While the panel is in the scene, a task run every frame
 * carries the joystick's direction to the sprite manager. The combat gain and the low life warning
 * are drawn in the world's effects node, not in the panel.
 */
#include "hud/GameControlPanel.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/storage/GameDataBase.h"
#include "core/texts/HudTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Stage.h"
#include "hud/ChatStrip.h"
#include "hud/ControlPanelParts.h"
#include "hud/FeatureIcons.h"
#include "hud/GameQuickEquipment.h"
#include "hud/GameShortcut.h"
#include "hud/HRocker.h"
#include "hud/HudWorld.h"
#include "hud/PortraitFrame.h"
#include "hud/ShortcutPanels.h"
#include "hud/SmallMap.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/TTCounterDown.h"
#include "windows/GoodsCell.h"
#include "windows/Window.h"
#include "world/Countdowns.h"
#include "world/FeatureReplies.h"
#include "world/GameWorld.h"
#include "world/MapInfo.h"
#include "world/QuestStore.h"
#include "world/WorldLayers.h"
#include "world/actors/GameRole.h"
#include "world/registry/Windows.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {

using namespace controlPanel;

// Gathers what the panel needs at its start. Sources that may be absent (the map record, the chat
// store, the offers) are tested, and without them the fields keep their defaults.
HudContext HudContext::fromWorld(const GameWorld& world) {
    HudContext context;
    if (const MapInfoStruct* map = world.getCurMapInfoStruct()) {
        context.mapType = map->mapType;
        context.mapName = map->mapName;
        context.mapPicture = map->mapFileId;
    }
    const FeatureReplies& features = world.features();
    context.shortcutSkills = features.keySkills();
    context.checkInReady = features.haveCheckInOk != 0;
    context.firstTopUpDone = features.isFirstTopup;
    context.activityCount = features.haveActiveNum;
    context.mailCount = features.haveMailNum;
    context.hangMachineCount = features.haveHangMachineNum;
    context.skillCount = features.haveSkillNum;
    const QuestStore& quests = world.quests();
    context.quests = quests.lists();
    context.hasQuestLists = !context.quests.empty();
    // Set only when the accepted quest has changed; otherwise the optional stays empty and the
    // tracker is given a null pointer.
    if (quests.isChangeAcceptMission) {
        context.accepted = MemberOfMission{.missionId = quests.curAcceptMissionID, .acceptType = quests.curAcceptType};
    }
    // A negative value means that there is no clock to start: gameInit passes on only 0 and above.
    context.giftCountdown = world.countdowns().record(Countdowns::onlineGift).seconds;
    if (const auto* chat = world.concern<ChatStore>()) context.chatRoll = chat->getChatInfoRoamVec();
    if (const auto* offers = world.concern<BetterItemOffers>()) context.offers = offers->garbageVtr;
    return context;
}

GameControlPanel::GameControlPanel(HudContext context) : context_(std::move(context)) {}

void GameControlPanel::gameInit() {
    // The portrait marks the panel as built, so a second call adds nothing twice. buildPortrait
    // must therefore go on adding it under this tag.
    if (child(portraitTag)) return;
    const Size screen = size();
    const int8_t mapType = context_.mapType;
    const bool event = maptype::isEvent(mapType);

    buildPortrait();

    // The joystick floats unless the saved settings fix it in place.
    const bool follow = !GameDataBase::getInstance().isOption(OptionKey::lockDirectionKeys);
    auto* rocker = make<HRocker>(rockerCentre, rockerRadius, getSpriteWithFileNameFromCache(HD_PNG("rocker")),
                                 getSpriteWithFileNameFromCache(HD_PNG("rockerBack")), follow);
    add(rocker, {.z = rockerTag, .tag = rockerTag});
    // The sprite manager is looked up at each tap rather than captured, since it may be missing or
    // replaced during the panel's life.
    rocker->setTapThrough([](const Touch& touch) {
        if (GameSpriteManage* manage = spriteManage()) manage->tapThrough(touch);
    });
    // On event maps the joystick, team panel, quest tracker, skill bar and chat strip are still
    // built, only hidden, so lookups by tag keep working there.
    if (event) {
        rocker->setVisible(false);
        rocker->Inactive();
    }

    SkButton* chat = getButtonFromSpriteFrameCache(
        {.normal = HD_PNG("chat"), .pressed = HD_PNG("chat_1"), .priority = priority::panel, .onClick = [] {
             gotoChat();
         }});
    // Drawn with the joystick and after it: a floating ring that comes up beside the button never hides it.
    add(chat, {.at = {screen.width / 2 - 190, chat->height() / 2 + 10}, .z = rockerTag, .tag = chatButtonTag});

    auto* pad =
        add(make<GameShortcut>(), {.at = {screen.width - GameShortcut::padWidth, 10}, .z = padTag, .tag = padTag});
    pad->onAttack = [] {
        if (auto* manage = spriteManage()) manage->attack();
    };
    pad->onJump = [] {
        if (auto* manage = spriteManage()) manage->jump();
    };

    auto* teamPanel = add(make<TeamPanel>(), {.at = {0, screen.height - 200}, .z = teamTag, .tag = teamTag});
    teamPanel->setVisible(!event);
    auto* questTracker =
        add(make<QuestTracker>(), {.at = {0, screen.height - 110}, .z = trackerTag, .tag = trackerTag});
    questTracker->showLists(context_.quests, context_.hasQuestLists, context_.accepted ? &*context_.accepted : nullptr);
    questTracker->setVisible(!event);

    // Without this picture there are no lower icons and no experience bar either, since both are
    // its children; that is why setPortaitExp tests for the bar. As children they also move with
    // it when the lower arrow folds it away.
    if (Sprite* skillBar = getSprite("ncontrolPanel/skillBg")) {
        add(skillBar, {.at = {screen.width / 2, skillBar->height() / 2}, .z = skillBarTag, .tag = skillBarTag});
        skillBar->add(make<GameTableView>(TableOptions{.frame = {{0, 10}, {skillBar->width(), lowerPanelHeight}},
                                                       .priority = priority::panel}),
                      {.tag = lowerIconsTag});
        icons_.makeLower();
        makeDownIconSkills(context_.shortcutSkills);
        // The player's record may not be there yet; the bar then starts at 0 and setPortaitExp
        // fills it later.
        const auto& player = GameData::getInstance().ownPlayer;
        auto* exp = make<ExpBar>(player ? barPercent(player->exp, player->maxExp) : 0);
        skillBar->add(exp, {.at = {(skillBar->width() - exp->width()) / 2, 0}, .z = expTag, .tag = expTag});
        skillBar->setVisible(!event);
    }

    // Flush with the right edge of the screen, with its top 112 below the upper edge.
    add(make<GameTableView>(
            TableOptions{.frame = {{screen.width - middlePanelSize.width, screen.height - middlePanelSize.height - 112},
                                   middlePanelSize},
                         .priority = priority::panel}),
        {.z = middleIconsTag, .tag = middleIconsTag});
    // Ends 135 short of the right edge: at x 889 on a screen 1024 wide. The same 135 stands in
    // setTargetForm, which keeps the target frame clear of these icons, and in buildExitNode, so a
    // change has to be made in all of them.
    auto* upper = add(make<GameTableView>(TableOptions{
                          .frame = {{screen.width - 135 - upperPanelSize.width, screen.height - upperPanelSize.height},
                                    upperPanelSize},
                          .priority = priority::panel}),
                      {.z = upperIconsTag, .tag = upperIconsTag});
    // Map types from firstInstance upward hide this panel; it is still built, so the gift's clock
    // can be looked up in it.
    upper->setVisible(mapType < maptype::firstInstance);

    buildExitNode();
    buildArrows();

    add(make<ChatStrip>(context_.chatRoll),
        {.at = {screen.width / 2 - ChatStrip::stripWidth / 2, 63}, .z = chatTag, .tag = chatTag})
        ->setVisible(!event);

    icons_.makeUpper();
    icons_.makeMiddle();
    if (mapType == 1 || mapType == 2 || mapType == maptype::mainCity) {
        setDownIconsVisable(false);
    } else {
        setSkillIconsVisable(true);
    }

    buildSmallMap();
    add(make<LoudspeakerBar>(),
        {.at = {screen.width / 2, screen.height * 0.75f}, .z = loudspeakerTag, .tag = loudspeakerTag});
    add(make<ColorLayer>(Rgba{255, 0, 0, 0}, screen), {.z = offersTag, .tag = offersTag});
    setGarbageShow(context_.offers);
    // Has to follow makeUpper, because updateTime looks for the gift icon in the upper panel and
    // returns at once if it is not there.
    if (context_.giftCountdown >= 0) updateTime(3, context_.giftCountdown);

    // Touches are watched for swipes but not swallowed, so they still reach what lies beneath the
    // panel.
    listenForTouches({.priority = priority::panel, .swallows = false});
}

// Looked up afresh at each call and null while the world has no such panel, so callers must test
// it.
GameControlPanel* GameControlPanel::current() {
    return worldChildAs<GameControlPanel>(WorldChild::hud);
}

void GameControlPanel::showMorePanel() {
    if (GameControlPanel* hud = current()) hud->icons_.showMore();
}

// Changes the joystick on the screen and saves nothing; gameInit reads the saved option by itself
// when a panel is built. A fixed joystick goes to its standard centre, a floating one is given the
// origin.
void GameControlPanel::lockJoystick(bool fixed) {
    GameControlPanel* hud = current();
    if (HRocker* joystick = hud ? hud->rocker() : nullptr) {
        joystick->setFollowRole(!fixed, fixed ? rockerCentre : Point{});
    }
}

// Accepts every touch and notes where it began, from which touchEnded measures the swipe.
bool GameControlPanel::touchBegan(const Touch& touch) {
    touchStart_ = touch.location;
    return true;
}

void GameControlPanel::touchEnded(const Touch& touch) {
    // Only the vertical way counts, with its fraction cut off, and up and down act alike: a move
    // from y 100 to y 60 gives -40, which is compared as 40.
    const int dy = static_cast<int>(touch.location.y - touchStart_.y);
    if (dy != 0 && std::abs(dy) >= swipeLength) icons_.toggleMode();
    touchStart_ = {};
}

void GameControlPanel::entered() {
    awaitReply<TeamShortcuts>(*this, msg::teamUpdate, [this](const TeamShortcuts& members) {
        // The team panel is looked up when the reply arrives and not when the wait begins.
        if (TeamPanel* panel = team()) panel->onGetUpdateTeamCallBack(members);
    });
    // The sprite manager walks the role the way the joystick points. Only a change is passed on, so that an idle
    // joystick leaves other steering alone.
    everyFrame("steer", [this, told = Weak<GameSpriteManage>(), last = Direction::none](float) mutable {
        GameSpriteManage* manage = spriteManage();
        HRocker* joystick = rocker();
        // Returns without touching the memory, so a change made while one of the two is missing is
        // passed on once both are there.
        if (!manage || !joystick) return;
        const Direction now = joystick->getDirection();
        // A new manager has heard nothing yet, so it is told the direction even when that has not
        // changed. A joystick held to one side otherwise gives one call and not one per frame.
        if (now != last || told.get() != manage) manage->steer(now);
        told = manage;
        last = now;
    });
}

void GameControlPanel::left() {
    // The cache is a singleton shared with other users, so this reaches beyond the panel's own
    // effects.
    GameEffectCache::purgeInstance();
}

void GameControlPanel::buildPortrait() {
    const Size screen = size();
    const auto& player = GameData::getInstance().ownPlayer;
    PortraitLook look;
    if (player) {
        look = {.name = player->nickname,
                .portrait = player->sex * 10 + player->job,
                .level = player->level,
                .hp = player->hp,
                .maxHp = player->maxHp,
                .mp = player->mp,
                .maxMp = player->maxMp,
                .vipLevel = player->vipLevel};
    }
    // The first callback switches between the lower icons and the skills, the second opens the VIP
    // window and asks for its contents if it opened.
    auto* frame = make<PortraitFrame>(
        look, [this] { changeDownIconAndSkillIcon(); }, [] { askOnOpening(gotoVip(0)); });
    add(frame, {.at = {0, screen.height - frame->height() - 2}, .z = portraitTag, .tag = portraitTag});
    // Comes after the portrait is added, because the row of buffs is placed by the portrait's
    // height.
    updatePortraitBuffer(0);

    auto* combat = make<Node>();
    combat->setSize({100, 22});
    combat->setAnchor(anchor::center);
    Sprite* caption = getSpriteWithFileNameFromCache(HD_PNG("combatPic"));
    combat->add(caption, {.at = {sizeOf(caption).width / 2, 11}, .tag = 0});
    if (TexturePtr digits = getTexture("ncontrolPanel/digit")) {
        // The picture holds ten digits of equal width side by side: one 160 wide gives glyphs of
        // 16.
        const Size glyph{digits->size().width / 10, digits->size().height};
        auto* counter = make<TTCounterDown>(player ? player->combatValue : 0, digits, glyph);
        counter->setPlayTime(2.0f);
        // Tag 1 is what setCombatValue looks for; the caption has 0. Without the digit picture
        // there is no counter, and later values are ignored.
        combat->add(counter, {.at = {44, 11 - glyph.height / 2}, .z = 1, .tag = 1});
    }
    // The position is that of the node's centre. With its size of 100 by 22 the left edge lies at
    // 2 and the top 58 below the screen's upper edge.
    add(combat, {.at = {52, screen.height - 11 - 58}, .z = combatTag, .tag = combatTag});
}

PortraitFrame* GameControlPanel::portrait() const {
    return childAs<PortraitFrame>(portraitTag);
}

// The row is thrown away and built anew at each change, so nothing should keep a pointer to it.
void GameControlPanel::updatePortraitBuffer(int64_t actionStatus) {
    removeTagged(buffTag);
    const float portraitHeight = sizeOf(portrait()).height;
    Node* row = makePortraitBuffer(activeBuffs(actionStatus));
    // Measured down from the top edge: with a height of 640, a portrait of 80 and a row of 20 the
    // y is 640 - 80 - 2 - 20 - 2 - 6 = 530. The first 2 repeats the portrait's own margin from
    // buildPortrait.
    add(row, {.at = {54, height() - portraitHeight - 2 - row->height() - 2 - 6}, .z = buffTag, .tag = buffTag});
}

void GameControlPanel::setPortaitExp(float percent) {
    Node* skillBar = child(skillBarTag);
    if (auto* exp = skillBar ? skillBar->childAs<ExpBar>(expTag) : nullptr) exp->setPercent(percent);
}

void GameControlPanel::setCombatValue(uint32_t value) {
    Node* combat = child(combatTag);
    if (auto* counter = combat ? combat->childAs<TTCounterDown>(1) : nullptr) {
        // Capped before the cast: 3000000000 would not fit into an int and is shown as 2147483647.
        counter->setNumber(static_cast<int>(std::min<uint32_t>(value, INT32_MAX)));
    }
}

void GameControlPanel::playCombatEffect(uint32_t gain) {
    Node* combat = child(combatTag);
    Node* effects = worldChild(WorldChild::effects);
    if (!combat || !effects) return;
    // Removes a gain that is still on its way, so that two in quick succession do not overlap.
    effects->removeTagged(combatEffectTag);
    auto* rising = make<Node>();
    rising->setAnchor(anchor::center);
    effects->add(rising, {.at = size().center(), .tag = combatEffectTag});
    // The burst lives in the effects node and the display in this panel, so the target is taken in
    // world coordinates.
    const Rect target = combat->worldBounds();
    if (Sprite* burst = GameEffectCache::playCartoon_Recycle(rising, 1080, {.frameDelay = 0.4f})) {
        rising->setSize(burst->size());
        burst->setPosition(rising->size().center());
        // The moving node is centred on its position. Adding half the burst's width lines up the
        // left edges, and taking off half its height puts the burst's top at the middle of the
        // display.
        rising->run(act::moveTo(1.0f, {target.origin.x + burst->width() / 2,
                                       target.size.height / 2 + target.origin.y - burst->height() / 2}));
    }
    auto* number = make<Node>();
    Sprite* caption = getSpriteWithFileNameFromCache(HD_PNG("combatPic"));
    // A gain of 250 is written as ":250"; the colon is the character right after 9 in ASCII.
    StripLabel* digits = makeStripLabel("ncontrolPanel/digit01", ":" + std::to_string(gain), 12);
    number->setSize({sizeOf(caption).width + sizeOf(digits).width, sizeOf(caption).height});
    number->add(caption, {.at = sizeOf(caption).center(), .tag = 0});
    number->add(digits,
                {.at = {sizeOf(caption).width, (sizeOf(caption).height - sizeOf(digits).height) / 2}, .tag = 1});
    number->setVisible(false);
    rising->add(number, {.at = {0, rising->height() - number->height() - 30}, .tag = 1});
    // The number stays hidden for half a second and then rises 30 within 1.5 seconds, so it ends
    // at 2 seconds, one second after the flight is over. The raw pointer is sound because the
    // action runs on the number itself.
    number->run(act::sequence({act::wait(0.5f), act::show(), act::moveBy(1.5f, {0, 30}), act::call([number] {
                                   Node* holder = number->parent();
                                   // If the number is the last child, the holder goes with it.
                                   // Otherwise the burst is still in there, and only the number is
                                   // taken out.
                                   if (holder && holder->children().size() <= 1) {
                                       holder->detach();
                                   } else {
                                       number->detach();
                                   }
                               })}));
}

// Bar 0 is life and every other value is mana; the first argument has no effect.
void GameControlPanel::setHaemalStand(int, int bar, int32_t value, int32_t maximum) {
    if (PortraitFrame* frame = portrait()) {
        frame->setHaemalStand(bar == 0 ? PortraitFrame::Bar::hp : PortraitFrame::Bar::mp, value, maximum);
    }
}

void GameControlPanel::setLevel(int level) {
    if (PortraitFrame* frame = portrait()) frame->setLevel(level);
}

void GameControlPanel::setVipLevel(int level) {
    if (PortraitFrame* frame = portrait()) frame->setVipLevel(level);
}

void GameControlPanel::playLowHpPromptAction(bool on) {
    Node* effects = worldChild(WorldChild::effects);
    if (!effects) return;
    // A warning that goes on keeps its pulse rather than starting it again with every update.
    if (on && effects->child(lowHpTag)) return;
    effects->removeTagged(lowHpTag);
    if (!on) return;
    // As large as the whole screen and growing from its centre, so the pulse between 1 and 1.05
    // never draws the frame in from the edges. One pulse takes a second, and it repeats until the
    // node is removed.
    Node* warning = getSkScale9Tile("ncontrolPanel/lowHpPrompt", size());
    warning->setAnchor(anchor::center);
    effects->add(warning, {.at = size().center(), .tag = lowHpTag});
    warning->run(act::forEver(act::sequence({act::scaleTo(0.5f, 1.05f), act::scaleTo(0.5f, 1)})));
}

// The dungeon exit and the clocks.

void GameControlPanel::buildExitNode() {
    // Exit and clock are built on every map and merely hidden where there is no exit, so
    // updateTime finds the clock under its tag either way.
    const Size screen = size();
    const bool shown = maptype::hasExit(context_.mapType);
    auto* exit = make<Node>();
    exit->setSize({50, 50});
    exit->setAnchor(anchor::center);
    auto* button = make<SkButton>(priority::panel, [] {
        gotoDuplicateExit();
        askAndWait(msg::teamInfo, &GameApp::send_Duplicate_TeamInfo);
    });
    // The face draws nothing and only gives the button an area of 50 by 50; what the player sees
    // is the animated sign added over it.
    button->setImageForState(makeClearFace(exit->size()), ButtonState::normal);
    exit->add(button, {.at = exit->size().center(), .tag = 0});
    if (Sprite* sign = GameEffectCache::playCartoon_UnRecycle(exit, exitEffect, {.tag = 1, .frameDelay = 0.2f})) {
        sign->setScale(1);
    }
    // Centred 160 from the right edge and 65 from the top; with half its width of 25 it ends at
    // the same 135 as the upper icon panel.
    add(exit, {.at = {screen.width - 25 - 135, screen.height - 25 - 40}, .z = exitTag, .tag = exitTag});
    exit->setVisible(shown);

    auto* clock = getRichLabel(fmt::format(countdownMarkup, "00:00", countdownOutline), {.size = 10});
    add(clock, {.at = {screen.width - 135, screen.height - 65},
                .anchor = anchor::center,
                .z = countdownTag,
                .tag = countdownTag});
    clock->setVisible(shown);
}

// Kind 2 is the dungeon's clock, kind 3 the online gift's; other kinds are ignored. For the gift,
// 90 shows the clock and hides the effect, 0 hides the clock and shows the effect because the gift
// is ready, and -1 takes the icon away.
void GameControlPanel::updateTime(int8_t kind, int32_t seconds) {
    if (kind == 2) {
        auto* clock = childAs<SkLabelExtHTML>(countdownTag);
        if (!clock) return;
        // Negative times are written as zero. Below one second the clock is then hidden, and
        // nothing in this function shows it again.
        clock->setString(fmt::format(countdownMarkup, clockText(std::max(seconds, 0)), countdownOutline));
        if (seconds < 1) clock->setVisible(false);
        return;
    }
    if (kind != 3) return;
    Node* panel = child(upperIconsTag);
    Node* gift = panel ? panel->child(feature::giftBox) : nullptr;
    // Child 0 is the icon's button and child 1, used below, its effect, as getSkButtonWithIcon
    // tags them.
    if (!gift || !gift->child(0)) return;
    auto* clock = panel->childAs<StripLabel>(giftLabelTag);
    if (seconds < 0) {
        gift->setVisible(false);
        showIf(clock, false);
        // The feature is closed in the table as well as hidden, and this comes before updateUpper
        // so that the new layout already sees it closed.
        featureIcons().addControlerIconItem({.iconId = feature::giftBox, .isOpen = false});
        icons_.updateUpper();
        return;
    }
    if (!clock) return;
    if (clock->visible()) clock->setText(clockText(seconds));
    clock->setVisible(seconds != 0);
    showIf(gift->child(1), seconds == 0);
    // Reached when a time of 0 or more arrives after the gift was taken away: the icon comes back
    // and the feature is opened again. While the icon is showing, ticks cause no new layout.
    if (!gift->visible()) {
        gift->setVisible(true);
        featureIcons().addControlerIconItem({.iconId = feature::giftBox, .isOpen = true});
        icons_.updateUpper();
    }
}

// The folding arrows.

void GameControlPanel::buildArrows() {
    const Size screen = size();
    SkButton* up = getButtonFromSpriteFrameCache(
        {.normal = HD_PNG("yarrow"), .pressed = HD_PNG("yarrow_1"), .priority = priority::panel, .onClick = [this] {
             onLauchUpIconCallBack();
         }});
    // The picture is turned once here; folding later mirrors it by its vertical scale and leaves
    // this rotation alone.
    if (Node* face = up->imageForState(ButtonState::normal)) face->setRotation(180);
    add(up, {.at = {screen.width - up->width() / 2 - 115, screen.height - up->height() / 2},
             .z = upperArrowTag,
             .tag = upperArrowTag});
    // Both arrows start hidden, and nothing in their own callbacks shows them.
    up->setVisible(false);

    SkButton* down = getButtonFromSpriteFrameCache(
        {.normal = HD_PNG("arrow"), .priority = priority::panel, .onClick = [this] { onLauchDownIconCallBack(); }});
    if (Node* face = down->imageForState(ButtonState::normal)) face->setRotation(180);
    add(down, {.at = {screen.width - 70, down->height() / 2}, .z = lowerArrowTag, .tag = lowerArrowTag});
    down->setVisible(false);
}

void GameControlPanel::onLauchUpIconCallBack() {
    // The flag is turned first, and the arrow's face and the slide below both read the new value.
    upIconsLaunched_ = !upIconsLaunched_;
    if (auto* arrow = childAs<SkButton>(upperArrowTag)) {
        for (ButtonState state : {ButtonState::normal, ButtonState::pressed}) {
            if (Node* face = arrow->imageForState(state)) face->setScale(1, upIconsLaunched_ ? 1 : -1);
        }
    }
    // The way is 160 down or 160 up by turns, so two presses cancel out. Both directions need the
    // same length, or the panel would drift with each pair of presses.
    slideChild(*this, upperIconsTag, {0, upIconsLaunched_ ? -160.f : 160.f}, noTag, launchSeconds);
}

void GameControlPanel::onLauchDownIconCallBack() {
    downIconsLaunched_ = !downIconsLaunched_;
    if (auto* arrow = childAs<SkButton>(lowerArrowTag)) {
        if (Node* face = arrow->imageForState(ButtonState::normal)) face->setScale(1, downIconsLaunched_ ? 1 : -1);
    }
    const float sign = downIconsLaunched_ ? 1 : -1;
    // The bar, the chat strip and the chat button move together in one time but by 160, 55 and 35.
    // Each distance is only multiplied by the sign, so the way back always matches the way out.
    slideChild(*this, skillBarTag, {0, 160 * sign}, noTag, launchSeconds);
    slideChild(*this, chatTag, {0, 55 * sign}, noTag, launchSeconds);
    slideChild(*this, chatButtonTag, {0, 35 * sign}, noTag, launchSeconds);
}

}  // namespace nimbo
