#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <utility>

namespace engine {

/// A small map that keeps insertion order; replacing a value keeps its place. Keys need only `==`, lookup is linear,
/// and inserting disturbs no reference or iterator.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    /// The key's value, or null.
    const V* Find(const K& key) const {
        for (const auto& entry : _entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    bool contains(const K& key) const { return Find(key) != nullptr; }

    /// Inserts a default value for a new key.
    V& operator[](const K& key) {
        if (V* value = Find(key))
            return *value;
        return _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>()).second;
    }
    const V& at(const K& key) const {
        if (const V* value = Find(key))
            return *value;
        throw std::out_of_range("the map has no such key");
    }
    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }

    /// Returns whether the key was there.
    bool erase(const K& key) {
        return _entries.remove_if([&](const value_type& entry) { return entry.first == key; }) > 0;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::list<value_type> _entries;
};

} // namespace engine
