#include "engine/scene/NodeActivity.h"

#include <algorithm>

#include "engine/Engine.h"

namespace nimbo {

Node::Activity::~Activity() {
    if (!usesTimers || !Engine::exists()) return;
    mainScheduler().stopAll(&node);
    mainScheduler().setPaused(&node, false);
}

void Node::Activity::resume() {
    actions.setPaused(false);
    if (usesTimers) mainScheduler().setPaused(&node, false);
    if (wantsTouches) registerTouches();
    subscriptions.clear();  // Still there when the node came back while its children were leaving.
    // A subscriber may add others, or end one, as it subscribes: each is looked up again before it is called.
    for (const auto& subscriber : std::vector(subscribers)) {
        if (subscriber.key == 0 ||
            std::ranges::find(subscribers, subscriber.key, &Subscriber::key) != subscribers.end())
            subscribe(subscriber);
    }
}

void Node::Activity::suspend() {
    actions.setPaused(true);
    if (usesTimers) mainScheduler().setPaused(&node, true);
    touches.cancel();
    std::exchange(subscriptions, {});
}

void Node::Activity::registerTouches() {
    if (node.onStage_) touches = touchDispatcher().add(node, touchRule);
}

void Node::Activity::subscribe(const Subscriber& subscriber) {
    if (!node.onStage_) return;
    auto subscription = subscriber.subscribe();
    if (node.onStage_) subscriptions.emplace_back(subscriber.key, std::move(subscription));
}

void Node::Activity::forget(uint64_t key) {
    std::erase_if(subscribers, [key](const Subscriber& subscriber) { return subscriber.key == key; });
    // Taken out first and cancelled after, as a cancellation may subscribe or forget again.
    std::vector<Subscription> ended;
    std::erase_if(subscriptions, [&](auto& entry) {
        if (entry.first != key) return false;
        ended.push_back(std::move(entry.second));
        return true;
    });
}

Node::Activity& Node::activity() {
    if (!activity_) {
        activity_ = std::make_unique<Activity>(*this);
        activity_->actions.setPaused(!onStage_);
    }
    return *activity_;
}

void Node::whileOnStage(std::function<Subscription()> subscribe) {
    const Activity::Subscriber added{.key = 0, .subscribe = std::move(subscribe)};
    activity().subscribers.push_back(added);
    activity_->subscribe(added);
}

Subscription Node::whileOnStageUntilCancelled(std::function<Subscription()> subscribe) {
    const Activity::Subscriber added{.key = ++activity().lastKey, .subscribe = std::move(subscribe)};
    activity_->subscribers.push_back(added);
    activity_->subscribe(added);
    return Subscription([node = Weak<Node>(this), key = added.key] {
        if (Node* alive = node.get(); alive && alive->activity_) alive->activity_->forget(key);
    });
}

size_t Node::stageListenerCount() const {
    return activity_ ? activity_->subscribers.size() : 0;
}

void Node::listenForTouches(TouchRule rule) {
    if (activity().wantsTouches && activity_->touchRule == rule) return;
    activity_->wantsTouches = true;
    activity_->touchRule = rule;
    activity_->registerTouches();
}

void Node::ignoreTouches() {
    if (!activity_) return;
    activity_->wantsTouches = false;
    activity_->touches.cancel();
}

bool Node::listensForTouches() const {
    return activity_ && activity_->wantsTouches;
}

TouchRule Node::touchRule() const {
    return activity_ ? activity_->touchRule : TouchRule{};
}

void Node::startTimer(std::string_view name, Timing timing, Tick tick) {
    if (!std::exchange(activity().usesTimers, true)) mainScheduler().setPaused(this, !onStage_);
    mainScheduler().start(this, name, timing, std::move(tick));
}

void Node::every(std::string_view name, float seconds, std::function<void()> tick) {
    startTimer(name, {.interval = seconds}, [tick = std::move(tick)](float) { tick(); });
}

void Node::after(float seconds, std::function<void()> call, std::string_view name) {
    startTimer(name, {.interval = seconds, .times = 1}, [call = std::move(call)](float) { call(); });
}

void Node::stopTimer(std::string_view name) {
    if (activity_ && activity_->usesTimers) mainScheduler().stop(this, name);
}

void Node::stopTimers() {
    if (activity_ && activity_->usesTimers) mainScheduler().stopAll(this);
}

bool Node::hasTimer(std::string_view name) const {
    return activity_ && activity_->usesTimers && mainScheduler().has(this, name);
}

void Node::run(Action action, int tag) {
    activity().actions.run(std::move(action), tag);
}

void Node::stopAction(int tag) {
    if (activity_) activity_->actions.stop(tag);
}

void Node::stopActions() {
    if (activity_) activity_->actions.stopAll();
}

bool Node::runsAction(int tag) const {
    return activity_ && activity_->actions.has(tag);
}

size_t Node::actionCount() const {
    return activity_ ? activity_->actions.count() : 0;
}

void Node::stopActivity() {
    stopTimers();
    stopActions();
    if (!children_) return;
    for (const auto& child : *children_) child->stopActivity();
}

}  // namespace nimbo
