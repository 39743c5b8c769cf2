#include "engine/core/event.h"

#include <algorithm>

namespace engine {

namespace detail {

struct HandlerList {
    struct Entry {
        std::shared_ptr<const CallbackIdentity> handler;
        uint32_t epoch = 0;

        bool IsSubscribed() const {
            return *handler && (handler->Owner().IsEmpty() || handler->Owner()->SubscriptionEpoch() == epoch);
        }
    };
    using Entries = std::vector<Entry>;

    /// The entries, ready to be changed: copied first if a raise is walking them, and rid of the lapsed ones.
    Entries& Edit() {
        Own();
        std::erase_if(*entries, [](const Entry& entry) { return !entry.IsSubscribed(); });
        sweptSize = entries->size();
        return *entries;
    }

    /// The same for adding one, but a long list is rid of the lapsed only once it has doubled since, so that adding
    /// many costs no more than their number. A raise sweeps them anyway before it calls any.
    Entries& EditToAdd() {
        if (entries->size() < MinSizeToDefer || entries->size() >= 2 * sweptSize)
            return Edit();
        Own();
        return *entries;
    }

    static constexpr size_t MinSizeToDefer = 32;

    std::shared_ptr<Entries> entries = std::make_shared<Entries>();
    size_t sweptSize = 0;

private:
    void Own() {
        if (entries.use_count() > 1)
            entries = std::make_shared<Entries>(*entries);
    }
};

using Entry = HandlerList::Entry;

std::weak_ptr<HandlerList> EventBase::Append(std::shared_ptr<const CallbackIdentity> handler) {
    if (!*handler)
        return {};
    if (!_list)
        _list = std::make_shared<HandlerList>();
    uint32_t epoch = handler->Owner() ? handler->Owner()->SubscriptionEpoch() : 0;
    _list->EditToAdd().push_back({std::move(handler), epoch});
    return _list;
}

void EventBase::RemoveLast(const CallbackIdentity& handler) {
    if (!_list)
        return;
    auto& entries = _list->Edit();
    auto found = std::find_if(entries.rbegin(), entries.rend(),
                              [&](const Entry& entry) { return entry.handler->IsSameAs(handler); });
    if (found != entries.rend())
        entries.erase(std::next(found).base());
}

void EventBase::RemoveAll(const Ref<const Object>& owner) {
    if (_list)
        std::erase_if(_list->Edit(), [&](const Entry& entry) { return entry.handler->Owner() == owner; });
}

void EventBase::Clear() {
    if (_list)
        _list->Edit().clear();
}

bool EventBase::IsEmpty() const {
    return !_list || std::ranges::none_of(*_list->entries, &Entry::IsSubscribed);
}

void EventBase::CallAll(Invoker invoke, void* call, bool clearFirst) const {
    if (!_list)
        return;
    if (!std::ranges::all_of(*_list->entries, &Entry::IsSubscribed))
        _list->Edit();
    // A handler may free this very event, so nothing of it is touched once the first has run.
    std::shared_ptr<const HandlerList::Entries> present = _list->entries;
    if (clearFirst)
        _list->entries = std::make_shared<HandlerList::Entries>();
    for (const Entry& entry : *present)
        Guarded(entry.handler->Owner(), [&] { invoke(*entry.handler, call); });
}

} // namespace detail

void Subscription::Cancel() {
    auto list = _list.lock();
    auto handler = _handler.lock();
    if (list && handler)
        std::erase_if(list->Edit(), [&](const detail::Entry& entry) { return entry.handler == handler; });
    *this = {};
}

} // namespace engine
