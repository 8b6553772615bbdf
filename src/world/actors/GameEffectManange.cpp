/*
 * Plays skill effects on the field and dashes the attacker. `create` checks field, actors and
 * type, adds a controller node to the field and starts it. The pictures are added to the field,
 * not to the controller, which holds weak references and moves them every frame in `logicEffce` so
 * that they keep their map point while the view scrolls. It detaches itself once no picture is
 * left; a dash instead ends through its own action.
 */
#include "world/actors/GameEffectManange.h"

#include <cmath>

#include "core/data/GameData.h"
#include "widgets/GameEffectCache.h"
#include "world/actors/ActorField.h"
#include "world/actors/GameAction.h"
#include "world/map/GameMap.h"

namespace nimbo {
namespace {

/// On the field an effect's tag is also its z.
constexpr int behindTag = 1, petShotTag = 997, inFrontTag = 1001, sparkTag = 1002, shotTag = 9999;
constexpr Point groundAnchor{0.5f, 0.2f};
constexpr float skillScale = 2;
constexpr float flightSeconds = 0.3f;
constexpr float hopHeight = 100;
constexpr float usualDashSeconds = 0.55f;
// A chained effect plays its end effect when its picture is over; an unchained one does not.
constexpr int chained = 0, unchained = 1;

int tagOf(const SkillEffect::Picture& picture) {
    return picture.inFront ? inFrontTag : behindTag;
}

/// An actor that has been taken off the map counts as gone, although it lives to the end of the frame.
bool present(const GameAction* actor) {
    return actor && actor->parent();
}

// `screenPoint` reads the map without a test, so no controller is created for an actor whose field
// has none.
ActorField* mappedFieldAround(const GameAction* actor) {
    ActorField* field = actor ? ActorField::around(*actor) : nullptr;
    return field && field->map() ? field : nullptr;
}

}  // namespace

GameEffectManange* GameEffectManange::create(GameAction* attacker, GameAction* target, const SkillEffect& effect) {
    ActorField* field = mappedFieldAround(attacker);
    // Lets `launch` and `playOnTarget` use both actors without testing them again.
    if (!field || !present(target)) return nullptr;
    if (effect.type < SkillEffectType::none || effect.type > SkillEffectType::hop) return nullptr;

    auto* controller = field->add(make<GameEffectManange>(*field, attacker, target, effect));
    controller->start();
    return controller;
}

GameEffectManange* GameEffectManange::create(GameAction* actor, int effect) {
    ActorField* field = mappedFieldAround(actor);
    if (!field) return nullptr;

    // Has no attacker and does not go through `start`; the one picture is added right here.
    auto* controller = field->add(make<GameEffectManange>(*field, nullptr, actor, SkillEffect{}));
    controller->tieTo(*actor);
    controller->pictures_.push_back(GameEffectCache::playCartoon_Recycle(
        field, effect, {.tag = sparkTag, .at = controller->screenPoint(), .anchor = groundAnchor}));
    return controller;
}

GameEffectManange::GameEffectManange(ActorField& field, GameAction* attacker, GameAction* target,
                                     const SkillEffect& effect)
    : field_(&field), attacker_(attacker), target_(target), effect_(effect) {
    everyFrame("logic", [this](float) { logicEffce(); });
}

void GameEffectManange::start() {
    switch (effect_.type) {
        case SkillEffectType::projectile:
        case SkillEffectType::hop: launch(); break;
        case SkillEffectType::onTarget: playOnTarget(); break;
        case SkillEffectType::dash: dash(); break;
        case SkillEffectType::none: break;
    }
}

void GameEffectManange::launch() {
    // Must come before `screenPoint`, which reads the coordinates stored here.
    tieTo(*attacker_);
    const bool leftwards = effect_.facing == Direction::left;
    const int tag = attacker_->actionType == ActorKind::pet ? petShotTag : shotTag;
    Sprite* shot = GameEffectCache::playCartoon_Recycle(field_, effect_.first.effect,
                                                        {.tag = tag,
                                                         .frameDelay = 0.2f,
                                                         .at = screenPoint(),
                                                         .flip = leftwards,
                                                         .scale = skillScale,
                                                         .anchor = anchor::bottom});
    if (!shot) return;

    // The shot flies on by itself: the controller ends at its first tick.
    const int distance = std::abs(attacker_->x - target_->x);
    // The distance has no sign, the facing supplies it: from 300 to 420 facing left the shot flies
    // by -120.
    const Point flight{leftwards ? -distance : distance, 0};
    if (effect_.type == SkillEffectType::projectile) {
        shot->run(act::moveBy(flightSeconds, flight));
        return;
    }
    shot->run(act::sequence({act::curveBy(flightSeconds, {.control2 = {flight.x, hopHeight}, .end = flight}),
                             act::call([self = Ref(this)] { self->playEndEffect(); }), act::detach()}));
}

void GameEffectManange::playOnTarget() {
    // With any other value no picture is added, and the first tick ends the controller.
    if (effect_.aType != chained && effect_.aType != unchained) return;
    tieTo(*target_);
    for (const SkillEffect::Picture& picture : {effect_.first, effect_.second}) {
        if (picture.effect < 1) continue;
        std::function<void()> onEnd;
        // Both pictures may carry this callback, but `playEndEffect` takes the effect out on its
        // first call, so it plays once.
        if (effect_.aType == chained) onEnd = [self = Ref(this)] { self->playEndEffect(); };
        pictures_.push_back(GameEffectCache::playCartoon_Recycle(field_, picture.effect,
                                                                 {.tag = tagOf(picture),
                                                                  .frameDelay = effect_.frameDelay,
                                                                  .at = screenPoint(),
                                                                  .flip = effect_.facing == Direction::left,
                                                                  .scale = skillScale,
                                                                  .anchor = groundAnchor},
                                                                 std::move(onEnd)));
    }
}

void GameEffectManange::playEndEffect() {
    const int endEffect = std::exchange(effect_.endEffect, 0);
    if (endEffect < 1) return;
    // `create` tests the actors again, so nothing plays if one has left the map meanwhile. Being
    // unchained, the new effect ends the chain.
    create(attacker_, target_, {.type = SkillEffectType::onTarget, .first = {endEffect}, .aType = unchained});
}

void GameEffectManange::dash() {
    const float seconds = effect_.seconds == 0 ? usualDashSeconds : effect_.seconds;
    run(act::sequence({act::tween(seconds, [this](float share) { advanceDash(share); }),
                       act::call([this] { finishDash(); }), act::detach()}));
}

void GameEffectManange::advanceDash(float share) {
    if (!present(attacker_)) return;
    // Steps are differences of rounded totals, so rounding errors do not add up. Over 10 points, a
    // share of 0.25 covers 3 and a share of 0.5 covers 5, which makes steps of 3 and 2.
    const int covered = static_cast<int>(std::lround(effect_.distance * share));
    const int step = covered - std::exchange(dashed_, covered);
    // Goes through `setXY`, not `move`, which would refuse an actor that stands or attacks and
    // would scale the step by its speed.
    attacker_->setXY(attacker_->x + (effect_.facing == Direction::left ? -step : step), attacker_->y);
    // Keeps the actor off its route for the length of the dash; `finishDash` may put it back.
    attacker_->isAuto = false;
    field_->centerOnOwnRole();
}

void GameEffectManange::finishDash() {
    if (!field_->map() || !present(attacker_)) return;
    const int tile = field_->map()->tile();
    // Puts a standing actor in the middle of its tile row: with tiles of 32, row 110 becomes 3 *
    // 32 + 16 = 112. An actor in the air is left to land by itself.
    if (attacker_->isStand()) attacker_->setXY(attacker_->x, attacker_->y / tile * tile + tile / 2);
    const GameData& data = GameData::getInstance();
    // With a target still selected the pursuit goes on.
    if (data.selectStatus && data.selectID != GameData::noTarget) attacker_->isAuto = true;
}

void GameEffectManange::logicEffce() {
    if (!field_ || !field_->map()) return detach();
    // A dash has no pictures, so it must leave before the test for an empty list, which would
    // detach it and cut its action short.
    if (effect_.type == SkillEffectType::dash) return;

    std::erase_if(pictures_, [](const Weak<Node>& picture) { return !picture || !picture->parent(); });
    if (pictures_.empty()) return detach();
    for (Node* picture : pictures_) picture->setPosition(screenPoint());
}

void GameEffectManange::tieTo(const GameAction& actor) {
    // Copies the place once: the effect stays where the actor was, even if the actor walks on.
    effectX_ = actor.x;
    effectY_ = actor.y;
}

Point GameEffectManange::screenPoint() const {
    return field_->map()->toScreen(effectX_, effectY_);
}

}  // namespace nimbo
