// Helpers on lists. Indexes are signed, and random draws come from the application's stream.
#pragma once

#include <ranges>

#include "engine/core/random.h"
#include "engine/core/text_format.h"
#include "framework/framework.h"

namespace framework {

/// An element that knows its place in a list whose order does not matter, and so can leave it in constant time.
class IUnorderedListElement {
public:
    int ListIndex() const { return _listIndex; }
    void SetListIndex(int index) { _listIndex = index; }

private:
    int _listIndex = 0;
};

namespace ListUtills {

template <class List>
using ElementOf = std::ranges::range_value_t<List>;

int Count(const auto& list) {
    return static_cast<int>(std::size(list));
}

/// -1 for an empty list, unless the index is negative.
int ClampIndex(const auto& list, int index) {
    return Clamp(index, 0, Count(list) - 1);
}

/// Wraps once: anything past the end gives 0, anything negative the last index.
int ClampIndexCircle(const auto& list, int index) {
    return index >= Count(list) ? 0 : index < 0 ? Count(list) - 1 : index;
}

bool IsIndexCorrect(const auto& list, int index) {
    return index >= 0 && index < Count(list);
}

int ClampIndexByRemainder(const auto& list, int index) {
    return std::empty(list) ? std::abs(index) : std::abs(index % Count(list));
}

/// Throws for an empty list.
decltype(auto) GetElementSafeByIndex(auto& list, int index, bool takeNearest = true) {
    return list.at(takeNearest ? ClampIndex(list, index) : ClampIndexCircle(list, index));
}

template <class T>
std::vector<T> GetFirstNElements(const std::vector<T>& list, int count) {
    return {list.begin(), list.begin() + Clamp(count, 0, Count(list))};
}

/// 0 for an empty list.
int GetRandomIndex(const auto& list) {
    return Random::Range(0, Count(list));
}

/// The zero value for an empty list.
template <class List>
ElementOf<List> GetRandomElement(const List& list) {
    return std::empty(list) ? ElementOf<List>() : *std::next(std::begin(list), GetRandomIndex(list));
}

/// Also gives the index drawn. Throws for an empty list.
template <class T>
std::pair<T, int> GetRandomElementAndIndex(const std::vector<T>& list) {
    int index = GetRandomIndex(list);
    return {list.at(index), index};
}

template <class T>
T GetRandomElement(std::vector<T> list, const std::vector<T>& excludedElements) {
    std::erase_if(list, [&](const T& element) { return std::ranges::count(excludedElements, element) > 0; });
    return GetRandomElement(list);
}

template <class T>
T GetRandomElement(const std::vector<T>& list, const std::type_identity_t<T>& excludedElement) {
    return GetRandomElement(list, std::vector<T>{excludedElement});
}

/// Appends `count` picks from different places, in draw order. Throws when the list is shorter.
template <class T>
void GetRandomElements(std::vector<T> list, std::vector<T>& toList, int count) {
    for (int i = 0; i < count; ++i) {
        auto [element, index] = GetRandomElementAndIndex(list);
        toList.push_back(std::move(element));
        list.erase(list.begin() + index);
    }
}

template <class T>
std::vector<T> GetRandomElements(const std::vector<T>& list, int count) {
    std::vector<T> picks;
    GetRandomElements(list, picks, count);
    return picks;
}

/// Throws for an empty list.
decltype(auto) LastItem(auto& list) {
    return list.at(list.size() - 1);
}

template <class T>
T LastItemOrDefault(const std::vector<T>& list, std::type_identity_t<T> defaultValue) {
    return list.empty() ? defaultValue : list.back();
}

template <class T>
void Add(std::vector<T>& target, const std::vector<T>& list) {
    target.insert(target.end(), list.begin(), list.end());
}

/// Swaps the two places.
template <class T>
void SetElementToIndex(std::vector<T>& list, int oldIndex, int newIndex) {
    std::swap(list.at(oldIndex), list.at(newIndex));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = Count(list); count > 1; --count)
        SetElementToIndex(list, Random::Range(0, count), count - 1);
}

std::string ToJoinedString(const auto& list, auto selector, std::string_view separator = ",") {
    std::string joined;
    for (std::string_view before; const auto& element : list)
        joined.append(std::exchange(before, separator)).append(ToText(std::invoke(selector, element)));
    return joined;
}

/// NaN for an empty list.
inline Vector3 Average(const std::vector<Vector3>& list) {
    Vector3 sum;
    for (const Vector3& vector : list)
        sum += vector;
    return sum / static_cast<float>(list.size());
}

template <class Pointer>
concept UnorderedElement = requires(Pointer element) { element->ListIndex(); };

template <UnorderedElement T>
void SetNewIndex(T element, std::vector<T>& list, int newIndex) {
    element->SetListIndex(newIndex);
    list.at(newIndex) = std::move(element);
}

/// Trades places with the element that is at `newIndex`.
template <UnorderedElement T>
void SetElementToIndex(std::vector<T>& list, T element, int newIndex) {
    SetNewIndex(list.at(newIndex), list, element->ListIndex());
    SetNewIndex(element, list, newIndex);
}

template <UnorderedElement T>
void AddUnorderedElement(std::vector<T>& list, T element) {
    element->SetListIndex(Count(list));
    list.push_back(std::move(element));
}

/// The last element takes its place.
template <UnorderedElement T>
void RemoveUnorderedElement(std::vector<T>& list, T element) {
    SetElementToIndex(list, element, Count(list) - 1);
    list.pop_back();
}

/// Keeps the order of the others.
template <UnorderedElement T>
void RemoveUnorderedElementDefault(std::vector<T>& list, T element) {
    auto found = std::ranges::find(list, element);
    if (found != list.end())
        for (auto later = list.erase(found); later != list.end(); ++later)
            (*later)->SetListIndex((*later)->ListIndex() - 1);
}

} // namespace ListUtills

} // namespace framework
