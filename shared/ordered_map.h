#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Jastrel::Shared {

/// A small map that is walked in insertion order. Look-up is linear, and adding or removing moves the values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using value_type = Entry;

    OrderedMap() = default;

    /// A key that stands twice keeps its first value.
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) TryAdd(key, value);
    }

    /// Null when the key is absent.
    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    template <class K>
    const Value* Find(const K& key) const {
        const auto entry = std::find_if(begin(), end(), [&](const Entry& e) { return e.first == key; });
        return entry == end() ? nullptr : &entry->second;
    }

    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }

    /// Throws when the key is absent.
    template <class K>
    Value& At(const K& key) {
        return const_cast<Value&>(std::as_const(*this).At(key));
    }

    template <class K>
    const Value& At(const K& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }

    template <class K>
    Value ValueOr(const K& key, Value fallback) const {
        const Value* value = Find(key);
        return value != nullptr ? *value : std::move(fallback);
    }

    /// Adds a new value at the end when the key is absent; a known key keeps its place.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries_.emplace_back(key, Value{}).second;
    }

    /// False, and no change, when the key is present.
    bool TryAdd(Key key, Value value) {
        if (Contains(key)) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }

    template <class K>
    bool Remove(const K& key) {
        return std::erase_if(entries_, [&](const Entry& e) { return e.first == key; }) > 0;
    }

    /// The same entries, in any order.
    bool operator==(const OrderedMap& other) const {
        return std::is_permutation(begin(), end(), other.begin(), other.end());
    }

    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace Jastrel::Shared
