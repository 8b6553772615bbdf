#include "engine/base/Object.h"

#include <vector>

namespace nimbo {
namespace {

/// Everything that has been without an owner since the last sweep.
std::vector<Object*> candidates;

}  // namespace

Object::Object() : awaitsSweep_(true) {
    candidates.push_back(this);
}

Object::~Object() {
    if (alive_) *alive_ = false;
    if (awaitsSweep_) std::erase(candidates, this);
}

void Object::sweep() {
    while (!candidates.empty()) {
        Object* object = candidates.back();
        candidates.pop_back();
        object->awaitsSweep_ = false;
        if (object->owners_ > 0) continue;
        // Weak pointers go null first, so that nothing a destructor calls can reach a half-ended object.
        if (object->alive_) *object->alive_ = false;
        const std::unique_ptr<Object> ending(object);
    }
}

void Object::dropOwner() {
    if (--owners_ > 0 || awaitsSweep_) return;
    awaitsSweep_ = true;
    candidates.push_back(this);
}

std::shared_ptr<const bool> Object::lifeSign() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

}  // namespace nimbo
