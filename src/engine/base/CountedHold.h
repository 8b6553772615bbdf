#pragma once

#include <utility>

namespace nimbo {

/// A counted hold on something of the main thread, which counts its holds in a member `holds_` and lets this class
/// see it, and which `T::released` is told of when its last hold has gone. Null holds nothing.
template <class T>
class CountedHold {
public:
    CountedHold() = default;
    explicit CountedHold(T* held) : held_(held) {
        if (held_) ++held_->holds_;
    }
    CountedHold(const CountedHold& other) : CountedHold(other.held_) {}
    CountedHold(CountedHold&& other) noexcept : held_(std::exchange(other.held_, nullptr)) {}
    CountedHold& operator=(CountedHold other) noexcept {
        std::swap(held_, other.held_);
        return *this;
    }
    ~CountedHold() {
        if (held_ && --held_->holds_ == 0) T::released(*held_);
    }

    T* get() const { return held_; }
    explicit operator bool() const { return held_; }
    T& operator*() const { return *held_; }
    T* operator->() const { return held_; }

private:
    T* held_ = nullptr;
};

}  // namespace nimbo
