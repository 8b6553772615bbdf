/*
 * Runs the bubble game on screen, from the rules through the timed play to the rewards. The start
 * button begins a timer that each second adds bubbles and takes one from the time left; at zero
 * the bubbles go and the score is sent to the server, whose reply brings up the reward panel. A
 * bubble's number ties its node to its record in bubbleMap_, through which a tap reaches
 * BubbleGame. That class keeps the score, and the code here draws the outcome it returns.
 */
#include "dungeons/giftbubble/GameEventDuplicate_GiftBubble.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/requests/GameApp.h"
#include "core/texts/DungeonTexts.h"
#include "core/wire/MessageIds.h"
#include "dungeons/LeaveDungeon.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/time/Clock.h"
#include "hud/GameControlPanel.h"
#include "hud/GameShortcut.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Window.h"
#include "world/WorldLayers.h"
#include "world/map/GameMap.h"

namespace nimbo {
namespace {

constexpr int burstEffect = 1059;
// In the order of suit1 to suit4, as it is indexed by suit less 1; these are the same pictures
// that GiftBubbleInfo::of gives the suits.
constexpr std::array<int, BubbleGame::suits> suitEffects{1064, 1065, 1066, 1063};
constexpr int plainEffect = 1060, doubleEffect = 1081, penaltyEffect = 1067, burstAllEffect = 1068;
constexpr float bubbleScale = 2, suitScale = 0.5f;
// The most a bubble moves sideways in one step of a second.
constexpr float drift = 5;
constexpr int defaultTile = 32;
constexpr Rgb doubled{0, 255, 0}, plain{255, 255, 255};

/// The first frame of an effect's sheet, as a picture.
Sprite* getBubbleSpriteWithEffectId(int effect, float scale) {
    // Null when the effect has no frames, which every caller has to check.
    std::vector<SpriteFrame> frames = GameEffectCache::framesOf(effect);
    if (frames.empty()) return nullptr;
    auto* sprite = make<Sprite>();
    sprite->setFrame(frames.front());
    sprite->setScale(scale);
    return sprite;
}

int mapTile() {
    const auto* map = dynamic_cast<const GameMap*>(worldChild(WorldChild::map));
    // The fallback also covers a tile size of 0 or less, so the value can be used for distances
    // and speeds.
    return map && map->tile() > 0 ? map->tile() : defaultTile;
}

}  // namespace

// The upper limit stays under 1 because the draws are defined on [0, 1).
GameEventDuplicate_GiftBubble::GameEventDuplicate_GiftBubble() : draw_([] { return randomFloat(0, 0.99999f); }) {
    setSize(windowSize());
    // The tag is also the z order, so the tags' values decide which layer covers which. The panels
    // below are put into these layers, so this comes first.
    for (const int tag : {bubbleTag, scoreTag, numberTag, overlayTag}) {
        add(make<ColorLayer>(Rgba{}, windowSize()), {.z = tag, .tag = tag});
    }
    // It claims only a touch that bursts a bubble, and keeps that one from walking the role to it.
    listenForTouches({.priority = priority::panel, .swallows = true});
    awaitReply<EventRewards>(*this, msg::giftBubbleEnd,
                             [this](const EventRewards& rewards) { onGetGiftBubbleInfoCallBack(rewards); });
    makeScorePanel();
    makeGameStartDesPanel();
    GameEffectCache::framesOf(burstEffect);
}

void GameEventDuplicate_GiftBubble::makeScorePanel() {
    scoreBox_ =
        child(scoreTag)->add(make<EventScoreBox>(EventScoreBox::Layout{.height = 58, .timeY = 48, .scoreY = 28}));
    scoreBox_->showTime(cutDownTime_);
    auto* suits = scoreBox_->add(make<SkLabelExtHTML>(text::suitsLabel, EventScoreBox::labelStyle()), {.tag = 2});
    // The suits' row has its middle at 10, under the score at 28 and the time at 48.
    suits->setPosition({0, 10 - suits->height() / 2});
    Node* row = scoreBox_->add(make<Node>(), {.at = {suits->width(), 10}, .tag = 3});
    float x = 0;
    for (int suit = 1; suit <= BubbleGame::suits; ++suit) {
        Sprite* icon = getBubbleSpriteWithEffectId(suitEffects[static_cast<size_t>(suit - 1)], suitScale);
        // A missing picture leaves its slot in suitIcons_ null, and the next icon moves up into
        // the space.
        if (!icon) continue;
        // The sprite's width does not include its scale.
        const float width = icon->width() * suitScale;
        icon->setVisible(false);
        suitIcons_[static_cast<size_t>(suit - 1)] = row->add(icon, {.at = {x + width / 2, 0}, .z = suit, .tag = suit});
        x += width;
    }
}

Node* GameEventDuplicate_GiftBubble::suitIcon(int suit) const {
    return suit >= 1 && suit <= BubbleGame::suits ? suitIcons_[static_cast<size_t>(suit - 1)] : nullptr;
}

void GameEventDuplicate_GiftBubble::makeGameStartDesPanel() {
    // Four rules, each with its pictures side by side or in a square.
    const auto pictures = [](std::initializer_list<int> effects, int columns) {
        // Every picture gets a place as large as the widest and the tallest of them.
        auto* holder = make<Node>();
        float width = 0, height = 0;
        int index = 0;
        std::vector<std::pair<Sprite*, int>> placed;
        for (const int effect : effects) {
            if (Sprite* each = getBubbleSpriteWithEffectId(effect, 1)) {
                placed.emplace_back(each, index);
                width = std::max(width, each->width());
                height = std::max(height, each->height());
            }
            // Counts missing pictures too, so the others keep their places.
            ++index;
        }
        // Rounds up: four pictures in two columns make (4 + 1) / 2 = 2 rows.
        const int rows = (static_cast<int>(effects.size()) + columns - 1) / columns;
        holder->setSize({width * columns, height * rows});
        for (const auto& [each, at] : placed) {
            // Places are counted from the top left while y grows upwards. In the square of suits,
            // place 0 is centred at 0.5 widths and 1.5 heights, place 3 at 1.5 widths and 0.5
            // heights.
            holder->add(each, {.at = {width * (at % columns + 0.5f), height * (rows - at / columns - 0.5f)}});
        }
        return holder;
    };
    std::vector<RuleRow> rows{
        {pictures({plainEffect}, 1), std::string(text::tapBubblesHint)},
        {pictures({suitEffects[0], suitEffects[1], suitEffects[2], suitEffects[3]}, 2),
         std::string(text::collectSuitsHint)},
        {pictures({doubleEffect}, 1), std::string(text::helpfulItemsHint)},
        {pictures({penaltyEffect, burstAllEffect}, 2), std::string(text::harmfulItemsHint)},
    };
    showEventPanel(*child(overlayTag), make<EventRulesPanel>(rows, [this] { startPlayGameCallBack(); }),
                   EventRulesPanel::below);
}

EventRulesPanel* GameEventDuplicate_GiftBubble::rules() const {
    // The overlay holds either the rules or the rewards, so the type tells which is there; during
    // play it holds neither.
    for (const auto& each : child(overlayTag)->children()) {
        if (auto* panel = dynamic_cast<EventRulesPanel*>(each.get())) return panel;
    }
    return nullptr;
}

EventRewardPanel* GameEventDuplicate_GiftBubble::rewards() const {
    for (const auto& each : child(overlayTag)->children()) {
        if (auto* panel = dynamic_cast<EventRewardPanel*>(each.get())) return panel;
    }
    return nullptr;
}

void GameEventDuplicate_GiftBubble::startPlayGameCallBack() {
    child(overlayTag)->removeChildren();
    every("bubbles", 1, [this] { createBubbles(); });
}

// One second of play. The bubbles come before the countdown, so those made in the last second are
// cleared at once.
void GameEventDuplicate_GiftBubble::createBubbles() {
    for (int each = 0; each < bubblesATick; ++each) {
        // The number serves as map key, tag and z order, which draws newer bubbles over older
        // ones.
        ++bubbleNum_;
        const BubbleType type = getRandomBubbleType();
        Sprite* bubble = getBubbleSpriteWithEffectId(GiftBubbleInfo::of(type).effectId, bubbleScale);
        // Half the width as drawn: a picture 30 wide at scale 2 gives 30.
        const GiftBubbleInfo info = getGiftBullbleInfoWithType(type, bubble ? bubble->width() * bubbleScale / 2 : 0);
        bubbleMap_[bubbleNum_] = info;
        if (!bubble) continue;
        child(bubbleTag)->add(
            bubble,
            {.at = {static_cast<float>(info.posX), static_cast<float>(info.posY)}, .z = bubbleNum_, .tag = bubbleNum_});
        everHadBubbles_ = true;
        runUpAction(*bubble, info);
    }
    --cutDownTime_;
    scoreBox_->showTime(cutDownTime_);
    if (cutDownTime_ > 0) return;
    // With the bubbles gone no tap can change the score any more, so the score sent here is also
    // the one the reward panel shows later.
    clearAllSprite();
    GameApp::send_GiftBubble_End(game_.score());
    stopTimer("bubbles");
}

BubbleType GameEventDuplicate_GiftBubble::getRandomBubbleType() {
    return bubbleTypeFor(draw_());
}

GiftBubbleInfo GameEventDuplicate_GiftBubble::getGiftBullbleInfoWithType(BubbleType type, float halfWidth) {
    // The bubbles rise left of the HUD's attack and jump buttons: one rising over them would hide the button the
    // player is about to press, and take his tap for itself.
    const int tile = mapTile();
    const float screen = windowSize().width;
    float across = screen;
    if (const auto* hud = dynamic_cast<const GameControlPanel*>(worldChild(WorldChild::hud)); hud && hud->visible()) {
        if (const GameShortcut* pad = hud->pad(); pad && pad->visible()) {
            // Room for the sideways drift of the few steps that a bubble takes to rise past the buttons.
            constexpr float gap = 4 + 4 * drift;
            float controls = screen;
            for (const SkButton* button : {pad->attackButton(), pad->jumpButton()}) {
                if (button && button->visible()) controls = std::min(controls, button->worldBounds().left());
            }
            // giftBubbleInfo keeps a tile clear at the right end, so a tile is added back here.
            // With buttons from 380, half a width of 30, a gap of 24 and tiles of 32, the band is
            // 358: the last centre is at 326 and its bubble ends at 356, the gap before the
            // buttons.
            const float band = controls - halfWidth - gap + tile;
            // A screen too narrow for a band beside the buttons keeps the whole width.
            if (band >= 4 * tile) across = std::min(screen, band);
        }
    }
    return giftBubbleInfo(type, tile, across, draw_());
}

void GameEventDuplicate_GiftBubble::clearAllSprite() {
    child(bubbleTag)->removeChildren();
}

void GameEventDuplicate_GiftBubble::changeCardState(BubbleType suit, bool shown) {
    if (Node* icon = suitIcon(static_cast<int>(suit))) icon->setVisible(shown);
}

void GameEventDuplicate_GiftBubble::resetCardState() {
    for (Node* icon : suitIcons_) {
        if (icon) icon->setVisible(false);
    }
}

void GameEventDuplicate_GiftBubble::runUpAction(Sprite& bubble, const GiftBubbleInfo& info) {
    // A kind without a rise time stays where it starts; the speed below divides by that time.
    if (info.riseTime <= 0) return;
    const float height = windowSize().height;
    const float dx = static_cast<float>((2 * draw_() - 1) * drift);
    // Points in a second: a tile of 32 in 0.5 seconds gives 64, so a screen 320 high takes 5
    // steps.
    const float dy = static_cast<float>(mapTile()) / info.riseTime;
    const int steps = static_cast<int>(height / dy);
    // The bubble removes itself at the end of its rise.
    bubble.run(act::sequence({act::repeat(act::moveBy(1, {dx, dy}), steps), act::detach()}));
    std::vector<SpriteFrame> frames = GameEffectCache::framesOf(info.effectId);
    if (frames.empty()) return;
    // Plays the frames for about as long as the rise takes, at 0.2 seconds each: 8 frames last 1.6
    // seconds, so a rise of 5 seconds gets 3 loops.
    const int loops = static_cast<int>((height / dy) / (static_cast<float>(frames.size()) * 0.2f));
    bubble.run(act::repeat(act::flipBook(std::move(frames), 0.2f), loops));
}

bool GameEventDuplicate_GiftBubble::touchBegan(const Touch& touch) {
    if (!onStage() || !everHadBubbles_) return false;
    // A burst bubble stays in the layer until its animation ends; this mark keeps it from scoring
    // twice.
    const auto bursting = [](const Node& bubble) { return bubble.runsAction(burstingTag); };
    const auto under = [&touch](const Node& bubble) {
        // Tested in the bubble's own coordinates, so its scale needs no separate account.
        return Rect{{}, bubble.size()}.contains(bubble.toLocal(touch.location));
    };
    // The newest first; one touch bursts one bubble.
    const auto& shown = child(bubbleTag)->children();
    for (auto each = shown.rbegin(); each != shown.rend(); ++each) {
        Node& bubble = **each;
        if (!under(bubble) || bursting(bubble)) continue;
        const BubbleGame::Outcome outcome = touchActionCallBack(bubble);
        if (outcome.hit == BubbleGame::Hit::burstAll) {
            // Works on a copy that holds references, because a hit can detach a bubble and so
            // change the list of children. Each bubble counts as if tapped, penalties included,
            // but the outcomes are dropped, so a doubleScore bubble among them starts no doubling.
            const std::vector<Ref<Node>> all(shown.rbegin(), shown.rend());
            for (const Ref<Node>& other : all) {
                if (!bursting(*other)) touchActionCallBack(*other);
            }
        } else if (outcome.hit == BubbleGame::Hit::doubleScore) {
            game_.setDoubleTime(true);
            // The hit has already drawn the score, but before doubling was on, so its colour is
            // still the plain one.
            updateScorePanel();
            // A second doubling starts the full time again instead of ending with the first.
            stopTimer("double");
            after(
                doubleSeconds, [this] { resetDoubleTimeStatus(); }, "double");
        }
        // The walk has to stop after a hit, which may have detached the bubble and changed the
        // list being walked.
        break;
    }
    return true;
}

BubbleGame::Outcome GameEventDuplicate_GiftBubble::touchActionCallBack(Node& bubble) {
    // Ends the rise, with the removal at its end, before the burst starts; done later, it would
    // stop the burst as well.
    bubble.stopActions();
    const auto found = bubbleMap_.find(static_cast<int16_t>(bubble.tag()));
    // A bubble without a record is passed on as null: it bursts but scores nothing.
    const BubbleGame::Outcome outcome = game_.hit(found == bubbleMap_.end() ? nullptr : &found->second);
    // Needs the bubble's parent to find the place, so it comes before any detaching.
    floatNumber(bubble, outcome);
    if (outcome.suitShown && found != bubbleMap_.end()) changeCardState(found->second.type, true);
    std::vector<SpriteFrame> burst = GameEffectCache::framesOf(burstEffect);
    if (burst.empty()) {
        bubble.detach();
    } else {
        bubble.run(act::sequence({act::flipBook(std::move(burst), 0.5f), act::detach()}), burstingTag);
    }
    // Comes after the fourth suit's icon was shown above, so that one is hidden with the others.
    if (outcome.bonus) resetCardState();
    updateScorePanel();
    return outcome;
}

void GameEventDuplicate_GiftBubble::floatNumber(Node& bubble, const BubbleGame::Outcome& outcome) {
    if (outcome.shown == 0) return;
    // ':' and ';' are the strip's eleventh and twelfth glyphs: a gain and a loss.
    StripLabel* number =
        makeStripLabel("ncontrolPanel/digit01", fmt::format("{}{}", outcome.penalty ? ';' : ':', outcome.shown), 12);
    if (!number) return;
    Node* layer = child(numberTag);
    // The number goes into a layer of its own and stays when the bubble is removed, so the place
    // is converted from one layer to the other.
    const Point at = layer->toLocal(bubble.parent()->toWorld(bubble.position()));
    layer->add(number, {.at = at});
    // Rises 40 points in a second, rests for half a second and removes itself.
    number->run(act::sequence({act::easeOut(act::moveBy(1, {0, 40}), 3), act::wait(0.5f), act::detach()}));
}

void GameEventDuplicate_GiftBubble::updateScorePanel() {
    scoreBox_->scoreLabel().setStringColor(game_.doubleTime() ? doubled : plain);
    scoreBox_->showScore(game_.score());
}

void GameEventDuplicate_GiftBubble::resetDoubleTimeStatus() {
    game_.setDoubleTime(false);
    updateScorePanel();
}

void GameEventDuplicate_GiftBubble::onGetGiftBubbleInfoCallBack(const EventRewards& rewards) {
    // A second reward list takes the place of the first. It stands low enough to leave the final score and time in
    // view above it.
    auto* panel = make<EventRewardPanel>(rewards, game_.score(), [] { leaveDungeon(LeaveFrom::eventEnd); });
    // The panel is made first because the drop depends on how high its title plate reaches.
    showEventPanel(*child(overlayTag), panel, panel->dropBelow(*scoreBox_));
}

}  // namespace nimbo
