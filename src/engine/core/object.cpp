/*
 * Tracks the lifetime of objects through a Status that each one creates and that outlives it while
 * anything points at it. A status links to its owner's, so being alive, the life number, the scope
 * and the debug name are found by walking up that chain. Marking an object destroyed shows in Refs
 * and Lives at once; its memory may go later.
 */
#include "engine/core/object.h"

#include <map>
#include <typeindex>

#include <boost/core/demangle.hpp>

#include "engine/core/log.h"

namespace engine {

namespace detail {

void StatusPtr::Free(Status* status) {
    delete status;
}

void StatusPtr::FailUnreadable(const std::type_info& pointerType) const {
    throw NullRefError(fmt::format("followed {} {}", _status ? "a dangling" : "an empty", TypeName(pointerType)));
}

} // namespace detail

namespace {

/// A part begins a new life whenever one of its owners does.
uint32_t CountLives(const detail::Status* status) {
    uint32_t lives = 0;
    for (; status; status = status->owner.Get())
        lives += status->lives;
    return lives;
}

// Drops the word written since `wordStart` at each "::", so engine::Ref<engine::Object> becomes
// Ref<Object>.
std::string WithoutNamespaces(std::string_view name) {
    std::string result;
    size_t wordStart = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.substr(i).starts_with("::")) {
            result.resize(wordStart);
            ++i;
            continue;
        }
        result += name[i];
        if (name[i] == '<' || name[i] == ',')
            wordStart = result.size();
    }
    return result;
}

} // namespace

const std::string& TypeName(const std::type_info& type) {
    // Map nodes never move, so a returned reference stays valid as names are added.
    static std::map<std::type_index, std::string> names;
    auto [entry, isNew] = names.try_emplace(type);
    if (isNew)
        entry->second = WithoutNamespaces(boost::core::demangle(type.name()));
    return entry->second;
}

Life::operator bool() const {
    return _status.IsAlive() && CountLives(_status.Get()) == _number;
}

Object::Object() : _status(new detail::Status{this}) {}

Object::~Object() {
    // Refs left behind share the status, so they find null here instead of freed memory.
    _status.Get()->object = nullptr;
    MarkDestroyed();
}

Object* Object::OwnerObject() const {
    return _status.Get()->owner.Target();
}

void Object::AdoptBy(const Object& owner) {
    // The first owner stays for good, even once freed, as its status remains.
    if (_status.Get()->owner.Get())
        return;
    // Refuses a cycle, on which the walks up the owners would never end.
    for (const Object* above = &owner; above; above = above->OwnerObject())
        if (above == this)
            return;
    _status.Get()->owner = owner._status;
}

Scope Object::GetScope() const {
    return _scope ? *_scope : InheritedScope();
}

Scope Object::InheritedScope() const {
    const Object* owner = OwnerObject();
    return owner ? owner->GetScope() : Scope();
}

Life Object::CurrentLife() const {
    Life life;
    life._status = _status;
    life._number = CountLives(_status.Get());
    return life;
}

void Object::UnsubscribeAll() {
    ++_subscriptionEpoch;
}

std::string Object::DebugName() const {
    const Object* owner = OwnerObject();
    return TypeName(typeid(*this)) + (owner ? " of " + owner->DebugName() : "");
}

std::vector<std::shared_ptr<Object>> Object::Pin() const {
    std::vector<std::shared_ptr<Object>> pins;
    // An object that no shared_ptr holds, such as a member, yields no pin; an owner further up
    // may.
    for (Object* object = _status.Target(); object; object = object->OwnerObject())
        if (std::shared_ptr<Object> pin = object->weak_from_this().lock())
            pins.push_back(std::move(pin));
    return pins;
}

void Object::Retire(std::shared_ptr<Object> object) {
    if (!object)
        return;
    // Read before marking: afterwards the object counts as destroyed and would get the default
    // Scope.
    Scope scope = object->IsDestroyed() ? Scope() : object->GetScope();
    object->MarkDestroyed();
    scope.Keep(std::move(object));
}

void Object::MarkDestroyed() {
    _status.Get()->isDestroyed = true;
}

void Object::CountNewLife() {
    // Outdates the Lives of this object and its parts, while Refs to them stay valid.
    ++_status.Get()->lives;
}

void LogCurrentException(const Object* object) {
    std::string prefix = object ? object->DebugName() + ": " : "";
    try {
        // Rethrows to learn the type, so this must be called while an exception is being handled;
        // otherwise `throw` ends the program.
        throw;
    } catch (const std::exception& error) {
        LogError("{}{}", prefix, error.what());
    } catch (...) {
        LogError("{}an unknown exception", prefix);
    }
}

} // namespace engine
