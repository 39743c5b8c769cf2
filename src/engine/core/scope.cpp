/*
 * Ties the lifetime of destroyed objects to scopes. Handles copied from one Open share a State,
 * and Keep puts an object into one list together with that State's flag. ReleaseKept only clears
 * the flag; the object goes when FreeDestroyedObjects next walks the list.
 */
#include "engine/core/scope.h"

#include <vector>

#include "engine/core/context.h"
#include "engine/core/object.h"

namespace engine {

struct Scope::State {
    bool isClosed = false;
    bool keepsDestroyed = true;
};

namespace {

struct Graveyard {
    struct Entry {
        std::shared_ptr<const bool> isKept;
        std::shared_ptr<Object> object;
    };
    std::vector<Entry> entries;
};

} // namespace

Scope Scope::Open() {
    Scope scope;
    scope._state = std::make_shared<State>();
    return scope;
}

void Scope::Close() const {
    if (_state)
        _state->isClosed = true;
}

bool Scope::IsClosed() const {
    return _state && _state->isClosed;
}

void Scope::Keep(std::shared_ptr<Object> object) const {
    if (!Context::Exists())
        return;
    // An aliasing pointer: it points at the flag but owns the whole State, so the flag outlives
    // the last handle. For the default scope it is null, which counts as not kept.
    std::shared_ptr<const bool> isKept(_state, _state ? &_state->keepsDestroyed : nullptr);
    Service<Graveyard>().entries.push_back({std::move(isKept), std::move(object)});
}

void Scope::ReleaseKept() const {
    if (_state)
        _state->keepsDestroyed = false;
}

void FreeDestroyedObjects() {
    // Freeing an object retires its parts, so go round until nothing is left to free.
    while (true) {
        // Destroyed at the end of each round, after the erase, so a destructor that calls Keep
        // never grows `entries` during the walk.
        std::vector<std::shared_ptr<Object>> freed;
        auto& entries = Service<Graveyard>().entries;
        for (Graveyard::Entry& entry : entries)
            if (!entry.isKept || !*entry.isKept)
                freed.push_back(std::move(entry.object));
        if (freed.empty())
            return;
        std::erase_if(entries, [](const Graveyard::Entry& entry) { return !entry.object; });
    }
}

} // namespace engine
