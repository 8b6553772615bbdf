#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace sandbox {

/// One value of each type that is asked for, so that a feature keeps its state without editing a shared record.
class States {
public:
    /// Made on first use.
    template <class T>
    T& state() {
        auto& slot = states_[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace sandbox
