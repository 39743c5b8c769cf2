#pragma once

#include <array>
#include <bit>
#include <functional>

#include "engine/core/function.h"
#include "engine/core/object.h"

namespace engine {

namespace detail {

/// Whose a callback is, and which method.
class CallbackIdentity {
public:
    /// Set, and its owner (if any) is not destroyed.
    explicit operator bool() const { return _isSet && (_owner.IsEmpty() || _owner); }
    const Ref<const Object>& Owner() const { return _owner; }
    /// The owner's scope, which a delayed call of this callback belongs to.
    Scope GetScope() const { return _owner.IsReadable() ? _owner->GetScope() : Scope(); }

    /// The same method of the same object. Lambdas equal nothing.
    bool IsSameAs(const CallbackIdentity& other) const {
        return _method != MethodBits{} && _method == other._method && _owner == other._owner;
    }

protected:
    using MethodBits = std::array<uintptr_t, 2>;

    Ref<const Object> _owner;
    MethodBits _method{};
    bool _isSet = false;
};

} // namespace detail

/// Something to call later: `{this, &Foo::Bar}`, `{this, [this] { ... }}`, or a lambda that captures no object.
/// Calling does nothing when the callback is empty or its owner is destroyed. The function may leave out all the
/// arguments, and may return a value (a Task, say), which is dropped.
template <class... Args>
class Callback : public detail::CallbackIdentity {
    template <class Function>
    static constexpr bool Fits = std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::same_as<Function, Callback> && Fits<Function>)
    Callback(Function function) {
        if constexpr (std::is_base_of_v<CallbackIdentity, Function>)
            static_cast<CallbackIdentity&>(*this) = function;
        else
            _isSet = true;
        if constexpr (std::is_invocable_v<Function&, Args...>)
            _function = std::move(function);
        else
            _function = [function = std::move(function)](Args...) mutable { function(); };
    }

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function> && Fits<Function>)
    Callback(Ref<const Object> owner, Function function) : Callback(std::move(function)) {
        _owner = std::move(owner);
    }

    template <std::derived_from<Object> T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* owner, Method method) {
        _owner = owner;
        _method = std::bit_cast<MethodBits>(method);
        _isSet = true;
        _function = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args...>)
                (owner->*method)(std::forward<Args>(args)...);
            else
                (owner->*method)();
        };
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(const Ref<T>& owner, Method method) : Callback(&*owner, method) {}

    /// A callback that may replace itself while it runs is called as `std::exchange(_callback, {})()`.
    void operator()(Args... args) const {
        if (*this)
            _function(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const { return IsSameAs(other); }

private:
    Function<void(Args...)> _function;
};

using Action = Callback<>;

} // namespace engine
