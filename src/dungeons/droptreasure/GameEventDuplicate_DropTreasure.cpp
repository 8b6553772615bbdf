/*
 * Runs a timed catching game over the event map. The constructor puts up the rules and listens for
 * the tilt and the rewards; the start button sets two timers going, one that spawns treasures and
 * counts down each second, one that tests for catches each frame. A treasure's number is both its
 * key in treasures_ and the tag of its picture, so a touched picture leads to its effect. At zero
 * endGame stops the timers, undoes the effects and sends the score, and the reply puts the rewards
 * in the holder that held the rules.
 */
#include "dungeons/droptreasure/GameEventDuplicate_DropTreasure.h"

#include <cmath>
#include <iterator>

#include "core/requests/GameApp.h"
#include "core/texts/DungeonTexts.h"
#include "core/wire/MessageIds.h"
#include "dungeons/LeaveDungeon.h"
#include "engine/input/DeviceInput.h"
#include "engine/scene/Stage.h"
#include "engine/time/Action.h"
#include "engine/time/Clock.h"
#include "widgets/Pictures.h"
#include "widgets/TouchPriority.h"
#include "windows/Window.h"
#include "world/WorldLayers.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

// A tilt up to and including this, either way, counts as level.
constexpr float tiltThreshold = 0.2f;
constexpr Size roleBox{40, 60};
constexpr float doubleSpeed = 2, normalSpeed = 1;
constexpr int32_t chestScore = 5;
constexpr float rulePictureScale = 0.5f;
constexpr std::string_view spawnTimer = "spawn", catchTimer = "catch", stunTimer = "stun", speedTimer = "speed";

// Both kinds of chest take the default picture, so the player cannot tell a special one by its
// look.
Sprite* getTresureSpriteWithType(TreasureType type) {
    switch (type) {
        case TreasureType::harmful: return getSprite(npic(1806));
        case TreasureType::beneficial: return getSprite(npic(1807));
        default: return getSprite("pic/pic_6362");
    }
}

Node* scaledForRules(Node* picture) {
    // A missing picture is passed on as null instead of being scaled.
    if (picture) picture->setScale(rulePictureScale);
    return picture;
}

/// The two chests side by side, as one picture of the rules.
Node* bothChests() {
    auto* pair = make<Node>();
    Sprite* plain = getTresureSpriteWithType(TreasureType::plainChest);
    Sprite* special = getTresureSpriteWithType(TreasureType::specialChest);
    // The pair is sized from the plain chest alone. With chests 40 wide it is 80 wide, and they
    // are placed at 20 and 60.
    const Size each = plain ? plain->size() : Size{};
    pair->setSize({each.width * 2, each.height});
    pair->add(plain, {.at = {each.width / 2, each.height / 2}});
    pair->add(special, {.at = {each.width * 1.5f, each.height / 2}});
    return pair;
}

GameSpriteManage* sprites() {
    return worldChildAs<GameSpriteManage>(WorldChild::sprites);
}

// Looked up at each call instead of being kept. Null while the world has no sprites or no role, so
// callers have to check.
GameRole* ownRole() {
    GameSpriteManage* manager = sprites();
    return manager ? manager->role() : nullptr;
}

/// A roll of 0 to 98 for the kind.
TreasureType getRandomTreasureType() {
    return treasureTypeOf(randomInt(0, 98));
}

float mapTile() {
    const auto* map = dynamic_cast<const GameMap*>(worldChild(WorldChild::map));
    // Without a map a tile counts as 32 points, so that the start and the speed of a fall can
    // still be worked out.
    return map ? static_cast<float>(map->tile()) : 32;
}

std::vector<RuleRow> makeGameStartContentPanel() {
    return {
        {scaledForRules(getSpriteWithFileNameFromCache(HD_PNG("rockerBack"))), std::string(text::tiltToMoveHint)},
        {scaledForRules(bothChests()), std::string(text::collectChestsHint)},
        {scaledForRules(getTresureSpriteWithType(TreasureType::beneficial)), std::string(text::helpfulItemsHint)},
        {scaledForRules(getTresureSpriteWithType(TreasureType::harmful)), std::string(text::harmfulItemsHint)},
    };
}

}  // namespace

// Of the 99 rolls, 0 to 89 give a plain chest, 90 the special one, 91 to 95 a harmful treasure and
// 96 to 98 a beneficial one. The tests depend on their order: 93 passes by the first two and stops
// at the third.
TreasureType treasureTypeOf(int roll) {
    if (roll <= 89) return TreasureType::plainChest;
    if (roll == 90) return TreasureType::specialChest;
    if (roll <= 95) return TreasureType::harmful;
    return TreasureType::beneficial;
}

