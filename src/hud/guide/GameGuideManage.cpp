#include "hud/guide/GameGuideManage.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "engine/scene/Stage.h"
#include "hud/GameControlPanel.h"
#include "hud/dialogue/GameDialogue.h"
#include "hud/guide/GameGuide.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "world/GameWorld.h"
#include "world/WorldConcern.h"
#include "world/WorldLayers.h"
#include "world/registry/Windows.h"

namespace nimbo {

namespace {

constexpr int greetingChain = 1;
/// Where the lower icons' captions end: the greeting may cover the icons' tops, never their names.
constexpr float greetingFloor = 30;
/// Between the greeting's title and the captions of the upper icons above it.
constexpr float greetingGap = 2;

/// The greeting's reward panel: a framed picture under a title, and the button that takes the reward.
Node* makeSmashEgg(std::function<void()> onReward) {
    auto* panel = make<Node>();
    Node* back = getSkScale9Tile("guide/guide_0", {194, 230});
    panel->setSize(back->size());
    const Size size = panel->size();
    panel->add(back, {.z = 0, .tag = 0});
    Node* inner = getSkScale9Tile("guide/guide_2", {174, 155});
    panel->add(inner,
               {.at = {(size.width - inner->width()) / 2, size.height - inner->height() - 16}, .z = 1, .tag = 1});
    addCentered(inner, getSkSprite(FIT_STR("guide/guide_10", "jpg")));
    if (Sprite* title = getSprite("guide/guide_3"))
        panel->add(title, {.at = {size.width / 2, size.height + 2}, .z = 2, .tag = 2});
    SkButton* reward = getButton({.normal = "guide/guide_4",
                                  .pressed = "guide/guide_5",
                                  .caption = "guide/guide_8",
                                  .pressedCaption = "guide/guide_9",
                                  .priority = GameGuide::touchPriority - 1,
                                  .onClick = std::move(onReward)});
    panel->add(reward, {.at = {size.width / 2, reward->height() / 2 + 8}, .z = 5, .tag = 5});
    return panel;
}

/// The lowest point that the HUD's upper icons, their captions and the gift's clock reach on the screen; the top of
/// the screen without them.
float belowUpperIcons(float screenTop) {
    const GameControlPanel* hud = GameControlPanel::current();
    const Node* icons = hud ? hud->child(GameControlPanel::upperIconsTag) : nullptr;
    float lowest = screenTop;
    if (!icons || !icons->shown()) return lowest;
    const auto walk = [&lowest](const auto& self, const Node& node) -> void {
        for (const auto& child : node.children()) {
            if (!child->visible()) continue;
            if (const Rect box = child->worldBounds(); !box.empty()) lowest = std::min(lowest, box.bottom());
            self(self, *child);
        }
    };
    walk(walk, *icons);
    return lowest;
}

/// The greeting stands between the upper icons and the lower icons' captions, made smaller where the screen is too low
/// for it to fit between them whole.
void placeGreeting(Node& overlay, Node& panel) {
    const Node* title = panel.child(2);
    const float overhang = title ? title->bounds().top() - panel.height() : 0;
    const float ceiling = belowUpperIcons(overlay.height()) - greetingGap;
    const float room = std::max(ceiling - greetingFloor, 1.0f);
    const float tall = panel.height() + std::max(overhang, 0.0f);
    const float scale = std::min(1.0f, room / tall);
    panel.setScale(scale);
    const float bottom = greetingFloor + (room - tall * scale) / 2;
    overlay.add(&panel, {.at = {overlay.width() / 2, bottom + panel.height() * scale / 2}, .anchor = anchor::center});
}

class GuideConcern : public WorldConcern {
public:
    using WorldConcern::WorldConcern;
    void mapLeaving() override { guide().mapLeaving(); }
};

}  // namespace

std::unique_ptr<WorldConcern> makeGuideConcern(GameWorld& world) {
    return std::make_unique<GuideConcern>(world);
}

Rect guideBox(const Node* control) {
    const auto* button = dynamic_cast<const SkButton*>(control);
    return button ? button->worldRect() : worldBoundsOf(control);
}

void GameGuideManage::store(std::initializer_list<int> slots, Rect box) {
    for (const int slot : slots) guideRects.at(slot) = box;
}

void GameGuideManage::mark(std::initializer_list<int> slots, Rect box) {
    if (guiding) store(slots, box);
}

bool GameGuideManage::offer(GuideStep hook, int slot, Rect box) {
    if (expects(hook)) store({slot}, box);
    return reach(hook);
}

bool GameGuideManage::reach(GuideStep hook) {
    if (!expects(hook)) return false;
    // Only a lesson that runs goes on; a hook that was set up by hand is answered and nothing more.
    if (hook.chain == chain_ && lessons_.contains(chain_)) runStep(hook.step);
    return true;
}

void GameGuideManage::addLesson(int chain, Lesson lesson) {
    lessons_[chain] = std::move(lesson);
}

void GameGuideManage::startChain(int chain, int16_t echo) {
    reportId = echo;
    // Whatever a lesson before left behind counts for nothing in this one.
    exitGuide();
    indexes = {};
    goodsToUse.reset();
    expected = {};
    if (chain == greetingChain) {
        onGuide_1_0_Callback();
        return;
    }
    if (!lessons_.contains(chain)) {
        stopGuideManage();
        return;
    }
    chain_ = chain;
    guiding = true;
    beginGuide();
    runStep(0);
}

void GameGuideManage::runStep(int number) {
    const Lesson& lesson = lessons_.at(chain_);
    if (number < 0 || number >= static_cast<int>(lesson.size())) {
        stopGuideManage();
        return;
    }
    const LessonStep& step = lesson[number];
    const unsigned move = ++moves_;
    exitGuide();
    if (step.expect) expected = {chain_, *step.expect};
    if (step.finish) guiding = false;
    if (step.act && !step.act()) {
        stopGuideManage();
        return;
    }
    if (step.finish) {
        GameApp::send_Guide(reportId, 0);
        return;
    }
    // A window that the action built has called its hook, and the lesson has gone on from there.
    if (move != moves_ || !guiding) return;
    if (step.slot != LessonStep::nowhere) point(step, number);
    if (step.direct && move == moves_ && guiding) runStep(number + 1);
}

void GameGuideManage::point(const LessonStep& step, int number) {
    const Rect target =
        step.slot == LessonStep::corner ? Rect{0, windowSize().height - 50, 50, 50} : guideRects.at(step.slot);
    // An overlay on nothing would block every touch for ever.
    if (target.empty()) {
        stopGuideManage();
        return;
    }
    Guidance guidance{.guideId = step.sheet ? step.sheet : chain_,
                      .stepNo = step.frame,
                      .targetRect = target,
                      .formType = GuideForm::spotlight,
                      .swallowTouch = !step.hint};
    if (step.hint) {
        // Beside the control, lower left of its centre; the window's own reply goes on.
        guidance.effectId = 1078;
        guidance.effectScale = 2;
        guidance.effectOffset = {target.size.width / 2 + 51, target.size.height / 2 - 10};
        // The sparkle sits on the control to start from, where the window names it.
        if (hintAt) guidance.effectOffset = {target.right() - hintAt->x, hintAt->y - target.bottom()};
        hintAt.reset();
    } else {
        guidance.onGoonCallback = [this, next = number + 1] { runStep(next); };
    }
    addToWorld(make<GameGuide>(std::move(guidance)), WorldChild::guide);
}

void GameGuideManage::stopGuideManage() {
    expected = {};
    guiding = false;
    exitGuide();
    GameApp::send_Guide(reportId, 0);
}

void GameGuideManage::mapLeaving() {
    if (guiding || isGuideing()) stopGuideManage();
}

void GameGuideManage::exitGuide() {
    if (!world_) return;
    world_->removeTagged(static_cast<int>(WorldChild::guide));
    if (auto* dialogue = dynamic_cast<GameDialogue*>(world_->child(static_cast<int>(WorldChild::npcDialogue)))) {
        dialogue->disappear();
    }
    if (isWindowOpen(WindowId::taskDialogue)) exitTaskDialogue();
}

void GameGuideManage::beginGuide() {
    if (windowContainer()) exitOtherGui(nullptr, true);
    if (GameWorld* world = gameWorld()) world->stop_FindPoint();
    if (!world_) return;
    if (auto* dialogue = dynamic_cast<GameDialogue*>(world_->child(static_cast<int>(WorldChild::npcDialogue)))) {
        dialogue->disappear();
    }
}

GameGuide* GameGuideManage::getGuidance() const {
    return world_ ? dynamic_cast<GameGuide*>(world_->child(static_cast<int>(WorldChild::guide))) : nullptr;
}

void GameGuideManage::upDataGuide(Rect target) {
    if (GameGuide* overlay = getGuidance()) overlay->upDataGuideInto(target);
}

void GameGuideManage::onGuide_1_0_Callback() {
    guiding = true;
    if (GameControlPanel* hud = GameControlPanel::current()) hud->clearControlPanelExt();
    // The overlay has no target, so that nothing but the reward button can be touched.
    auto* overlay = addToWorld(make<GameGuide>(), WorldChild::guide);
    placeGreeting(*overlay, *makeSmashEgg([this] { onGetRewardCallback(); }));
}

void GameGuideManage::onGetRewardCallback() {
    guiding = false;
    exitGuide();
    if (windowContainer()) exitOtherGui(nullptr, true);
    GameApp::send_Smash_Egg();
    GameApp::send_Guide(1, 0);
}

}  // namespace nimbo
