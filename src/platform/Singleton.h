#pragma once

#include <memory>

namespace nimbo {

/// Ends every singleton, the newest first. The engine does so when it stops, so the next game in this process starts
/// from nothing.
void purgeSingletons();

void rememberSingleton(void (*purge)());

/// A process-wide manager, made on first use on the main thread: `class GameData : public Singleton<GameData>`.
/// State that outlives a scene belongs in one of these, never in a static variable.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (!instance_) {
            instance_ = new T();
            rememberSingleton(&purgeInstance);
        }
        return *instance_;
    }

    /// Null when there is none; for destructors, which must not bring one back to life.
    static T* existingInstance() { return instance_; }

    static void purgeInstance() {
        const std::unique_ptr<T> ending(instance_);
        instance_ = nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};

}  // namespace nimbo
