// Value lists: several sources each state a value under their own key, and the list reports one combined result.
#pragma once

#include "framework/utils/list_utills.h"
#include "framework/values/changeable_value.h"

namespace framework {

/// The storage and the announcing that keyed and priority lists share.
template <class Key, class T>
class KeyedValues {
public:
    /// After every add, set or removal of a key, also when the result stays the same.
    Event<> OnValueRefreshed;

    /// True only while a change is being applied.
    ChangeableValue<bool>& IsChanged() { return _isChanged; }
    /// How many keys were ever added; removing does not lower it.
    int UniqueCount() const { return _uniqueCount; }
    /// In the order in which the keys were first added.
    std::vector<T> Values() const {
        std::vector<T> values;
        for (const auto& [key, value] : _values)
            values.push_back(value);
        return values;
    }
    std::string ToString() const
        requires std::convertible_to<T, FormatArg>
    {
        return ListUtills::ToJoinedString(_values, [](const auto& entry) { return entry.second; });
    }

    void SetValue(const Key& key, T value) {
        _uniqueCount += _values.contains(key) ? 0 : 1;
        _values[key] = std::move(value);
        Announce();
    }
    void RemoveValue(const Key& key) {
        if (_values.erase(key))
            Announce();
    }

protected:
    OrderedMap<Key, T> _values;

private:
    void Announce() {
        _isChanged.SetValue(true);
        _isChanged.SetValue(false);
        OnValueRefreshed.Raise();
    }

    ChangeableValue<bool> _isChanged;
    int _uniqueCount = 0;
};

template <class T>
class ValuesList : public KeyedValues<std::string, T> {
public:
    virtual ~ValuesList() = default;

    /// Merges `value` into the key's own, unless told to replace it.
    void AddValue(const std::string& key, T value, bool shouldResetExisted = false) {
        const T* stored = this->_values.Find(key);
        this->SetValue(key, stored && !shouldResetExisted ? MergeValues(*stored, value) : value);
    }
    T GetValue(const std::string& key) const {
        const T* stored = this->_values.Find(key);
        return stored ? *stored : Default();
    }

    /// The value of a key that is not there, and where merging starts.
    virtual T Default() const = 0;

protected:
    virtual T MergeValues(T a, T b) const = 0;

    T Merged() const {
        T result = Default();
        for (const auto& [key, value] : this->_values)
            result = MergeValues(result, value);
        return result;
    }
};

class BoolValuesList : public ValuesList<bool> {
public:
    bool Result() const { return Merged(); }
};

/// Any false vetoes; true when empty.
class AndBoolValuesList : public BoolValuesList {
public:
    bool Default() const override { return true; }

private:
    bool MergeValues(bool a, bool b) const override { return a && b; }
};

/// Any true wins; false when empty.
class OrBoolValuesList : public BoolValuesList {
public:
    bool Default() const override { return false; }

private:
    bool MergeValues(bool a, bool b) const override { return a || b; }
};

template <class T>
class NumbersValuesList : public ValuesList<T> {
public:
    NumbersValuesList() = default;
    explicit NumbersValuesList(const std::vector<std::pair<std::string, T>>& startValues) {
        for (const auto& [key, value] : startValues)
            this->SetValue(key, value);
    }

    T Default() const override { return T(0); }
    T Sum() const { return this->Merged(); }
    /// An empty list gives 0, not 1.
    T Multiplication() const {
        Wrapping product(this->_values.empty() ? 0 : 1);
        for (const auto& [key, value] : this->_values)
            product *= Wrapping(value);
        return T(product);
    }

private:
    /// Whole numbers wrap round instead of overflowing.
    using Wrapping = std::conditional_t<std::same_as<T, int>, unsigned, T>;

    T MergeValues(T a, T b) const override { return T(Wrapping(a) + Wrapping(b)); }
};

using IntValuesList = NumbersValuesList<int>;
using FloatValuesList = NumbersValuesList<float>;
using DoubleValuesList = NumbersValuesList<double>;
using Vector3ValuesList = NumbersValuesList<Vector3>;

/// Values keyed by an order; the highest order wins.
template <class T>
class PriorityValuesList : public KeyedValues<int, T> {
public:
    struct PriorityInfo {
        int Order;
        /// The value's place in Values().
        int ValueIndex;
    };

    T GetValue(int order) const {
        const T* stored = this->_values.Find(order);
        return stored ? *stored : T{};
    }
    T MustPriorityValue() const { return ListUtills::LastItemOrDefault(ResultPriorityValue(), T{}); }

    /// The values of the `count` highest orders, highest first.
    std::vector<T> ResultPriorityValue(int count = 1) const {
        std::map<int, T, std::greater<>> byOrder(this->_values.begin(), this->_values.end());
        std::vector<T> values;
        for (const auto& [order, value] : byOrder)
            if (std::ssize(values) < count)
                values.push_back(value);
        return values;
    }

    std::optional<PriorityInfo> TryGetValue(int order) const {
        int index = 0;
        for (const auto& [key, value] : this->_values) {
            if (key == order)
                return PriorityInfo{order, index};
            ++index;
        }
        return std::nullopt;
    }
};

} // namespace framework
