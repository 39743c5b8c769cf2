// Casts between the classes and interfaces of an object that answer from a table by its dynamic type, so that a look-up
// by type costs a probe instead of a walk over the names of its bases.
#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

namespace detail {

/// Where a class lies within an object of one dynamic type, from the pointer that was cast; or that it is none.
using CastOffsets = std::unordered_map<const std::type_info*, std::ptrdiff_t>;
inline constexpr std::ptrdiff_t NotOne = std::numeric_limits<std::ptrdiff_t>::min();

} // namespace detail

/// What `dynamic_cast<To*>(from)` gives. Within one dynamic type, the part that is a `To` always lies at the same
/// distance from the part that is a `From`, so that distance is asked of the language once for each type, and kept.
template <class To, class From>
To* FastCast(From* from) {
    using Target = std::remove_cv_t<To>;
    using Source = std::remove_cv_t<From>;
    if constexpr (std::is_base_of_v<Target, Source>) {
        return from;
    } else {
        if (!from)
            return nullptr;
        // Types never change while the program runs, so the table outlives every application. It is the thread's own,
        // since a worker may cast too.
        thread_local detail::CastOffsets offsets;
        const auto [entry, isNew] = offsets.try_emplace(&typeid(*from), detail::NotOne);
        if (isNew) {
            if (To* cast = dynamic_cast<To*>(from))
                entry->second =
                    reinterpret_cast<const volatile char*>(cast) - reinterpret_cast<const volatile char*>(from);
        }
        if (entry->second == detail::NotOne)
            return nullptr;
        using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
        return reinterpret_cast<To*>(reinterpret_cast<Byte*>(from) + entry->second);
    }
}

} // namespace engine