DropTreasureInfo DropTreasureInfo::getDropTreasureInfoWithType(TreasureType type, float tile, Size screen,
                                                               float across) {
    DropTreasureInfo treasure{.type = type};
    // Leaves a tile free at either side. On a screen 480 wide with 32-point tiles, 0 gives 32, 0.5
    // gives 240 and 1 gives 448.
    treasure.posX = static_cast<int16_t>(across * (screen.width - 2 * tile) + tile);
    treasure.posY = static_cast<int16_t>(screen.height - tile);
    // Chests keep the default half second a tile and have no effect; the other two fall faster and
    // last for their effectSeconds once caught.
    switch (type) {
        case TreasureType::plainChest: treasure.chance = 89; break;
        case TreasureType::specialChest: treasure.chance = 1; break;
        case TreasureType::harmful:
            treasure.chance = 5;
            treasure.fallTime = 0.3f;
            treasure.effectValue = 1;
            treasure.effectSeconds = 5;
            break;
        case TreasureType::beneficial:
            treasure.chance = 5;
            treasure.fallTime = 0.3f;
            treasure.effectValue = 2;
            treasure.effectSeconds = 10;
            break;
    }
    return treasure;
}

GameEventDuplicate_DropTreasure::GameEventDuplicate_DropTreasure() {
    setSize(windowSize());
    listenForTouches({.priority = priority::panel, .swallows = false});
    falling_ = add(make<Node>(), {.tag = treasuresTag});
    falling_->setSize(windowSize());
    scoreBox_ = add(make<EventScoreBox>(), {.z = 1, .tag = scoreTag});
    scoreBox_->showTime(cutDownTime_);
    holder_ = add(make<Node>(), {.z = 2, .tag = holderTag});
    holder_->setSize(windowSize());
    // Set up before the game can start, so that the answer to the score finds its listener.
    awaitReply<EventRewards>(*this, msg::giftBubbleEnd,
                             [this](const EventRewards& rewards) { onGetGiftBubbleInfoCallBack(rewards); });
    // Tilts are reported before the start as well; steer drops them until running_ is set.
    listen(deviceInput().tilted, [this](const Tilt& tilt) { steer(tilt); });
    makeGameStartDesPanel();
}

// The holder's first child decides: while the rewards are up this is null, and while the rules are
// up rewardPanel is null.
EventRulesPanel* GameEventDuplicate_DropTreasure::rulesPanel() const {
    return holder_->children().empty() ? nullptr : dynamic_cast<EventRulesPanel*>(holder_->children().front().get());
}

EventRewardPanel* GameEventDuplicate_DropTreasure::rewardPanel() const {
    return holder_->children().empty() ? nullptr : dynamic_cast<EventRewardPanel*>(holder_->children().front().get());
}

void GameEventDuplicate_DropTreasure::makeGameStartDesPanel() {
    showEventPanel(*holder_, make<EventRulesPanel>(makeGameStartContentPanel(), [this] { startPlayGameCallBack(); }),
                   EventRulesPanel::below);
}

void GameEventDuplicate_DropTreasure::startPlayGameCallBack() {
    // A second tap must not set up the game again while it runs. After the end the count stays at
    // 0, so this layer plays one game.
    if (running_ || cutDownTime_ <= 0) return;
    holder_->removeChildren();
    running_ = true;
    every(spawnTimer, 1, [this] { createDropTreasure(); });
    everyFrame(catchTimer, [this](float) { collisionDetectionBetweenRoleAndTreasure(); });
}

// Runs once a second. Three treasures a call over 120 calls make 360, numbered 0 to 359. The call
// that brings the count to 0 ends the game itself, and endGame clears that call's three treasures
// along with the rest.
void GameEventDuplicate_DropTreasure::createDropTreasure() {
    if (cutDownTime_ <= 0) return endGame();
    const float tile = mapTile();
    for (int made = 0; made < perSecond; ++made) {
        // Raised before use, so the first key is 0. The map key and the picture's tag must be the
        // same number, or a catch would not find its treasure.
        ++treasureNum_;
        const TreasureType type = getRandomTreasureType();
        const DropTreasureInfo treasure =
            DropTreasureInfo::getDropTreasureInfoWithType(type, tile, size(), randomFloat());
        treasures_[treasureNum_] = treasure;
        if (Sprite* picture = getTresureSpriteWithType(type)) {
            falling_->add(picture, {.at = {treasure.posX, treasure.posY}, .z = treasureNum_, .tag = treasureNum_});
            runDropAction(*picture, treasure, tile);
        }
    }
    --cutDownTime_;
    scoreBox_->showTime(cutDownTime_);
    if (cutDownTime_ <= 0) endGame();
}

