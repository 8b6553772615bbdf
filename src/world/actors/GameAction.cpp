/*
 * Drives an actor from requested action to shown frame. `switchAction` filters a request into
 * `status`; the timer calls `runActionCallBack`, which lets `adoptRequest` copy it to `curState_`,
 * shows one step of the matching animation and restarts the timer with that step's length. After
 * the last step `setActionEndStatus` chooses what follows, often by another `switchAction`.
 * Movement turns map points into screen positions, and hit numbers wait their turn in `delHpVtr`.
 */
#include "world/actors/GameAction.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Stage.h"
#include "engine/services/Files.h"
#include "platform/Log.h"
#include "widgets/GameEffectCache.h"
#include "widgets/TouchPriority.h"
#include "world/actors/FloatingNumber.h"
#include "world/actors/GameEffectManange.h"
#include "world/actors/GameModelCache.h"
#include "world/actors/ModelFigure.h"

namespace nimbo {
namespace {

constexpr int selectEffect = 1026, hitSparkEffect = 1035, vertigoEffect = 1082;
constexpr int cashTreeID = 1064;  // The NPC whose second action plays once.
constexpr int comboLength = 3;
constexpr int ladderHoldStep = 1;
constexpr float numberGapSeconds = 0.4f;

constexpr std::array<std::string_view, 9> partStems{"body",  "weapon", "wings",     "hair",       "face",
                                                    "Tiara", "Mask",   "bodylight", "weaponlight"};

bool isClimb(ActionType type) {
    return type == ActionType::holdLadder || type == ActionType::climbUp || type == ActionType::climbDown;
}

/// Which of a model's packs holds the action; -1 for none.
int packOf(ActionType type) {
    // Indexed by the numeric value of the action, so the entries must keep the order of
    // `ActionType`. Values 2, 3 and 4 share pack 4.
    constexpr std::array packs{0, 1, 4, 4, 4, 5, 6, 2, 3, 7};
    return type < ActionType::none ? packs[static_cast<size_t>(type)] : -1;
}

/// Up to a second a step lasts a whole fraction of one: 70 ms are 1/14 s.
float secondsOf(const Delay& step) {
    if (step.milliseconds <= 0) return 0;
    if (step.milliseconds > 1000) return step.milliseconds / 1000.f;
    // The inner division is between integers, so 600 ms gives 1000 / 600 = 1 and lasts a full
    // second. The test for zero above also keeps this from dividing by zero.
    return 1.f / (1000 / step.milliseconds);
}

/// Where the own role is drawn on one axis: in the middle, unless the view has stopped at an edge of the map.
int followedCoordinate(int coordinate, int window, int map) {
    // With a window of 480 and a map of 2000, 100 stays 100, 1000 is drawn at 240, and 1900 lies
    // past 1760 and is drawn at 1900 - 1520 = 380.
    const int half = window / 2;
    if (coordinate < half) return coordinate;
    return coordinate <= map - half ? half : coordinate - (map - window);
}

int scaledStep(int step, float factor) {
    // Keeps a slow actor from stopping altogether: a step of 4 at factor 0.2 is 0.8, which is cut
    // to 0 and raised to 1.
    const int scaled = static_cast<int>(step * factor);
    return step != 0 && scaled == 0 ? 1 : scaled;
}

}  // namespace

GameAction::GameAction(std::string_view model, bool debug) : model_(GameModelCache::getInstance().readKK(model)) {
    setAnchor(anchor::bottom);
    if (!model_) {
        files().reportMissing(fmt::format("action/{}@2x.ani", model));
        return;
    }
    setSize(model_->size);
    figure_ = add(make<ModelFigure>(*model_, debug), {.z = figureTag, .tag = figureTag});
    // `dir_` starts as `none`, so this counts as a change and mirrors the figure.
    setDirection(Direction::left);
    showIf(
        GameEffectCache::playCartoon_UnRecycle(this, selectEffect, {.tag = selectFlagTag, .at = {-model_->drawX, 0}}),
        false);
}

int GameAction::getActionSize() const {
    return model_ ? static_cast<int>(model_->actions.size()) : 0;
}

Size GameAction::frameSize() const {
    return figure_ ? figure_->frameSize() : Size{};
}

void GameAction::setAvatar(int id, AvatarPart part) {
    const auto kind = static_cast<size_t>(part);
    // The id is noted before its layers are read, so asking again for the same id does no work,
    // even if the read found nothing.
    if (kind >= avatar_.size() || std::exchange(avatar_[kind], id) == id) return;

    // Wings with id -3 read "wingsnull3"; hair with id 12 reads "hair12".
    const std::string name = part == AvatarPart::wings && id < 0 ? fmt::format("wingsnull{}", -id)
                                                                 : fmt::format("{}{}", partStems[kind], id);
    logLine("actor", "setAvatar : {}", name);
    const auto layers = GameModelCache::getInstance().readAvatar(name);
    if (layers && figure_) figure_->lay(*layers);
}

void GameAction::switchAction(ActionType request, int index, int endIndex) {
    if (istJump() && request != ActionType::fall) return;
    if (isFall() && request != ActionType::stand) return;
    // Comes after the two tests for the air, so a stunned actor stays in its jump until a fall is
    // requested, and that request then becomes a stand.
    if (vertigo) request = ActionType::stand;
    // A repeated request leaves here with its new `index` and `endIndex` unused; the animation
    // running now keeps its keys.
    if (request == status) return;
    // An attack that no tick has adopted yet gives way to nothing but vanishing; otherwise a later
    // request could erase it before it was ever shown.
    if (isAttAck() && curState_ != ActionType::attack && request != ActionType::vanish) return;

    jumpHigh = 0;
    status = request;
    actionIndex_ = index;
    endActionIndex_ = endIndex;
    if (actionType == ActorKind::monster) {
        // `adoptRequest` holds an attack until this index is 0, so clearing it lets a monster
        // break off its attack at the next tick.
        actionFrameIndex_ = 0;
        if (request == ActionType::hit) GameEffectManange::create(this, hitSparkEffect);
    }
    // A vanished actor is hidden and its ticks do nothing, so an accepted request has to bring it
    // back. A second vanish does not get here, as `status` still says vanish.
    if (!visible()) {
        setVisible(true);
        curDie_ = false;
    }
}

bool GameAction::isClmb() const {
    return isClimb(status);
}

bool GameAction::getActorState(int bit) const {
    // Shifting a 64-bit value by a negative count or by 64 and more is undefined, hence the range
    // test.
    return bit >= 0 && bit < 64 && (actionStatus >> bit & 1);
}

bool GameAction::isPlayEnd() const {
    const Animation* steps = shownAnimation();
    // The index names the next step, so this is already true while the last step waits to be
    // shown. `finishVanishing` leaves the index here on purpose.
    return steps && actionFrameIndex_ == std::ssize(*steps) - 1;
}

void GameAction::entered() {
    // Resumes with the last step length; a new actor waits one second for its first tick.
    setStepTime(stepSeconds_);
}

void GameAction::setStepTime(float seconds) {
    stepSeconds_ = seconds;
    // Each tick that shows a step calls this again under the same name, so the interval follows
    // the length of the step on the screen.
    startTimer("animation", {.interval = seconds}, [this](float) { runActionCallBack(); });
}

void GameAction::runActionCallBack() {
    if (!visible()) return;
    // Must come before `shownAnimation`, which reads the state adopted here.
    adoptRequest();

    const Animation* steps = shownAnimation();
    if (!steps) {
        // An attack that has nothing to show must not hold up the next request.
        actionFrameIndex_ = 0;
        setActionEndStatus(curState_);
        return;
    }

    const int count = static_cast<int>(steps->size());
    // A switch away and back between two ticks keeps the index but may bring another key, whose
    // animation can be shorter.
    if (actionFrameIndex_ >= count) actionFrameIndex_ = 0;
    // An actor holding a ladder shows its second step throughout, or the first if there is just
    // one, while the index runs on unseen.
    const int index = curState_ == ActionType::holdLadder ? ladderHoldStep : actionFrameIndex_;
    const Delay& step = (*steps)[index < count ? index : 0];
    setStepTime(secondsOf(step));
    figure_->showFrame(step.frameID);
    // Runs before the index moves on, so the hook sees the step just shown.
    if (curState_ == ActionType::attack) setActionPlayStatus();

    if (++actionFrameIndex_ < count) return;
    // The reset comes before the end hook, because vanishing sets the index to the last step and a
    // later reset would undo that. With four steps this point is reached in the tick that shows
    // index 3; what the hook requests is adopted one tick later, so the last step still gets its
    // full time.
    actionFrameIndex_ = 0;
    setActionEndStatus(curState_);
    if (onAttackEnd && curState_ == ActionType::attack && parent()) onAttackEnd(*this);
}

void GameAction::adoptRequest() {
    const bool attacking = curState_ == ActionType::attack;
    // A running attack plays to its end: the index is back at 0 only after its last step.
    if (attacking && actionFrameIndex_ != 0) return;

    if (attMove) curAttMove = true;
    if (curState_ != status) actionFrameIndex_ = 0;
    // Catches up on a turn that `setDirection` held back during the attack or climb. The old
    // `curState_` is needed here, so it is overwritten last.
    if (attacking || (isClimb(curState_) && curState_ != status)) applyFacing();
    // Fixes the variant for the whole attack; `attackStatus` may change while it plays.
    if (attacking || isAttAck()) curAttackStatus_ = attackStatus;
    if (!attacking && isAttAck()) upperLayerTouch = false;
    curState_ = status;
}

const Animation* GameAction::shownAnimation() const {
    if (!model_ || model_->frames.empty()) return nullptr;
    // An attack is looked up by its variant, any other action by the key given to `switchAction`.
    return model_->animation(packOf(curState_), curState_ == ActionType::attack ? curAttackStatus_ : actionIndex_);
}

void GameAction::setActionEndStatus(ActionType state) {
    switch (state) {
        case ActionType::walk:
            if (actionType == ActorKind::npc && actionID == cashTreeID) switchAction(ActionType::stand);
            break;
        case ActionType::attack:
            attMove = false;
            setAutoAttType();
            // Without `disposable` the request stays at attack, so the next tick starts another
            // one with the variant just chosen.
            if (disposable) switchAction(ActionType::stand);
            break;
        // The stand takes the key that came as `endIndex` with the hit.
        case ActionType::hit: switchAction(ActionType::stand, endActionIndex_); break;
        case ActionType::vanish: finishVanishing(); break;
        default: break;
    }
}

void GameAction::setAutoAttType() {
    const int pack = packOf(ActionType::attack);
    // A missing model counts 0 packs and leaves here before `model_` is read. Models with fewer
    // than three attacks keep their variant.
    if (getActionSize() <= pack || std::ssize(model_->actions[pack]) < comboLength) return;
    // The combo runs 0, 1, 2 and back to 0. After a skill, say 5, the combo restarts at 0 unless
    // another variant has been set in the meantime.
    if (curAttackStatus_ < comboLength) {
        attackStatus = (curAttackStatus_ + 1) % comboLength;
    } else if (attackStatus == curAttackStatus_) {
        attackStatus = 0;
    }
}

void GameAction::finishVanishing() {
    // The numbers take their places in the queue with them, or every later one would wait for them.
    while (Node* number = child(numberTag)) remove(number);
    // Numbers in the holder are not children of the actor, so they are found through these weak
    // references; those already gone are passed over.
    for (const Weak<Node>& risen : risen_) {
        if (Node* number = risen.get(); number && number->parent()) number->parent()->remove(number);
    }
    risen_.clear();
    delHpVtr.clear();
    setVisible(false);
    curDie_ = true;

    const Animation* steps = shownAnimation();
    if (!steps && model_) steps = model_->animation(packOf(ActionType::vanish), 0);
    // Parks the index on the last step, so that `isPlayEnd` holds for an actor that has vanished.
    if (steps) actionFrameIndex_ = static_cast<int>(steps->size()) - 1;
}

void GameAction::setDirection(Direction direction) {
    if (std::exchange(dir_, direction) == direction) return;
    // The direction is stored in either case; the figure waits if a climb is requested or an
    // attack is on the screen. `move` follows the new direction at once.
    if (!isClmb() && curState_ != ActionType::attack) applyFacing();
}

void GameAction::applyFacing() {
    // Up and down leave the figure turned as it was.
    if (figure_ && (dir_ == Direction::left || dir_ == Direction::right)) {
        figure_->setMirrored(dir_ == Direction::left);
    }
}

void GameAction::reverse(Direction direction) {
    if (direction != dir_) return;
    switch (direction) {
        case Direction::left: setDirection(Direction::right); break;
        case Direction::right: setDirection(Direction::left); break;
        case Direction::up: setDirection(Direction::down); break;
        case Direction::down: setDirection(Direction::up); break;
        default: break;
    }
}

void GameAction::setXY(int newX, int newY) {
    // A move of the view alone does not get past this test; the node is placed anew only when the
    // map point changes.
    if (newX == x && newY == y) return;
    const int windowWidth = static_cast<int>(windowSize().width);
    const int windowHeight = static_cast<int>(windowSize().height);

    // With a window of 480 and tiles of 32 the actor stops at 448, one tile short of the edge.
    x = ignoreMapXmove ? std::min(newX, windowWidth - mapTile) : newX;
    int screenX = x;
    if (!ignoreMapXmove) screenX = player ? followedCoordinate(x, windowWidth, mapWidth) : x - mapViewPosX;

    int screenY = 0;
    if (!ignoreMapYmove) {
        y = newY;
        screenY = player ? followedCoordinate(y, windowHeight, mapHeight) : y - mapViewPosY;
    } else if (newY <= windowHeight - 2 * mapTile) {
        screenY = y = newY;
    }
    // Map rows count downwards and node positions upwards: row 100 in a window 320 high lies at
    // 220.
    setPosition({screenX, windowSize().height - screenY});
}

void GameAction::move(int dx, int dy) {
    // A stunned actor may still finish its jump.
    if (vertigo && !istJump()) return;
    if (!curAttMove && (curState_ == ActionType::attack || curState_ == ActionType::stand)) return;

    // Jumps and falls keep their full step, whatever the walking speed.
    if (speedPer > 0 && !isFlying()) {
        dx = scaledStep(dx, speedPer);
        dy = scaledStep(dy, speedPer);
    }
    // Left forces the step negative whatever sign it came with; facing right keeps the sign given.
    if (dir_ == Direction::left) dx = -std::abs(dx);
    if (dir_ == Direction::up) dy = -std::abs(dy);
    // The last point of the map is one short of its width: x == width lies in a column past the last, where there
    // is no floor, and an actor walked there would fall through the ground.
    setXY(std::clamp(x + dx, 0, std::max(mapWidth - 1, 0)), std::clamp(y + dy, 0, std::max(mapHeight, 0)));
    // Counts the step asked for, even if the edge of the map cut it short.
    if (istJump()) jumpHigh += std::abs(dy);
}

void GameAction::updataAction(int kind) {
    constexpr int stepKind = 1, step = 4;
    if (kind == stepKind && (dir_ == Direction::left || dir_ == Direction::right)) move(step, 0);
}

bool GameAction::isResponse() const {
    constexpr float reach = 30;
    // The test is a square reaching 30 points to each side, around the node's place on the screen,
    // so `collisionPos` must be a screen point too.
    return Rect::around(position(), {2 * reach, 2 * reach}).contains(collisionPos);
}

void GameAction::registerHandler(Handler onTouch, int priority) {
    onTouch_ = std::move(onTouch);
    listenForTouches({.priority = priority::scene - priority});
}

bool GameAction::touchBegan(const Touch& touch) {
    if (!parent() || !shown() || !figure_ || !figure_->shownFrame()) return false;
    const Size frame = frameSize();
    // The touch area follows the shown frame, centred on the node: a frame 60 wide in a node of
    // 100 spans 20 to 80.
    if (!Rect({(width() - frame.width) / 2, 0}, frame).contains(toLocal(touch.location))) return false;
    if (onTouch_) onTouch_(*this);
    return true;
}

void GameAction::takeHit(const DelHpInfo& hit, std::string_view digits) {
    // The hit must be queued first, as `showAttck` works out its delay from the length of the
    // queue.
    delHpVtr.push_back(hit);
    hp = saturatedSum(hp, hit.value);
    showAttck(hit.kind, hit.value, digits, false);
}

void GameAction::showAttck(int kind, int32_t value, std::string_view digits, bool wide) {
    Node* holder = numberHolder.get();
    // The holder has its own coordinates, so the actor's centre goes through world space.
    const Point at = holder ? holder->toLocal(toWorld(size().center())) : size().center();
    auto* box =
        (holder ? holder : this)
            ->add(make<FloatingNumber>(kind, value, digits, wide), {.at = at, .z = numberTag, .tag = numberTag});
    if (holder) {
        std::erase_if(risen_, [](const Weak<Node>& risen) { return !risen.get(); });
        risen_.emplace_back(box);
    }
    // The number's own entry is already in the queue, so the third of three waits 2 * 0.4 = 0.8
    // seconds.
    const float delay = delHpVtr.empty() ? 0 : (delHpVtr.size() - 1) * numberGapSeconds;
    // A number in the holder can outlive the actor.
    const Weak<GameAction> self = this;
    const Action takeTurn = act::sequence({act::wait(delay), act::call([self] {
                                               if (GameAction* actor = self.get()) actor->eraseDelHpVtrBegin();
                                           }),
                                           act::show()});

    if (kind == FloatingNumber::experienceKind) {
        box->run(act::sequence({takeTurn, act::moveBy(1.5f, {0, 50}), act::detach()}));
        return;
    }
    const Action hop = act::curveBy(0.5f, {.control1 = {10, 10}, .control2 = {20, 20}, .end = {30, 50}});
    // Hidden until `takeTurn` shows it, so waiting numbers do not pile up on the actor.
    box->setVisible(false);
    box->run(act::sequence(
        {takeTurn, act::together({hop, act::sineIn(hop), act::scaleBy(0.5f, 1.5f)}), act::wait(0.6f), act::detach()}));
    // The fades add up to 0.5 + 0.3 + 0.3 = 1.1 seconds, as long as the hop and the wait after it,
    // so the box is detached just as its contents are gone.
    box->fadeContents(delay, 0.5f, 0.3f, 0.3f);
}

void GameAction::eraseDelHpVtrBegin() {
    if (!delHpVtr.empty()) delHpVtr.pop_front();
}

void GameAction::changeActionGroupsColor(Rgb color) {
    // A second tint during the first would take the tinted colour for the figure's own and restore
    // that.
    if (isChangeColor_ || !figure_) return;
    isChangeColor_ = true;
    const Rgb own = figure_->color();
    figure_->setColor(color);
    figure_->run(
        act::sequence({act::wait(0.99f), act::tintTo(0.01f, own), act::call([this] { isChangeColor_ = false; })}));
}

void GameAction::setBeAttackBlink(int effect) {
    if (effect < 1) return;
    // A new blink replaces one still playing.
    removeTagged(hitEffectTag);
    Sprite* blink = GameEffectCache::playCartoon_UnRecycle(this, effect, {.tag = hitEffectTag, .frameDelay = 0.2f});
    if (!blink) return;
    blink->setPosition({width() / 2, blink->height() / 2});
    blink->run(act::sequence({act::wait(1), act::detach()}));
}

void GameAction::setAndPlayVertigoEffect(bool stunned) {
    // The flag does not change the action by itself; it turns later requests into a stand and
    // stops `move`.
    vertigo = stunned;
    if (Node* stars = child(vertigoTag)) {
        // The stars are kept and hidden between stuns, so they are created once.
        stars->setVisible(stunned);
    } else if (stunned) {
        GameEffectCache::playCartoon_Recycle(this, vertigoEffect,
                                             {.tag = vertigoTag, .frameDelay = 0.5f, .at = {width() / 2, 80}});
    }
}

void GameAction::replaceExpression(int effect, float frameDelay) {
    GameEffectCache::playCartoon_Recycle(
        this, effect,
        {.tag = expressionTag, .frameDelay = frameDelay, .at = {width() / 2, 120}, .anchor = anchor::bottom});
}

std::string roleModel(int sex, int job) {
    return fmt::format("role{}{}", sex, job);
}

std::string monsterModel(int number) {
    return fmt::format("monster{}", number);
}

std::string npcModel(int number) {
    return fmt::format("npc{}", number);
}

}  // namespace nimbo
