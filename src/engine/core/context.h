// Per-application state. Whatever would be a global lives in the current Context, and so starts afresh with every
// Application.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// Owns the services and statics of one application, and destroys them newest first. One exists at a time.
class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static bool Exists() { return _current != nullptr; }

    // For Service and AppStatic.
    static size_t NewSlot();
    static void* Find(size_t slot) {
        return _current && slot < _current->_slots.size() ? _current->_slots[slot].get() : nullptr;
    }
    static void* Store(size_t slot, std::shared_ptr<void> value);
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }

private:
    static inline Context* _current = nullptr;
    std::vector<std::shared_ptr<void>> _slots;
    std::vector<size_t> _creationOrder;
};

/// The application's T, or null when it has none yet.
template <class T>
T* FindService() {
    return static_cast<T*>(Context::Find(Context::SlotOf<T>()));
}

/// Makes an `Implementation` the application's T, in place of any earlier one.
template <class T, class Implementation = T, class... Args>
Implementation& Provide(Args&&... args) {
    auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
    Context::Store(Context::SlotOf<T>(), std::shared_ptr<T>(service));
    return *service;
}

/// The application's T: the one provided, or else one made at first use.
template <class T>
T& Service() {
    if (T* service = FindService<T>())
        return *service;
    if constexpr (std::is_default_constructible_v<T>)
        return Provide<T>();
    else
        throw std::logic_error(std::string("no service was provided for ") + typeid(T).name());
}

/// A static variable that has its initial value again in every application:
/// `static inline AppStatic<int> Count{5};`, then `*Count`; `static inline AppStatic<Event<>> OnStart;`.
template <class T>
class AppStatic {
public:
    using ValueType = T;

    AppStatic() : _make(&MakeDefault) {}
    /// `initial` is copied, or handed to T's constructor.
    template <class Initial>
    explicit AppStatic(Initial initial) : _make(&MakeFrom<Initial>), _initial(std::make_shared<Initial>(initial)) {}
    AppStatic(const AppStatic&) = delete;
    AppStatic& operator=(const AppStatic&) = delete;

    T& operator*() const {
        void* value = Context::Find(_slot);
        return *static_cast<T*>(value ? value : Context::Store(_slot, _make(_initial.get())));
    }
    T* operator->() const { return &**this; }

private:
    static std::shared_ptr<void> MakeDefault(const void*) { return std::make_shared<T>(); }
    template <class Initial>
    static std::shared_ptr<void> MakeFrom(const void* initial) {
        return std::make_shared<T>(*static_cast<const Initial*>(initial));
    }

    size_t _slot = Context::NewSlot();
    std::shared_ptr<void> (*_make)(const void*);
    std::shared_ptr<const void> _initial;
};

} // namespace engine
