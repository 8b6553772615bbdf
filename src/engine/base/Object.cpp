#include "engine/base/Object.h"

#include <memory>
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
    lifeSign_.end();
    if (awaitsSweep_) std::erase(candidates, this);
}

void Object::sweep() {
    while (!candidates.empty()) {
        Object* object = candidates.back();
        candidates.pop_back();
        object->awaitsSweep_ = false;
        if (object->owners_ > 0) continue;
        // Weak pointers go null first, so that nothing a destructor calls can reach a half-ended object.
        object->lifeSign_.end();
        const std::unique_ptr<Object> ending(object);
    }
}

void Object::dropOwner() {
    if (--owners_ > 0 || awaitsSweep_) return;
    awaitsSweep_ = true;
    candidates.push_back(this);
}

LifeSign::Hold Object::lifeSign() const {
    if (!lifeSign_.made()) lifeSign_ = LifeSign::Hold::make();
    return lifeSign_;
}

}  // namespace nimbo
