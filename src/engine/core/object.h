// Object, the base of everything that can be pointed at, subscribe to events or run tasks; Ref, the pointer to one;
// and Owned, the pointer that its one owner holds.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/fast_cast.h"
#include "engine/core/scope.h"

namespace engine {

class Object;

/// A class's name without namespaces.
const std::string& TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    return TypeName(typeid(T));
}

/// Thrown on following a Ref that is empty or whose target has been freed.
class NullRefError : public std::logic_error {
public:
    using logic_error::logic_error;
};

namespace detail {

struct Status;

class StatusPtr {
public:
    StatusPtr() = default;
    explicit StatusPtr(Status* status);
    StatusPtr(const StatusPtr& other) : StatusPtr(other._status) {}
    StatusPtr(StatusPtr&& other) noexcept : _status(std::exchange(other._status, nullptr)) {}
    StatusPtr& operator=(StatusPtr other) noexcept;
    ~StatusPtr();

    Status* Get() const { return _status; }
    bool IsAlive() const;
    /// Null once the object is freed.
    Object* Target() const;
    void RequireReadable(const std::type_info& pointerType) const;
    bool operator==(const StatusPtr&) const = default;

private:
    [[noreturn]] void FailUnreadable(const std::type_info& pointerType) const;
    /// Frees a status that nothing points at any more. Apart from the destructor, which every Ref runs, so that the
    /// destructor stays small enough to be inlined: freeing one also lets go of its owner's.
    static void Free(Status* status);

    Status* _status = nullptr;
};

/// What is known of an object, shared by all who point at it and outliving it. It and the calls below are in the
/// header because every Ref goes through them.
struct Status {
    Object* object = nullptr;
    StatusPtr owner;
    uint32_t references = 0;
    uint32_t lives = 0;
    bool isDestroyed = false;
};

inline StatusPtr::StatusPtr(Status* status) : _status(status) {
    if (_status)
        ++_status->references;
}

inline StatusPtr& StatusPtr::operator=(StatusPtr other) noexcept {
    std::swap(_status, other._status);
    return *this;
}

inline StatusPtr::~StatusPtr() {
    if (_status && --_status->references == 0)
        Free(_status);
}

inline bool StatusPtr::IsAlive() const {
    for (const Status* status = _status; status; status = status->owner._status)
        if (status->isDestroyed)
            return false;
    return _status != nullptr;
}

inline Object* StatusPtr::Target() const {
    return _status ? _status->object : nullptr;
}

inline void StatusPtr::RequireReadable(const std::type_info& pointerType) const {
    if (!Target())
        FailUnreadable(pointerType);
}

} // namespace detail

/// One life of an object. Tests false once the object is destroyed or a pool has handed it out anew.
class Life {
public:
    explicit operator bool() const;

private:
    friend class Object;
    detail::StatusPtr _status;
    uint32_t _number = 0;
};

/// An object is alive, then destroyed (Refs test false, but it can still be read), then freed. A part is destroyed
/// with its owner and shares its scope. A copy is a new object, with no owner.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    bool IsDestroyed() const { return !_status.IsAlive(); }

    /// The object that this one is a part of, if any.
    Object* OwnerObject() const;
    /// Makes this a part of `owner`, unless it has an owner already. Loading does it for authored parts.
    void AdoptBy(const Object& owner);

    /// The scope of work on this object: the one set, else its owner's or parent's, else the application's.
    Scope GetScope() const;
    void SetScope(std::optional<Scope> scope) { _scope = std::move(scope); }

    Life CurrentLife() const;

    /// Removes this object's handlers from every event.
    void UnsubscribeAll();
    /// How often UnsubscribeAll was called; events compare it.
    uint32_t SubscriptionEpoch() const { return _subscriptionEpoch; }

    /// Names the object in the log.
    virtual std::string DebugName() const;

    /// Runs once the authored fields of this object, and of all others in its file, are read; also on a template.
    /// The place to fill in references to siblings, and to refuse bad content by throwing ContentError.
    virtual void WhenLoaded() {}

    /// Owning pointers that keep this object's memory, and its owners', from being freed.
    std::vector<std::shared_ptr<Object>> Pin() const;

    /// For an owner that lets go: marks the object destroyed and leaves it to its scope to free.
    static void Retire(std::shared_ptr<Object> object);

