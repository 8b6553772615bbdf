#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/time/ActionPlayer.h"

namespace nimbo {

struct Node::Activity {
    explicit Activity(Node& owner) : node(owner), actions(owner) {}
    ~Activity();

    void resume();
    void suspend();
    void registerTouches();
    struct Subscriber {
        uint64_t key;  ///< 0 for one that stays as long as the node.
        std::function<Subscription()> subscribe;
    };

    void subscribe(const Subscriber& subscriber);
    /// The subscriber of that key goes, and what it subscribed is cancelled.
    void forget(uint64_t key);

    Node& node;
    ActionPlayer actions;
    bool usesTimers = false;

    TouchRule touchRule;
    bool wantsTouches = false;
    Subscription touches;

    std::vector<Subscriber> subscribers;
    uint64_t lastKey = 0;
    /// Each with the key of the subscriber that made it.
    std::vector<std::pair<uint64_t, Subscription>> subscriptions;
};

}  // namespace nimbo
