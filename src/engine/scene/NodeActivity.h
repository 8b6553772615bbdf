#pragma once

#include "engine/scene/Node.h"
#include "engine/time/ActionPlayer.h"

namespace nimbo {

struct Node::Activity {
    explicit Activity(Node& owner) : node(owner), actions(owner) {}
    ~Activity();

    void resume();
    void suspend();
    void registerTouches();
    void subscribe(const std::function<Subscription()>& subscriber);

    Node& node;
    ActionPlayer actions;
    bool usesTimers = false;

    TouchRule touchRule;
    bool wantsTouches = false;
    Subscription touches;

    std::vector<std::function<Subscription()>> subscribers;
    std::vector<Subscription> subscriptions;
};

}  // namespace nimbo