void GameEventDuplicate_DropTreasure::runDropAction(Node& picture, const DropTreasureInfo& treasure, float tile) {
    const float step = treasure.fallPerSecond(tile);
    // Whole moves of one second each, with the fraction dropped. With a 32-point tile a chest
    // falls 32 / 0.5 = 64 points a second; on a screen 320 high that is 5 moves, from 288 down to
    // -32, and then the picture takes itself off.
    const int steps = static_cast<int>(size().height / step);
    picture.run(act::sequence({act::repeat(act::moveBy(1, {0, -step}), steps), act::detach()}));
}

void GameEventDuplicate_DropTreasure::collisionDetectionBetweenRoleAndTreasure() {
    GameRole* role = ownRole();
    if (!role || !role->parent()) return;
    // The map scrolls, so the role and the treasures meet in the screen's points.
    const Point feet = role->parent()->toWorld(role->position());
    // The box is centred on the feet and reaches up from them: feet at {240, 80} cover 220 to 260
    // across and 80 to 140 upwards.
    const Rect box{{feet.x - roleBox.width / 2, feet.y}, roleBox};
    // A copy, because a catch removes from the list that is being walked. Its references also keep
    // a removed picture alive until the loop is over.
    const std::vector<Ref<Node>> pictures = falling_->children();
    for (auto each = pictures.rbegin(); each != pictures.rend(); ++each) {
        Node& picture = **each;
        if (!box.intersects(picture.worldBounds())) continue;
        const auto found = treasures_.find(static_cast<int16_t>(picture.tag()));
        // Taking the picture off is what makes a catch count once; the entry in treasures_ stays.
        falling_->remove(&picture);
        if (found != treasures_.end()) catchTreasure(found->second);
    }
}

// A plain chest adds 5 to the score, while a special one adds nothing here and goes to the server.
// The stun and the speed-up run on timers of different names, so both can be active at once.
void GameEventDuplicate_DropTreasure::catchTreasure(const DropTreasureInfo& treasure) {
    switch (treasure.type) {
        case TreasureType::plainChest: allScore_ += chestScore; break;
        case TreasureType::specialChest: GameApp::send_Instance_Chest(); break;
        case TreasureType::harmful:
            // A second stun or speed-up runs its whole time again.
            if (GameRole* role = ownRole()) role->setAndPlayVertigoEffect(true);
            after(
                treasure.effectSeconds, [this] { resetRoleVertigo(); }, stunTimer);
            break;
        case TreasureType::beneficial:
            if (GameRole* role = ownRole()) role->speedPer = doubleSpeed;
            after(
                treasure.effectSeconds, [this] { resetRoleSpeed(); }, speedTimer);
            break;
    }
    updateScorePanel();
}

void GameEventDuplicate_DropTreasure::steer(const Tilt& tilt) {
    GameSpriteManage* manager = sprites();
    const GameRole* role = manager ? manager->role() : nullptr;
    if (!running_ || !role) return;
    // A tilt of 0.3 walks right, -0.3 left and 0.1 stops the role. A stunned role is given no
    // direction, however far the device is tilted.
    if (role->vertigo || std::abs(tilt.x) <= tiltThreshold) return manager->steer(Direction::none);
    manager->steer(tilt.x > 0 ? Direction::right : Direction::left);
}

void GameEventDuplicate_DropTreasure::resetRoleVertigo() {
    if (GameRole* role = ownRole()) role->setAndPlayVertigoEffect(false);
}

void GameEventDuplicate_DropTreasure::resetRoleSpeed() {
    if (GameRole* role = ownRole()) role->speedPer = normalSpeed;
}

// running_ falls first, so later tilts are ignored and the role has to be halted here. Stopping
// the timers also drops a stun or speed-up still waiting to end, so both are undone by hand or
// they would outlast the game.
void GameEventDuplicate_DropTreasure::endGame() {
    running_ = false;
    stopTimers();
    resetRoleVertigo();
    resetRoleSpeed();
    if (GameSpriteManage* manager = sprites()) manager->steer(Direction::none);
    falling_->removeChildren();
    scoreBox_->showTime(0);
    GameApp::send_GiftBubble_End(allScore_);
}

void GameEventDuplicate_DropTreasure::updateScorePanel() {
    // Keeps the score from being shown or sent below zero.
    allScore_ = std::max(allScore_, 0);
    scoreBox_->showScore(allScore_);
}

void GameEventDuplicate_DropTreasure::onGetGiftBubbleInfoCallBack(const EventRewards& rewards) {
    // A second answer takes the place of the first.
    goods_ = rewards.goods;
    // The panel gets the score counted here, together with the rewards from the server.
    auto* panel = make<EventRewardPanel>(rewards, allScore_, [] { leaveDungeon(LeaveFrom::eventEnd); });
    // Centred, the title plate would cover the time and the score at the top of the screen.
    showEventPanel(*holder_, panel, panel->dropBelow(*scoreBox_));
}

}  // namespace nimbo
