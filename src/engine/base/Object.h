#pragma once

#include <utility>

#include "engine/base/CountedHold.h"

namespace nimbo {

/// Whether an object still lives. It is made when the first `Weak` watches the object, and shared by the object and
/// its watchers through counted holds; the last hold frees it, so that a watcher may outlive the object.
class LifeSign {
public:
    /// A counted hold on a sign, or on none.
    class Hold {
    public:
        Hold() = default;
        /// False for none.
        bool alive() const { return sign_ && sign_->alive_; }

    private:
        friend class Object;
        /// The object's own hold on a new sign.
        static Hold make() { return Hold(new LifeSign); }
        explicit Hold(LifeSign* sign) : sign_(sign) {}
        bool made() const { return sign_.get(); }
        void end() {
            if (sign_) sign_->alive_ = false;
        }

        CountedHold<LifeSign> sign_;
    };

private:
    friend class CountedHold<LifeSign>;
    LifeSign() = default;
    static void released(LifeSign& sign) { delete &sign; }

    int holds_ = 0;
    bool alive_ = true;
};

/// Something with counted owners, on the main thread only. It ends at the end of the frame in which it lost its last
/// owner, so code that removes its own node may go on running, and a new node that nobody adopts does not leak.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Ends everything that has no owner. The engine calls it between frames.
    static void sweep();

protected:
    Object();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void addOwner() { ++owners_; }
    void dropOwner();
    /// Reads false once the object has ended.
    LifeSign::Hold lifeSign() const;

    int owners_ = 0;
    bool awaitsSweep_ = false;
    /// Only an object that is watched has one.
    mutable LifeSign::Hold lifeSign_;
};

/// The only way to create an object. The pointer is good until the end of the frame, and for as long as something
/// (a parent, a `Ref`) owns the object.
template <class T, class... Args>
T* make(Args&&... arguments) {
    return new T(std::forward<Args>(arguments)...);
}

/// An owning pointer, for a node that is kept while it has no parent.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->addOwner();
    }
    Ref(const Ref& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->dropOwner();
    }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    Object* object_ = nullptr;
};

/// A pointer that turns null when its object ends. A removed node ends with the frame, not at once.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object)
        : object_(object), alive_(object ? static_cast<const Object*>(object)->lifeSign() : LifeSign::Hold()) {}

    T* get() const { return alive_.alive() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    LifeSign::Hold alive_;
};

}  // namespace nimbo
