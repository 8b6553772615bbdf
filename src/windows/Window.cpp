/*
 * Carries what windows share: closing, the one node laid over the content, claims on touches, and
 * replies. The `onReply` forms here all end in `awaitReply`, which wraps the handler so that the
 * wait overlay for that message goes before it runs. `makeModal` also stores what `touchEnded`
 * later does with a stray tap.
 */
#include "windows/Window.h"

#include "core/net/GameNetEngine.h"
#include "engine/scene/Stage.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkTextFieldExt.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {

Window::Window() {
    whileOnStage([this] {
        takeKeyboardFromBeneath(*this);
        return Subscription();
    });
}

void Window::close() {
    if (parent() == windowContainer()) {
        closeWindow(*this);
    } else {
        detach();
    }
}

void Window::touchEnded(const Touch&) {
    if (strayTap_ == StrayTap::closes) close();
}

Node* Window::over() const {
    Node* shown = over_.get();
    // The weak handle can outlive the node's stay here: one moved to another parent no longer
    // counts, so `closeOver` removes only a child of this window.
    return shown && shown->parent() == this ? shown : nullptr;
}

void Window::cover(Node* node, int z) {
    // Must come before `over_` is overwritten, or the earlier node would stay on the window with
    // nothing pointing to it.
    closeOver();
    over_ = add(node, {.z = z});
}

void Window::closeOver() {
    if (Node* shown = over()) remove(shown);
}

void Window::makeModal(int touchPriority, StrayTap strayTap) {
    strayTap_ = strayTap;
    listenForTouches({.priority = touchPriority});
}

void Window::claimTouches(int touchPriority) {
    listenForTouches({.priority = touchPriority, .swallows = false});
}

void Window::onReply(int16_t messageId, std::function<void(BuffPacket&)> handler, ReplyClaim claim) {
    awaitReply(*this, messageId, std::move(handler), claim);
}

void Window::onReply(int16_t messageId, std::function<void()> action, ReplyClaim claim) {
    onReply(
        messageId, [action = std::move(action)](BuffPacket&) { action(); }, claim);
}

void Window::addVeil(Rgba shade) {
    // On a 480 x 320 screen the layer is 1440 x 960 from (-480, -320), so an unscaled window may
    // lie up to one screen off in any direction.
    const Size screen = windowSize();
    add(make<ColorLayer>(shade, screen * 3), {.at = {-screen.width, -screen.height}, .z = -1});
}

void awaitReply(Node& node, int16_t messageId, std::function<void(BuffPacket&)> handler, ReplyClaim claim) {
    listenForReply(
        node, messageId,
        [messageId, handler = std::move(handler)](BuffPacket& packet) {
            GameGc::disappear(messageId);
            handler(packet);
        },
        claim);
}

}  // namespace nimbo
