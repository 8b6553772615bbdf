/*
 * Shows each notice as a bar that starts hidden in the middle of the notice layer, waits its turn,
 * rises and detaches itself. The layer is made on entering a map and removed on leaving it. The
 * queue holds texts, but the delay depends only on its length, and each bar that finishes its rise
 * drops the oldest entry.
 */
#include "world/TextNotices.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "engine/time/Action.h"
#include "widgets/Pictures.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "world/WorldLayers.h"

namespace nimbo {
namespace {

constexpr Rgba barColour{128, 128, 128, 128};
constexpr Size barSize{90, 30};
constexpr float stagger = 0.2F;

}  // namespace

void TextNotices::forTextPopupInit() {
    if (!worldChild(WorldChild::textNotices)) addToWorld(make<ColorLayer>(), WorldChild::textNotices);
}

void TextNotices::forTextPopupClear() {
    removeFromWorld(WorldChild::textNotices);
}

void TextNotices::mapLeaving() {
    forTextPopupClear();
    // Emptied along with the layer: bars removed before their end never reach the step that
    // shortens the queue, and leftover entries would delay the next map's notices.
    queue_.clear();
}

void TextNotices::mapEntering(const MapInfoStruct*, const MapInfoStruct&) {
    forTextPopupInit();
}

void TextNotices::queue(std::string_view content, Kind kind) {
    queue_.emplace_back(content);
    playTextPopupWithContent(content, kind);
}

void TextNotices::playTextPopupWithContent(std::string_view content, Kind kind) {
    Node* layer = worldChild(WorldChild::textNotices);
    if (!layer || (kind != text && kind != gain)) return;
    const Size window = windowSize();

    auto* bar = make<ColorLayer>(barColour, barSize);
    bar->setPlacedByCorner(false);
    bar->setAnchor(anchor::center);
    if (kind == text) {
        SkLabelExtHTML* label = getRichLabel(content, {.size = 16,
                                                       .color = {165, 236, 29},
                                                       .outline = {34, 51, 5},
                                                       .wrap = {window.width - 20, 0},
                                                       .align = Align::center});
        label->setAnchor(anchor::center);
        bar->setSize(label->size());
        bar->add(label, {.at = bar->size().center()});
    } else {
        if (Sprite* picture = getSprite(npic(1963))) {
            bar->setSize(picture->size());
            bar->add(picture, {.at = bar->size().center()});
        }
        if (StripLabel* digits = makeStripLabel(digitStrip(5), content, 10)) {
            digits->setAnchor(anchor::center);
            bar->setSize({bar->width() + digits->width(), bar->height()});
            // The bar has already grown by the digits' width, so they end flush with its right
            // edge. With a picture 60 wide and digits 40 wide, the bar is 100 wide and the digits
            // centre on 80, right beside the picture.
            bar->add(digits, {.at = {bar->width() - digits->width() / 2, bar->height() / 2}, .z = 1, .tag = 1});
        }
    }
    // Notices still afloat: each new one waits its turn behind those not yet shown, and stops below all of them, so
    // that two arriving together never rise over one another, queued or not.
    int waiting = 0;
    float below = 0;
    // Counted before the new bar is added, or it would wait for itself and stop below itself.
    for (const auto& other : layer->children()) {
        if (!other->visible()) ++waiting;
        below += other->height();
    }
    layer->add(bar, {.at = layer->size().center()});
    bar->setVisible(false);

    // A queued text is already in the queue here, hence the minus one: a lone text waits 0 s, the
    // third 0.4 s. A notice played without queueing may find the queue empty and get -0.2, which
    // the 0 below corrects.
    const float queued = static_cast<float>(static_cast<int>(queue_.size()) - 1) * stagger;
    const float delay = std::max({0.0F, queued, static_cast<float>(waiting) * stagger});
    // The rise is a quarter of the window's height less the heights of the other bars. In a window
    // 640 high with two bars of 30, it is 160 - 60 = 100; once the others fill the quarter, the
    // bar stays in the middle.
    const float rise = std::max(0.0F, window.height * 0.25F - below);
    bar->run(act::sequence({
        act::wait(delay),
        act::show(),
        act::easeOut(act::moveBy(1, {0, rise}), 3),
        act::call([this] {
            // The queue can be empty here, since a notice may be played without being queued and
            // clearMemory may run while bars are still afloat.
            if (!queue_.empty()) queue_.erase(queue_.begin());
        }),
        act::detach(),
    }));
}

}  // namespace nimbo
