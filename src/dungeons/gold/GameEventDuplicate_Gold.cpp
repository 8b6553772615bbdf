/*
 * Watches the boss's HP while the gold dungeon runs and shows the result when the server sends it.
 * Each monster frame looks up the monster's record and compares its HP with preHp_, the HP seen
 * last, so a stance changes just as a step is crossed. The result reply clears the other panels
 * and lays a second layer over the map, which takes the touches and offers the button that leaves.
 */
#include "dungeons/gold/GameEventDuplicate_Gold.h"

#include "core/data/GameData.h"
#include "core/texts/DungeonTexts.h"
#include "core/wire/MessageIds.h"
#include "dungeons/LeaveDungeon.h"
#include "dungeons/events/EventPanels.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/Window.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameMonster.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

constexpr Size resultSize{180, 120};
constexpr int stanceStep = 30;

}  // namespace

// Both divisions drop the remainder: of a maximum of 1000, 701 HP left is 29 % lost and 0 steps,
// 700 is 30 % and 1 step, and 0 HP is 3 steps.
int lostStances(int32_t maxHp, int32_t hp) {
    if (maxHp == 0) return 0;
    // Wide: a boss of many millions would overflow 32 bits times 100.
    return static_cast<int>((int64_t{maxHp} - hp) * 100 / maxHp / stanceStep);
}

GameEventDuplicate_Gold::GameEventDuplicate_Gold() {
    setSize(windowSize());
    add(make<ColorLayer>(), {.tag = 0});
    add(make<ColorLayer>(), {.z = 1, .tag = 1});
    // Claims every touch and hides none: the HUD and the map beneath go on answering.
    listenForTouches({.priority = priority::window, .swallows = false});
    awaitReply<GoldResult>(*this, msg::goldDungeonResult,
                           [this](const GoldResult& result) { onGetInstanceDxScoreCallback(result); });
}

void GameEventDuplicate_Gold::monsterFrame(int16_t monsterId, GameMonster& actor, float) {
    if (const MemberOfMonster* record = GameData::getInstance().monsters.GetFromMap(monsterId)) {
        checkMonsterHp(*record, actor);
    }
}

void GameEventDuplicate_Gold::checkMonsterHp(const MemberOfMonster& record, GameAction& actor) {
    if (!record.isBoss()) return;
    // -1 means that no HP has been seen yet: a boss already hurt when first met starts from its HP
    // at that moment, without a change of stance.
    if (preHp_ == -1) preHp_ = record.hp;
    const int now = lostStances(record.maxHp, record.hp);
    const int before = lostStances(record.maxHp, preHp_);
    // Stances count from 0: a fall from 45 % to 35 % of the HP goes from step 1 to step 2 and
    // passes 1. At 0 HP no stance is set.
    if (now > before && record.hp != 0) actor.switchAction(ActionType::stand, now < 1 ? 0 : now - 1, 0);
    preHp_ = record.hp;
}

void GameEventDuplicate_Gold::onGetInstanceDxScoreCallback(const GoldResult& result) {
    otherGuiClear();
    // A second result takes the place of the first.
    removeTagged(resultTag);
    add(make<GameEventDuplicate_GoldExt>(result), {.z = resultTag, .tag = resultTag});
}

GameEventDuplicate_GoldExt::GameEventDuplicate_GoldExt(const GoldResult& result) {
    setSize(windowSize());
    add(make<ColorLayer>(), {.tag = 0});
    holder_ = add(make<ColorLayer>(), {.z = 1, .tag = 1});
    listenForTouches({.priority = priority::dialog, .swallows = true});
    makeEndDesPanel(result);
}

void GameEventDuplicate_GoldExt::makeEndDesPanel(const GoldResult& result) {
    holder_->removeChildren();
    auto* frame = holder_->add(make<WindowFrame>(FrameOptions{.size = resultSize}), {.at = windowSize().center()});
    addWrittenArea(*frame, resultSize, 30, 10);

    const RichTextStyle style{.size = 12};
    auto* silver = frame->add(make<SkLabelExtHTML>(text::fill(text::waveSilverReward, result.silver), style));
    auto* damage = frame->add(make<SkLabelExtHTML>(text::fill(text::damageDealt, result.damage), style));
    // Laid out from the top down: the damage line hangs 6 below the silver line, so silver has to
    // be placed first.
    silver->setPosition({18, resultSize.height - 20 - silver->height()});
    damage->setPosition({18, silver->position().y - 6 - damage->height()});

    leave_ = frame->add(makeEventLeaveButton([this] { onExitInstanceCallback(); }, priority::dialog), {.z = 2});
    leave_->setPosition({resultSize.width / 2, 8 + leave_->height() / 2});
}

void GameEventDuplicate_GoldExt::onExitInstanceCallback() {
    // Emptied at once, so that a second tap finds nothing to press.
    holder_->removeChildren();
    // The button went with the holder's children, so leaveButton() answers null from here on.
    leave_ = nullptr;
    leaveDungeon(LeaveFrom::eventEnd);
}

}  // namespace nimbo
