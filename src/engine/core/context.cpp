#include "engine/core/context.h"

#include <utility>

namespace engine {

Context::Context() {
    if (_current)
        throw std::logic_error("only one application can exist at a time");
    _current = this;
}

Context::~Context() {
    // A destructor may ask for a service that is gone and so make it again; the loop takes that one too.
    while (!_creationOrder.empty()) {
        size_t slot = _creationOrder.back();
        _creationOrder.pop_back();
        std::shared_ptr<void> last = std::move(_slots[slot]);
    }
    _current = nullptr;
}

size_t Context::NewSlot() {
    static size_t count = 0;
    return count++;
}

void* Context::Store(size_t slot, std::shared_ptr<void> value) {
    if (!_current)
        throw std::logic_error("there is no application");
    auto& slots = _current->_slots;
    if (slot >= slots.size())
        slots.resize(slot + 1);
    void* stored = value.get();
    if (!std::exchange(slots[slot], std::move(value)))
        _current->_creationOrder.push_back(slot);
    return stored;
}

} // namespace engine
