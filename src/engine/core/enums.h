// Names of enums described with BOOST_DESCRIBE_ENUM, and enums that are sets of flags.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>

namespace engine {

template <class E>
struct EnumEntry {
    std::string_view name;
    E value;
};

/// The enumerators, in the order described.
template <class E>
const std::vector<EnumEntry<E>>& EnumEntries() {
    static const auto entries = []<template <class...> class List, class... D>(List<D...>) {
        return std::vector<EnumEntry<E>>{{D::name, D::value}...};
    }(boost::describe::describe_enumerators<E>());
    return entries;
}

/// The enumerator's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.value == value)
            return std::string(entry.name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

/// An enum becomes a set of flags by the declaration `void EnableFlags(Foo);` beside it. Content may then give a list
/// of names for it.
template <class E>
concept Flags = std::is_enum_v<E> && requires(E value) { EnableFlags(value); };

template <Flags E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) | static_cast<std::underlying_type_t<E>>(b));
}

template <Flags E>
constexpr E operator&(E a, E b) {
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) & static_cast<std::underlying_type_t<E>>(b));
}

template <Flags E>
constexpr E operator~(E a) {
    return static_cast<E>(~static_cast<std::underlying_type_t<E>>(a));
}

template <Flags E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <Flags E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}

/// Whether `set` has every bit of `flags`.
template <Flags E>
constexpr bool HasFlag(E set, E flags) {
    return (set & flags) == flags;
}

template <Flags E>
constexpr bool HasAnyFlag(E set, E flags) {
    return (set & flags) != E{};
}

} // namespace engine
