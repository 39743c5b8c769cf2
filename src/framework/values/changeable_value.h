// Observable values: a set value over a fixed default, with events around every real change.
#pragma once

#include "engine/core/text_format.h"
#include "framework/framework.h"

namespace framework {

/// The first set always counts as a change, even to the default. A copy has the value but none of the handlers.
template <class T>
class ChangeableValue {
public:
    using ValueType = T;

    Event<T> OnValueChangedEvent;
    /// With the old and the new value, while Value() is still the old one.
    Event<T, T> OnPreValueChangedEvent;

    ChangeableValue() = default;
    explicit ChangeableValue(T defaultValue) : _default(std::move(defaultValue)) {}

    bool HasValue() const { return _value.has_value(); }
    const T& Value() const { return _value ? *_value : _default; }

    void SetValue(T value) {
        if (_value && AreSame(*_value, value))
            return;
        OnPreValueChangedEvent.Raise(Value(), value);
        _value = value;
        OnValueChangedEvent.Raise(std::move(value));
    }

    std::string ToString() const
        requires std::convertible_to<T, FormatArg>
    {
        return FormatText("Value:{0} Default:{1} Has:{2}", Value(), _default, HasValue());
    }

private:
    static bool AreSame(const T& a, const T& b) {
        if constexpr (std::floating_point<T>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else
            return a == b;
    }

    T _default{};
    std::optional<T> _value;
};

/// For a T that can be null (a Ref, a shared_ptr, an optional text). Null means unset, so while it is null every set
/// counts as a change.
template <class T>
class ChangeableValueObject {
public:
    using ValueType = T;

    Event<T> OnValueChangedEvent;
    Event<T, T> OnPreValueChangedEvent;

    ChangeableValueObject() = default;
    explicit ChangeableValueObject(T defaultValue) : _default(std::move(defaultValue)) {}

    const T& Value() const { return _value ? _value : _default; }

    void SetValue(T value) {
        if (_value && _value == value)
            return;
        OnPreValueChangedEvent.Raise(Value(), value);
        _value = value;
        OnValueChangedEvent.Raise(std::move(value));
    }

private:
    T _default{};
    T _value{};
};

} // namespace framework
