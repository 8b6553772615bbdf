/*
 * Keeps handlers in asking order and, for each finger that is down, the entries that claimed it. A
 * new touch is offered along the list until a swallowing handler claims it; moves and the ending
 * go to the claimants alone. Multi-touch watchers are told last, once for the whole batch, of the
 * fingers that nobody swallowed. Entries are shared and emptied rather than erased, and the loops
 * that call handlers go over copies, so a handler may add, remove or cancel from inside a call.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

namespace nimbo {
namespace {

template <class Handler>
struct Entry {
    Handler* handler;  ///< Null once removed.
    TouchRule rule;
};

template <class Handler>
using Entries = std::vector<std::shared_ptr<Entry<Handler>>>;

/// Keeps the list in asking order. The subscription touches only its entry, so it may outlive the list.
template <class Handler>
Subscription enrol(Entries<Handler>& entries, Handler& handler, TouchRule rule) {
    // Entries emptied by their subscriptions are swept out only here, at the next registration.
    std::erase_if(entries, [](const auto& entry) { return !entry->handler; });
    const auto priorityOf = [](const auto& entry) { return entry->rule.priority; };
    const auto entry = std::make_shared<Entry<Handler>>(Entry<Handler>{&handler, rule});
    // The first place of its priority, so a newcomer comes before its equals. With A (ahead) and B
    // at priority 0, a plain C steps past A and gives A, C, B; an ahead D then gives D, A, C, B.
    auto at = std::ranges::lower_bound(entries, rule.priority, {}, priorityOf);
    if (!rule.ahead) {
        at = std::find_if(at, entries.end(), [&rule](const auto& other) {
            return other->rule.priority != rule.priority || !other->rule.ahead;
        });
    }
    entries.insert(at, entry);
    return Subscription([entry] { entry->handler = nullptr; });
}

template <class T>
bool holds(const std::vector<T>& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

/// The handlers in asking order: each group's members of one priority trade places among themselves by rank, and
/// everyone else stays where the registration put them.
Entries<TouchHandler> inAskingOrder(const Entries<TouchHandler>& handlers) {
    Entries<TouchHandler> ordered;
    std::map<std::pair<int, const void*>, std::vector<std::pair<size_t, int>>> groups;  // slot and rank
    for (const auto& entry : handlers) {
        if (!entry->handler) continue;
        // Asked afresh for each touch that begins, so a changed drawing order counts from the next
        // touch.
        const TouchRank rank = entry->handler->touchRank();
        if (rank.group) groups[{entry->rule.priority, rank.group}].emplace_back(ordered.size(), rank.rank);
        ordered.push_back(entry);
    }
    // Members only swap the slots they already hold. With ranks 1 and 5 in slots 0 and 2, the
    // second moves to slot 0 and the first to slot 2, while slot 1 is left alone. The sort is
    // stable, so equal ranks keep the order of registration.
    for (auto& [key, members] : groups) {
        if (members.size() < 2) continue;
        Entries<TouchHandler> moved;
        for (const auto& [slot, rank] : members) moved.push_back(ordered[slot]);
        std::vector<size_t> byRank(members.size());
        std::iota(byRank.begin(), byRank.end(), size_t{0});
        std::ranges::stable_sort(byRank, std::greater<>(), [&](size_t member) { return members[member].second; });
        for (size_t at = 0; at < members.size(); ++at) ordered[members[at].first] = moved[byRank[at]];
    }
    return ordered;
}

/// A finger that is down, and who follows it.
struct Finger {
    Touch touch;
    Entries<TouchHandler> claimants;
    // Stays empty when a handler swallows the touch, which is what hides the finger from them.
    Entries<MultiTouchHandler> watchers;
    // Set by `cancel` and read by `begin` after each handler, as the cancelling may happen while
    // the touch is still being offered.
    bool cancelled = false;
    // Whom that cancel spares; only compared, never called through.
    const TouchHandler* keeper = nullptr;
};

using FingerPtr = std::shared_ptr<Finger>;

/// Each claimant is struck off before it is called, so it hears of exactly one ending, whatever the others do.
void release(Finger& finger, void (TouchHandler::*ending)(const Touch&), const TouchHandler* keeper = nullptr) {
    for (const auto& entry : Entries<TouchHandler>(finger.claimants)) {
        if (!entry->handler || entry->handler == keeper) continue;
        if (std::erase(finger.claimants, entry) > 0) (entry->handler->*ending)(finger.touch);
    }
}

}  // namespace

struct TouchDispatcher::State {
    Entries<TouchHandler> handlers;
    Entries<MultiTouchHandler> watchers;
    std::map<int, FingerPtr> fingers;

    FingerPtr find(int id) const {
        const auto found = fingers.find(id);
        return found == fingers.end() ? nullptr : found->second;
    }

    void begin(Finger& finger) const {
        // Copied before any handler runs, so that a watcher added by one of them does not see this
        // touch.
        const auto watchersBefore = watchers;
        for (const auto& entry : inAskingOrder(handlers)) {
            const bool claimed = entry->handler && entry->handler->touchBegan(finger.touch);
            if (claimed) finger.claimants.push_back(entry);
            // The handler just asked cancelled the finger before its own claim was listed, so the
            // release in `cancel` missed it. This one reaches it, unless it is the keeper.
            if (finger.cancelled) return release(finger, &TouchHandler::touchCancelled, finger.keeper);
            if (claimed && entry->rule.swallows) return;
        }
        finger.watchers = watchersBefore;
    }

    static void move(Finger& finger) {
        for (const auto& entry : Entries<TouchHandler>(finger.claimants)) {
            // An earlier claimant's move may have cancelled the finger or removed this handler.
            if (entry->handler && holds(finger.claimants, entry)) entry->handler->touchMoved(finger.touch);
        }
    }

    void tellWatchers(TouchPhase phase, std::span<const FingerPtr> changed) const {
        const bool last = phase == TouchPhase::ended || phase == TouchPhase::cancelled;
        for (const auto& entry : Entries<MultiTouchHandler>(watchers)) {
            std::vector<Touch> touches;
            for (const auto& finger : changed) {
                if (!holds(finger->watchers, entry)) continue;
                touches.push_back(finger->touch);
                // Struck off before the call, so a finger cancelled from within `touchEnded` is
                // not reported to the watcher again as ended.
                if (last) std::erase(finger->watchers, entry);
            }
            if (entry->handler && !touches.empty()) entry->handler->touchesChanged(phase, touches);
        }
    }
};

TouchDispatcher::TouchDispatcher() : state_(std::make_shared<State>()) {}

TouchDispatcher::~TouchDispatcher() = default;

Subscription TouchDispatcher::add(TouchHandler& handler, TouchRule rule) {
    return enrol(state_->handlers, handler, rule);
}

Subscription TouchDispatcher::add(MultiTouchHandler& handler, int priority) {
    return enrol(state_->watchers, handler, {.priority = priority});
}

void TouchDispatcher::dispatch(TouchPhase phase, std::span<const Contact> contacts) {
    std::vector<FingerPtr> changed;
    for (const auto& [id, location] : contacts) {
        if (phase == TouchPhase::began) {
            cancel(id);  // The host lost the end of the touch before.
            state_->fingers[id] = std::make_shared<Finger>(Finger{.touch = {id, location, location, location}});
        }
        const auto finger = state_->find(id);
        if (!finger) continue;
        // `previous` takes the old location, so `delta` spans just this step; at the beginning
        // both are the same and it is zero.
        finger->touch.previous = std::exchange(finger->touch.location, location);
        changed.push_back(finger);

        switch (phase) {
            case TouchPhase::began: state_->begin(*finger); break;
            case TouchPhase::moved: State::move(*finger); break;
            case TouchPhase::ended: release(*finger, &TouchHandler::touchEnded); break;
            case TouchPhase::cancelled: release(*finger, &TouchHandler::touchCancelled); break;
        }
        if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) state_->fingers.erase(id);
    }
    // Fingers already erased from the map are still held by `changed`, so their ending can be told
    // here.
    state_->tellWatchers(phase, changed);
}

// The finger stays in the map until the host reports its end. A keeper that claimed it goes on
// getting its moves and its ending; the watchers are told of a cancellation even then.
void TouchDispatcher::cancel(int finger, const TouchHandler* keeper) {
    const auto down = state_->find(finger);
    if (!down) return;
    down->cancelled = true;
    down->keeper = keeper;
    release(*down, &TouchHandler::touchCancelled, keeper);
    state_->tellWatchers(TouchPhase::cancelled, {&down, 1});
}

void TouchDispatcher::cancelAll() {
    // A copy, since the handlers called on the way may change the map.
    for (const auto& [id, finger] : std::map(state_->fingers)) cancel(id);
}

std::vector<const TouchHandler*> TouchDispatcher::claimants(int finger) const {
    std::vector<const TouchHandler*> found;
    if (const auto down = state_->find(finger)) {
        for (const auto& entry : down->claimants) {
            if (entry->handler) found.push_back(entry->handler);
        }
    }
    return found;
}

size_t TouchDispatcher::handlerCount() const {
    const auto live = [](const auto& entry) { return entry->handler != nullptr; };
    return std::ranges::count_if(state_->handlers, live) + std::ranges::count_if(state_->watchers, live);
}

}  // namespace nimbo
