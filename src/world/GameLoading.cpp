/*
 * Builds the cover that hides the world while it loads and shows the progress on it. putUp() keeps
 * it to one per world by looking for its tag first. The constructor lays out the parts, and
 * setLoadingForm() then moves the bar and the runner together from the last percent, kept in
 * length_, to the new one.
 */
#include "world/GameLoading.h"

#include "core/texts/LoginTexts.h"
#include "engine/draw/ProgressSprite.h"
#include "engine/scene/Stage.h"
#include "engine/services/Value.h"
#include "engine/text/TextLabel.h"
#include "engine/time/Clock.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/TouchPriority.h"
#include "world/WorldLayers.h"

namespace nimbo {
namespace {

// The backdrop, label, form, picture and tip use these as z too, so renumbering also changes their
// order in depth.
enum Tag { backdropTag = 0, labelTag = 1, formTag = 2, pictureTag = 3, runnerTag = 4, tipTag = 5 };
constexpr int pictureEffect = 1051, runnerEffect = 1052;
constexpr float moveSeconds = 0.2f;

/// One of the tips, by chance; none without the file.
std::string pickTip() {
    const Value list = readPropertyList("tips.plist");
    const auto& tips = list.items();
    // Without this the upper bound below would be -1; with four tips the bounds are 0 and 3.
    if (tips.empty()) return {};
    return tips[static_cast<size_t>(randomInt(0, static_cast<int>(tips.size()) - 1))].asString();
}

}  // namespace

GameLoading* GameLoading::putUp(Node* world) {
    constexpr int tag = static_cast<int>(WorldChild::loading);
    if (!world) return nullptr;
    // A cover that is already up comes back as it stands, with its text and percent unchanged.
    if (auto* shown = world->childAs<GameLoading>(tag)) return shown;
    return world->add(make<GameLoading>(), {.z = tag, .tag = tag});
}

GameLoading::GameLoading() {
    const Size window = windowSize();
    add(make<ColorLayer>(Rgba{0, 0, 0, 255}), {.z = backdropTag, .tag = backdropTag});

    label_ = add(make<TextLabel>(text::loadingWorld, TextStyle{.size = 16}), {.z = labelTag, .tag = labelTag});
    // The label has this text already, but the call also places it by its size.
    setLoadingStr(text::loadingWorld);

    const Point formCorner{(window.width - barWidth) / 2, window.height / 8};
    auto* form = add(make<Node>(), {.at = formCorner, .z = formTag, .tag = formTag});
    form->setSize({barWidth, 50});
    addCentered(form, getSkSprite(FIT_STR("loadingStand", "jpg")));
    // Centred like the trough under it, so that the bar fills the trough whatever the height of the two pictures; a
    // pair as tall as the form lies just as it would from the form's corner.
    bar_ = form->add(ProgressSprite::fromFile(FIT_STR("loadingRatio", "jpg"), Fill::fromLeft),
                     {.at = form->size().center(), .anchor = anchor::center, .z = 1, .tag = 1});

    Sprite* picture = add(getSkSprite(FIT_STR("loading", "jpg")),
                          {.at = {window.width / 2, window.height / 2 + 66}, .z = pictureTag, .tag = pictureTag});
    GameEffectCache::playCartoon_UnRecycle(picture, pictureEffect, {.at = Point{100, 26}});

    runner_ = GameEffectCache::playCartoon_UnRecycle(this, runnerEffect, {.tag = runnerTag, .frameDelay = 0.06f});
    // The effect may give no sprite; the cover then works without a runner, and setLoadingForm()
    // tests for it again.
    if (runner_) {
        runner_->setPosition({formCorner.x + runner_->width() / 8, formCorner.y + runner_->height() / 2 - 10});
    }

    if (const std::string tip = pickTip(); !tip.empty()) {
        add(make<TextLabel>(tip, TextStyle{.size = 14, .color = color::yellow}),
            {.at = {window.width / 2, window.height / 2 - 66}, .z = tipTag, .tag = tipTag});
    }
    listenForTouches({.priority = priority::waitOverlay});
}

void GameLoading::setLoadingForm(int percent) {
    // From 25 to 40 percent the runner moves 15 / 100 * 400 = 60 to the right. The cast comes
    // before the division, which would otherwise drop the fraction.
    const float delta = static_cast<float>(percent - length_) / 100 * barWidth;
    if (runner_) runner_->run(act::moveBy(moveSeconds, {delta, 0}), 0);
    if (bar_) bar_->run(act::progress(moveSeconds, static_cast<float>(length_), static_cast<float>(percent)), 0);
    // Stored at once and not when the movement ends, so the next call measures from this target.
    length_ = percent;
}

void GameLoading::setLoadingStr(std::string_view text) {
    label_->setText(text);
    // Must follow setText(), as it depends on the new size: a label of 100 by 20 is placed at {54,
    // 14}.
    label_->setPosition(label_->size().center() + Point{4, 4});
}

}  // namespace nimbo
