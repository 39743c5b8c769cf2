// Three small containers with rules of their own.
#pragma once

#include <variant>

#include "engine/core/text_format.h"
#include "framework/framework.h"

namespace framework {

template <class T, class U>
struct Pair {
    static constexpr int Length = 2;

    T Item1{};
    U Item2{};

    std::variant<T, U> operator[](int index) const {
        if (index != 0 && index != 1)
            throw std::out_of_range("a pair has only the items 0 and 1");
        return index == 0 ? std::variant<T, U>(std::in_place_index<0>, Item1)
                          : std::variant<T, U>(std::in_place_index<1>, Item2);
    }
    std::string ToString() const { return FormatText("({0}, {1})", Item1, Item2); }
};

/// A list whose storage doubles until it reaches a big capacity, and then grows by a few at a time.
template <class T>
class CustomList {
public:
    static constexpr int DefaultCapacity = 4;

    explicit CustomList(int capacity = 0, int bigCapacity = 10000) : _bigCapacity(bigCapacity) {
        SetCapacity(capacity);
    }

    int Count() const { return _size; }
    /// The whole storage, also beyond Count.
    const std::vector<T>& Items() const { return _items; }
    int BigCapacity() const { return _bigCapacity; }
    int Capacity() const { return static_cast<int>(_items.size()); }
    /// Never drops an element.
    void SetCapacity(int capacity) {
        _items.reserve(std::max(capacity, 0));
        _items.resize(std::max(capacity, _size));
    }

    void EnsureCapacity(int min) {
        if (Capacity() >= min)
            return;
        bool growsByFew = Capacity() == 0 || Capacity() >= _bigCapacity;
        SetCapacity(std::max(min, Capacity() + (growsByFew ? DefaultCapacity : Capacity())));
    }

    T& operator[](int index) {
        if (index < 0 || index >= _size)
            throw std::out_of_range("Out of range in CustomList");
        return _items[index];
    }
    void Add(T item) {
        EnsureCapacity(_size + 1);
        _items[_size++] = std::move(item);
    }
    void Clear() { std::fill_n(_items.begin(), std::exchange(_size, 0), T{}); }

private:
    std::vector<T> _items;
    int _size = 0;
    int _bigCapacity;
};

/// A list that starts full of a placeholder, which added items take the place of.
template <class T>
class FlexList : public std::vector<T> {
public:
    FlexList(int capacity, T defaultElement)
        : std::vector<T>(std::max(capacity, 0), defaultElement), _defaultElement(defaultElement) {}

    bool IsDefaultAtIndex(int index) const { return this->at(index) == _defaultElement; }

    /// Replaces the first placeholder, or appends.
    void AddInDefault(T item) {
        if (auto free = std::ranges::find(*this, _defaultElement); free != this->end())
            *free = std::move(item);
        else
            this->push_back(std::move(item));
    }

    /// Replaces a placeholder there, or inserts before what is there.
    void AddItemAtIndex(T item, int index) {
        if (index < 0 || index >= std::ssize(*this))
            AddInDefault(std::move(item));
        else if (IsDefaultAtIndex(index))
            (*this)[index] = std::move(item);
        else
            this->insert(this->begin() + index, std::move(item));
    }

private:
    T _defaultElement;
};

} // namespace framework