protected:
    virtual Scope InheritedScope() const;
    void MarkDestroyed();
    void CountNewLife();

private:
    template <class T>
    friend class Ref;

    detail::StatusPtr _status;
    std::optional<Scope> _scope;
    uint32_t _subscriptionEpoch = 0;
};

/// Points at an Object, or at an interface of one, without owning it. Tests false when empty or destroyed. A destroyed
/// target can be followed for as long as it is kept; after that, following throws NullRefError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        if (const Object* object = FastCast<const Object>(target))
            _status = object->_status;
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.IsReadable() ? other._target : nullptr), _status(other._status) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

    explicit operator bool() const { return _status.IsAlive(); }
    /// Never set, or set to null; a Ref to a destroyed object is not empty.
    bool IsEmpty() const { return !_status.Get(); }
    /// Alive, or destroyed and still kept.
    bool IsReadable() const { return _status.Target() != nullptr; }

    T* operator->() const {
        _status.RequireReadable(typeid(T*));
        return _target;
    }
    T& operator*() const { return *operator->(); }
    /// The target while it is alive, else null.
    T* Get() const { return *this ? _target : nullptr; }
    /// The target while it is readable, else null.
    Object* GetObject() const { return _status.Target(); }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return FastCast<U>(GetObject());
    }
    template <class U>
    bool Is() const {
        return FastCast<U>(GetObject()) != nullptr;
    }

    /// Identity, whether alive or not.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _status == other._status;
    }
    bool operator==(const T* other) const { return other ? IsReadable() && _target == other : !*this; }

private:
    template <class U>
    friend class Ref;

    T* _target = nullptr;
    detail::StatusPtr _status;
};

template <class T>
Ref(T*) -> Ref<T>;

/// An authored Ref that content must set.
template <class T>
class Required : public Ref<T> {
public:
    using Ref<T>::Ref;
    Required(const Ref<T>& other) : Ref<T>(other) {}
};

/// Sole ownership of a part on the heap, such as a state chosen by content. Letting go destroys the part, and its
/// memory stays for as long as the frame, its level or one of its tasks needs it.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(std::nullptr_t) {}
    template <class U>
    explicit Owned(std::shared_ptr<U> object) : _target(FastCast<T>(object.get())), _object(std::move(object)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Owned(Owned<U>&& other) : _target(std::exchange(other._target, nullptr)), _object(std::move(other._object)) {}
    Owned(Owned&& other) noexcept : _target(std::exchange(other._target, nullptr)), _object(std::move(other._object)) {}
    Owned& operator=(Owned other) noexcept {
        std::swap(_target, other._target);
        std::swap(_object, other._object);
        return *this;
    }
    ~Owned() { Object::Retire(std::move(_object)); }

    explicit operator bool() const { return _target != nullptr; }
    T* Get() const { return _target; }
    T* operator->() const {
        if (!_target)
            throw NullRefError("followed an empty Owned: " + TypeName<T*>());
        return _target;
    }
    T& operator*() const { return *operator->(); }

    template <class U>
        requires std::convertible_to<T*, U*>
    operator Ref<U>() const {
        return _target;
    }
    template <class U>
    Ref<U> As() const {
        return FastCast<U>(_object.get());
    }

private:
    template <class U>
    friend class Owned;

    T* _target = nullptr;
    std::shared_ptr<Object> _object;
};

template <std::derived_from<Object> T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    return Owned<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

/// Logs the exception being handled, as a failure of `object` (which may be null).
void LogCurrentException(const Object* object);

/// Runs `work`; what it throws is logged with `object`, and goes no further.
template <class Work>
void Guarded(const Ref<const Object>& object, Work&& work) {
    try {
        work();
    } catch (...) {
        LogCurrentException(object.GetObject());
    }
}

} // namespace engine
