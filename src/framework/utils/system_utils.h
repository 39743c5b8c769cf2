// Copying and change-detecting setters.
#pragma once

#include "framework/framework.h"

namespace framework {

namespace SystemUtils {

template <class T>
T& CopyValuesFrom(T& destination, const T& source) {
    return destination = source;
}

/// Cancels the source's task, if there is a source, and lets go of it.
inline void FullClear(std::optional<CompletionSource>& source) {
    if (std::optional<CompletionSource> pending = std::exchange(source, std::nullopt))
        pending->Cancel();
}

} // namespace SystemUtils

/// Each returns whether it changed the value.
namespace CustomSetPropertyUtility {

template <class T>
bool SetStruct(T& current, const T& value) {
    return current != value && (current = value, true);
}

template <class T>
bool SetClass(Ref<T>& current, const Ref<T>& value) {
    return (current || value) && SetStruct(current, value);
}

inline bool SetColor(Color& current, Color value) {
    auto differs = [&](float Color::* channel) {
        const float a = current.*channel, b = value.*channel;
        return std::abs(a - b) > 1e-6f * std::max(std::abs(a), std::abs(b));
    };
    return std::ranges::any_of(std::array{&Color::r, &Color::g, &Color::b, &Color::a}, differs) &&
           SetStruct(current, value);
}

} // namespace CustomSetPropertyUtility

} // namespace framework
