#pragma once

#include "engine/assets/node.h"

namespace engine {

/// A registered class.
struct TypeInfo {
    std::string name;
    const std::type_info* type = nullptr;
    /// Both are null for an abstract class.
    std::shared_ptr<Object> (*create)() = nullptr;
    void (*read)(const Node&, Object&) = nullptr;
};

/// An authored name of a class derived from Base.
template <class Base = Object>
class ClassRef {
public:
    explicit operator bool() const { return _type != nullptr; }
    /// Empty when no class is named.
    std::string Name() const { return _type ? _type->name : std::string(); }
    /// Whether the object is of exactly this class.
    bool Matches(const Object& object) const { return _type && *_type->type == typeid(object); }
    bool operator==(const ClassRef&) const = default;

    friend void Read(const Node& node, ClassRef& value) {
        auto test = [](const Object* object) { return dynamic_cast<const Base*>(object) != nullptr; };
        value._type = node.IsNull() ? nullptr : &node.AsClass(typeid(Base), test);
    }

private:
    const TypeInfo* _type = nullptr;
};

} // namespace engine
