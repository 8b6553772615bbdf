#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/wire/BuffPacket.h"
#include "windows/Window.h"

namespace nimbo {

/// What a window's `TabHost` asks of each of its tabs.
class HostedTab {
public:
    HostedTab() = default;
    virtual ~HostedTab() = default;
    HostedTab(const HostedTab&) = delete;
    HostedTab& operator=(const HostedTab&) = delete;

    /// The tab has been chosen: ask the server for what it shows.
    virtual void request() = 0;
    /// Let go of what the replies brought, as the window asks when a reply replaces what every tab shows. The nodes
    /// that a tab drew need no hook: it holds them by weak handles, which turn null once its content is emptied.
    virtual void forget() {}
};

/// The replies that one tab listens for: heard while its window is on stage, and never once the tab has gone, so that a
/// tab made anew at each choice leaves no handler behind on the freed one, nor an entry on its window.
class TabReplies {
public:
    explicit TabReplies(Node& window);
    ~TabReplies();
    TabReplies(const TabReplies&) = delete;
    TabReplies& operator=(const TabReplies&) = delete;

    /// Heard from now on while the window is on stage; the wait overlay for it goes first.
    void add(int16_t messageId, std::function<void(BuffPacket&)> handler);

private:
    struct Heard;
    std::unique_ptr<Heard> heard_;
    /// Goes first, and takes the window's entry for the replies with it.
    Subscription entry_;
};

/// One tab of a window whose tabs are classes of their own. Chosen, it asks for its data; its replies store what they
/// bring and, while it is the tab shown, draw it into the window's content. A tab listens for its replies from its
/// constructor on, while the window is on stage, and lets them go with itself.
///
/// `Host` is the window, a `TabHost` of `Id`s: `currentTab()` tells which tab is shown, and `content()` is the node
/// that the tab shown draws into.
template <class Host, class Id>
class WindowTab : public HostedTab {
public:
    WindowTab(Host& host, Id id) : host_(host), id_(id), replies_(host) {}

protected:
    Host& host() const { return host_; }
    bool shown() const { return host_.currentTab() == id_; }
    Node& content() const { return host_.content(); }

    /// Handles that reply while the window is on stage and the tab lives; the wait overlay for it goes first.
    void onReply(int16_t messageId, std::function<void(BuffPacket&)> handler) {
        replies_.add(messageId, std::move(handler));
    }
    template <class Self>
    void onReply(int16_t messageId, void (Self::*handler)(BuffPacket&)) {
        onReply(messageId, [this, handler](BuffPacket& packet) { (static_cast<Self*>(this)->*handler)(packet); });
    }
    /// For a reply that only has to come, whose payload is not read.
    void onReply(int16_t messageId, std::function<void()> action) {
        onReply(messageId, [action = std::move(action)](BuffPacket&) { action(); });
    }
    template <class Self>
    void onReply(int16_t messageId, void (Self::*action)()) {
        onReply(messageId, std::function<void()>([this, action] { (static_cast<Self*>(this)->*action)(); }));
    }
    /// Hands on the reply's record only when the payload held all of it, and on one cut short calls `cut` where
    /// given, as `Window::onReply` does.
    template <class Record, class Self>
    void onReply(int16_t messageId, void (Self::*apply)(const Record&), void (Self::*cut)() = nullptr) {
        auto* self = static_cast<Self*>(this);
        onReply(messageId, memberReply(self, apply, cutReply(self, cut)));
    }
    /// The same with a reader other than the record's own, for a record that more than one reply carries.
    template <class Record, class Self>
    void onReply(int16_t messageId, Record (*read)(BuffPacket&), void (Self::*apply)(const Record&),
                 void (Self::*cut)() = nullptr) {
        auto* self = static_cast<Self*>(this);
        onReply(messageId, memberReply(self, apply, cutReply(self, cut), read));
    }

private:
    Host& host_;
    Id id_;
    TabReplies replies_;
};

}  // namespace nimbo
