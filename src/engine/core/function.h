// A copyable function whose target lives in a recycled block, so that making and dropping one every frame costs no
// trip to the heap once play has settled.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/recycled.h"

namespace engine {

template <class Signature>
class Function;

template <class R, class... Args>
class Function<R(Args...)> {
public:
    Function() = default;
    Function(std::nullptr_t) {}

    // Function itself is excluded, or copying a non-const Function would prefer this template to
    // the copy constructor and wrap one function inside another.
    template <class F, class Target = std::decay_t<F>>
        requires(!std::same_as<Target, Function> && std::copy_constructible<Target> &&
                 std::is_invocable_r_v<R, Target&, Args...>)
    Function(F&& function) {
        static_assert(alignof(Target) <= alignof(std::max_align_t), "recycled blocks are aligned for scalars only");
        // A null function or member pointer leaves the new object empty, so that calling it throws
        // instead of following the null.
        if constexpr (std::is_pointer_v<Target> || std::is_member_pointer_v<Target>)
            if (!function)
                return;
        void* block = recycled::Take(sizeof(Target));
        try {
            _target = static_cast<void*>(new (block) Target(std::forward<F>(function)));
        } catch (...) {
            // The destructor does not run for an object whose constructor threw, so the block has
            // to be given back here.
            recycled::Give(block, sizeof(Target));
            throw;
        }
        _kind = &KindOf<Target>;
    }

    Function(const Function& other) : _kind(other._kind) {
        if (_kind)
            _target = _kind->copy(other._target);
    }
    Function(Function&& other) noexcept
        : _target(std::exchange(other._target, nullptr)), _kind(std::exchange(other._kind, nullptr)) {}
    // Taking the argument by value makes any copy before this object changes: if copying throws,
    // the old target is still in place. After the swap, the parameter's destructor frees the old
    // target, and assigning an object to itself works too.
    Function& operator=(Function other) noexcept {
        std::swap(_target, other._target);
        std::swap(_kind, other._kind);
        return *this;
    }
    ~Function() {
        if (_kind)
            _kind->destroy(_target);
    }

    explicit operator bool() const { return _kind != nullptr; }

    /// Calls the target, which may change its own state, as a mutable lambda does. Throws when empty.
    R operator()(Args... args) const {
        if (!_kind)
            throw std::bad_function_call();
        return _kind->call(_target, std::forward<Args>(args)...);
    }

private:
    // What can be done with a target once its type is forgotten. The call takes `Args&&`, so an
    // argument passed by value is moved on rather than copied again.
    struct Kind {
        R (*call)(void* target, Args&&... args);
        void* (*copy)(const void* target);
        void (*destroy)(void* target) noexcept;
    };

    template <class Target>
    static constexpr Kind KindOf{
        [](void* target, Args&&... args) -> R {
            // The cast also lets a target that returns something serve a signature returning void.
            return static_cast<R>(std::invoke(*static_cast<Target*>(target), std::forward<Args>(args)...));
        },
        [](const void* target) -> void* {
            void* block = recycled::Take(sizeof(Target));
            try {
                return static_cast<void*>(new (block) Target(*static_cast<const Target*>(target)));
            } catch (...) {
                recycled::Give(block, sizeof(Target));
                throw;
            }
        },
        [](void* target) noexcept {
            // The target must be destroyed before its block is given back, with the same size that
            // was taken for it.
            static_cast<Target*>(target)->~Target();
            recycled::Give(target, sizeof(Target));
        },
    };

    // Both are null or both are set; `_kind` alone is tested for emptiness.
    void* _target = nullptr;
    const Kind* _kind = nullptr;
};

} // namespace engine
