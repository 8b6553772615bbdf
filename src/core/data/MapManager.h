#pragma once

#include <map>
#include <utility>

namespace nimbo {

/// Records by id, walked in id order. A pointer to a record is good until that id is deleted.
template <class Key, class Record>
class MapManager {
public:
    /// Replaces a record of the same id.
    Record& AddToMap(Key key, Record record) { return records_.insert_or_assign(key, std::move(record)).first->second; }
    void DelFromMap(Key key) { records_.erase(key); }
    void DelAll() { records_.clear(); }

    /// Null when there is none.
    Record* GetFromMap(Key key) { return const_cast<Record*>(std::as_const(*this).GetFromMap(key)); }
    const Record* GetFromMap(Key key) const {
        const auto found = records_.find(key);
        return found == records_.end() ? nullptr : &found->second;
    }

    size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    std::map<Key, Record> records_;
};

}  // namespace nimbo
