#pragma once

#include <cstdint>
#include <functional>

#include "core/net/GameNetEngine.h"
#include "world/registry/WorldWindow.h"

namespace nimbo {

/// The base of every feature window and of the dialogs that open inside one. A subclass names its replies and world
/// events in its constructor, where they are tied to its time on stage, and builds its nodes in `gameInit`.
class Window : public WorldWindow {
public:
    /// A window that opens takes the keyboard from any field outside it, as that field now lies beneath it: typing
    /// goes only to a field of the window on top, once it is tapped.
    Window();

    /// Takes the window out of the container, or a dialog out of whatever holds it.
    virtual void close();

    bool touchBegan(const Touch&) override { return shown(); }
    void touchEnded(const Touch&) override;

    /// The z at which most windows put a node over themselves.
    static constexpr int coverZ = 2;
    /// Puts a node over the window, a dialog or a choice over its content, in place of the one put over it before:
    /// one at a time, whatever put it there. Returns the node.
    template <class T>
    T* putOver(T* node, int z = coverZ) {
        cover(node, z);
        return node;
    }
    /// What was put over the window last while it is still there; null for none.
    Node* over() const;
    template <class T>
    T* overAs() const {
        return dynamic_cast<T*>(over());
    }
    /// Takes it away.
    void closeOver();

protected:
    enum class StrayTap { ignored, closes };

    /// Swallows every touch that the window's own controls, at this priority or a lower one, leave. A window at the
    /// container's priority needs this only to shield another window that is open beneath it.
    void makeModal(int touchPriority, StrayTap strayTap = StrayTap::ignored);
    /// Claims every touch that its own controls leave, and hides none from the handlers after it: what a window
    /// beside it, the HUD or the map hold still answers.
    void claimTouches(int touchPriority);

    /// Handles that reply while on stage. The wait overlay for the same id goes first, so the handler need not think
    /// of it and is free to put it up again. A window opened over another that hears the same reply claims it
    /// `overEarlier` where it asked for that reply itself.
    template <class Self>
    void onReply(int16_t messageId, void (Self::*handler)(BuffPacket&), ReplyClaim claim = ReplyClaim::ifFree) {
        onReply(
            messageId, [this, handler](BuffPacket& packet) { (static_cast<Self*>(this)->*handler)(packet); }, claim);
    }
    void onReply(int16_t messageId, std::function<void(BuffPacket&)> handler, ReplyClaim claim = ReplyClaim::ifFree);
    /// For a reply that only has to come, whose payload is not read: `onReply(msg::petFusion, &FusionTab::fused)`, or
    /// `onReply(msg::chestOpen, [] {})` where taking the overlay down is all there is to do.
    void onReply(int16_t messageId, std::function<void()> action, ReplyClaim claim = ReplyClaim::ifFree);
    template <class Self>
    void onReply(int16_t messageId, void (Self::*action)(), ReplyClaim claim = ReplyClaim::ifFree) {
        onReply(messageId, std::function<void()>([this, action] { (static_cast<Self*>(this)->*action)(); }), claim);
    }
    /// Hands on the reply's record only when the payload held all of it:
    /// `onReply(msg::bagView, &GameKnapsack::onGetKnapsackCallBack)` with a handler that takes `const BagView&`, or
    /// `onReply<BagView>(...)` where the handler is overloaded. One cut short changes nothing, and is logged; the
    /// overlay goes all the same. `cut`, where given, runs instead of `apply` on one cut short, for a window that has
    /// to let go of what it was waiting for.
    template <class Record, class Self>
    void onReply(int16_t messageId, void (Self::*apply)(const Record&), void (Self::*cut)() = nullptr,
                 ReplyClaim claim = ReplyClaim::ifFree) {
        auto* self = static_cast<Self*>(this);
        onReply(messageId, memberReply(self, apply, cutReply(self, cut)), claim);
    }
    /// The same, claimed over an earlier listener.
    template <class Record, class Self>
    void onReply(int16_t messageId, void (Self::*apply)(const Record&), ReplyClaim claim) {
        onReply<Record, Self>(messageId, apply, nullptr, claim);
    }
    /// The same with a reader other than the record's own: `onReply(msg::quickBuy, &sGoods::readQuickBuy, ...)`.
    template <class Record, class Self>
    void onReply(int16_t messageId, Record (*read)(BuffPacket&), void (Self::*apply)(const Record&),
                 void (Self::*cut)() = nullptr) {
        auto* self = static_cast<Self*>(this);
        onReply(messageId, memberReply(self, apply, cutReply(self, cut), read));
    }

    /// Greys out the whole screen behind the window, wherever the window is placed.
    void addVeil(Rgba shade = {128, 128, 128, 128});

private:
    void cover(Node* node, int z);

    StrayTap strayTap_ = StrayTap::ignored;
    Weak<Node> over_;
};

/// `Window::onReply` for any node, such as one tab of a window.
void awaitReply(Node& node, int16_t messageId, std::function<void(BuffPacket&)> handler,
                ReplyClaim claim = ReplyClaim::ifFree);
/// `awaitReply<BuffList>(tab, msg::buffList, [this](const BuffList& list) { ... })`: the record only when whole, and
/// on one cut short `cut`, where given.
template <class Record>
void awaitReply(Node& node, int16_t messageId, std::function<void(const Record&)> apply,
                std::function<void()> cut = {}) {
    awaitReply(node, messageId, wholeReply<Record>(std::move(apply), std::move(cut)));
}

}  // namespace nimbo
