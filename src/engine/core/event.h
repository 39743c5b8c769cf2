#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

namespace detail {

struct HandlerList;

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// Subscriptions are not copied.
    EventBase(const EventBase&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing, so it is safe on itself.
    EventBase& operator=(const EventBase&) { return *this; }
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    /// Removes every handler of one owner.
    void RemoveAll(const Ref<const Object>& owner);
    void Clear();
    bool IsEmpty() const;

protected:
    using Invoker = void (*)(const CallbackIdentity& handler, void* call);

    std::weak_ptr<HandlerList> Append(std::shared_ptr<const CallbackIdentity> handler);
    void RemoveLast(const CallbackIdentity& handler);
    void CallAll(Invoker invoke, void* call, bool clearFirst) const;

private:
    std::shared_ptr<HandlerList> _list;
};

} // namespace detail

/// Names one handler of one event. Dropping it leaves the handler subscribed.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::HandlerList> list, std::weak_ptr<const detail::CallbackIdentity> handler)
        : _list(std::move(list)), _handler(std::move(handler)) {}

    /// Harmless when the handler or the event is gone.
    void Cancel();

private:
    std::weak_ptr<detail::HandlerList> _list;
    std::weak_ptr<const detail::CallbackIdentity> _handler;
};

/// Calls its handlers in subscription order, duplicates twice. A raise calls those present when it began, even one
/// removed meanwhile, but none whose owner is destroyed. What a handler throws is logged, and the next one runs.
template <class... Args>
class Event : public detail::EventBase {
public:
    using Handler = Callback<Args...>;

    Subscription Add(Handler handler) {
        std::shared_ptr<const detail::CallbackIdentity> stored = std::make_shared<Handler>(std::move(handler));
        return {Append(stored), stored};
    }
    /// `Add(this, &Foo::Bar)` or `Add(this, [this] { ... })`.
    template <class Owner, class Function>
    Subscription Add(const Owner& owner, Function function) {
        return Add(Handler(owner, std::move(function)));
    }

    /// Removes the newest subscription of that method, if there is one.
    void Remove(const Handler& handler) { RemoveLast(handler); }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Owner& owner, Method method) {
        RemoveLast(Handler(owner, method));
    }

    void Raise(Args... args) const { Call(false, args...); }
    /// Removes all handlers, then calls them.
    void RaiseOnce(Args... args) { Call(true, args...); }

private:
    void Call(bool clearFirst, Args&... args) const {
        auto call = [&](const detail::CallbackIdentity& handler) { static_cast<const Handler&>(handler)(args...); };
        using Call = decltype(call);
        CallAll([](const detail::CallbackIdentity& handler, void* it) { (*static_cast<Call*>(it))(handler); }, &call,
                clearFirst);
    }
};

} // namespace engine
