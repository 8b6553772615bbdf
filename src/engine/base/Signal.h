#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace nimbo {

/// Undoes a registration when it ends.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> undo) : undo_(std::move(undo)) {}
    Subscription(Subscription&& other) noexcept : undo_(std::exchange(other.undo_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            undo_ = std::exchange(other.undo_, nullptr);
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        if (const auto undo = std::exchange(undo_, nullptr)) undo();
    }
    explicit operator bool() const { return undo_ != nullptr; }

private:
    std::function<void()> undo_;
};

/// A typed event. Listeners are called oldest first; one that leaves during an emit is not called, one that joins
/// waits for the next. Either side may end first.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription connect(Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return slot.expired(); });
        auto slot = std::make_shared<Slot>(Slot{std::move(listener)});
        slots_.push_back(slot);
        return Subscription([slot] { slot->connected = false; });
    }

    void emit(Args... arguments) const {
        const auto slots = slots_;
        for (const auto& weak : slots) {
            if (const auto slot = weak.lock(); slot && slot->connected) slot->listener(arguments...);
        }
    }

    bool hasListeners() const {
        for (const auto& weak : slots_) {
            if (const auto slot = weak.lock(); slot && slot->connected) return true;
        }
        return false;
    }

private:
    struct Slot {
        Listener listener;
        bool connected = true;
    };

    std::vector<std::weak_ptr<Slot>> slots_;
};

}  // namespace nimbo
