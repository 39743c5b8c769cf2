#pragma once

#include "framework/framework.h"

namespace framework {

/// A map, in insertion order, whose read of a missing key inserts it.
template <class K, class V>
class SafeDictionary : public OrderedMap<K, V> {
public:
    using OrderedMap<K, V>::OrderedMap;

    V& GetValueSave(const K& key, V defaultValue = {}) {
        V* stored = this->Find(key);
        return stored ? *stored : (*this)[key] = std::move(defaultValue);
    }
};

} // namespace framework
