// Casts between the classes and interfaces of an object that answer from a table by its dynamic type, so that a look-up
// by type costs a probe instead of a walk over the names of its bases.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {

inline constexpr std::ptrdiff_t NotOne = std::numeric_limits<std::ptrdiff_t>::min();

/// Where a class lies within an object of each dynamic type met so far, from the pointer that was cast; or that it is
/// none. A fixed table, so that a first look-up in play allocates nothing; once it is full, the language is asked.
class CastOffsets {
public:
    /// The kept distance for this dynamic type, or nullptr when the type is new and there is no room left for it.
    template <class Measure>
    const std::ptrdiff_t* Find(const std::type_info& type, Measure measure) {
        // The address only spreads the entries; which entry a type takes changes no result.
        std::size_t slot = (reinterpret_cast<std::uintptr_t>(&type) >> 4) % Size;
        for (std::size_t probe = 0; probe < Size; ++probe, slot = (slot + 1) % Size) {
            Entry& entry = _entries[slot];
            if (entry.type == &type)
                return &entry.offset;
            if (!entry.type) {
                if (_count * 4 >= Size * 3)
                    return nullptr;
                entry = {&type, measure()};
                ++_count;
                return &entry.offset;
            }
        }
        return nullptr;
    }

private:
    static constexpr std::size_t Size = 64;
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = NotOne;
    };
    std::array<Entry, Size> _entries{};
    std::size_t _count = 0;
};

} // namespace detail

/// True in a thread that works beside the frame's. Its type tests ask the language every time: the tables that keep the
/// answers belong to the frame's thread and take no lock.
inline constinit thread_local bool IsWorkerThread = false;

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
        if (IsWorkerThread)
            return dynamic_cast<To*>(from);
        // Types never change while the program runs, so the table outlives every application. One table for the
        // process, not one for each thread: every thread, the graphics driver's too, would carry a copy of all of them.
        static detail::CastOffsets offsets;
        const auto measure = [from] {
            if (To* cast = dynamic_cast<To*>(from))
                return reinterpret_cast<const volatile char*>(cast) - reinterpret_cast<const volatile char*>(from);
            return detail::NotOne;
        };
        const std::ptrdiff_t* offset = offsets.Find(typeid(*from), measure);
        if (!offset)
            return dynamic_cast<To*>(from);
        if (*offset == detail::NotOne)
            return nullptr;
        using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
        return reinterpret_cast<To*>(reinterpret_cast<Byte*>(from) + *offset);
    }
}

} // namespace engine
