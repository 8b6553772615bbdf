#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace nimbo {

/// Records by key, usable from any thread. It hands out copies, so nothing it gives can dangle.
template <class Key, class Record>
class MutexManage {
public:
    /// A key that is taken keeps its record.
    void AddToMap(Key key, Record record) {
        const std::scoped_lock lock(mutex_);
        records_.try_emplace(key, std::move(record));
    }
    /// A key that is free stays free.
    void ChgFromMap(Key key, Record record) {
        const std::scoped_lock lock(mutex_);
        if (const auto found = records_.find(key); found != records_.end()) found->second = std::move(record);
    }
    void DelFromMap(Key key) {
        const std::scoped_lock lock(mutex_);
        records_.erase(key);
    }
    void DelAll() {
        const std::scoped_lock lock(mutex_);
        records_.clear();
    }

    std::optional<Record> GetFromMap(Key key) const {
        const std::scoped_lock lock(mutex_);
        const auto found = records_.find(key);
        return found == records_.end() ? std::nullopt : std::optional(found->second);
    }
    /// Everything, to walk: `for (const auto& [slot, item] : bag.snapshot())`.
    std::map<Key, Record> snapshot() const {
        const std::scoped_lock lock(mutex_);
        return records_;
    }
    size_t size() const {
        const std::scoped_lock lock(mutex_);
        return records_.size();
    }

private:
    mutable std::mutex mutex_;
    std::map<Key, Record> records_;
};

}  // namespace nimbo
