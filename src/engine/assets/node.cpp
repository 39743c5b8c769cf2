/*
 * Gives readers typed access to a ContentValue. A Node joins the value to the builder that is
 * loading it and to the object whose field it is; Find and NodeList pass both on, and For changes
 * the owner when a part begins. A value of the wrong kind ends in Fail, which names the file and
 * the place, while classes and references are worked out by ObjectBuilder.
 */
#include "engine/assets/node.h"

#include <fmt/format.h>

#include "engine/assets/class_ref.h"
#include "engine/assets/object_builder.h"

namespace engine {

using Kind = ContentValue::Kind;

ContentError::ContentError(std::string_view file, std::string_view path, std::string_view reason)
    : runtime_error(fmt::format("{}: {}: {}", file, path, reason)), _hasPlace(true) {}

bool Node::IsNull() const {
    // An array or object leaves `scalar` at its default, so the kind has to be asked too.
    return _value->kind == Kind::Scalar && _value->scalar.IsNull();
}

bool Node::IsBool() const {
    return _value->scalar.IsBool();
}

bool Node::IsNumber() const {
    return _value->scalar.IsNumber();
}

bool Node::IsString() const {
    return _value->scalar.IsString();
}

bool Node::IsArray() const {
    return _value->kind == Kind::Array;
}

bool Node::IsObject() const {
    return _value->kind == Kind::Object;
}

bool Node::AsBool() const {
    if (!IsBool())
        Fail("expected true or false");
    return _value->scalar.AsBool();
}

int64_t Node::AsInt() const {
    // Taken directly, since a double holds all whole numbers exactly only up to 2^53.
    if (_value->scalar.IsInt())
        return _value->scalar.AsInt();
    if (!IsNumber())
        Fail("expected a whole number");
    // A whole number may be written with an exponent, as 1e3 is.
    const double number = _value->scalar.AsDouble();
    // 1e3 passes as 1000, and 2.5 fails.
    if (number != std::trunc(number))
        Fail(fmt::format("expected a whole number, not {}", number));
    // 2^63 is the first double past the range of int64_t, and casting it would be undefined. An
    // infinity equals its own truncation, so it is caught here too.
    if (std::abs(number) >= 0x1p63)
        Fail(fmt::format("{} is too large for a whole number", number));
    return static_cast<int64_t>(number);
}

double Node::AsDouble() const {
    if (!IsNumber())
        Fail("expected a number");
    return _value->scalar.AsDouble();
}

const std::string& Node::AsString() const {
    if (!IsString())
        Fail("expected a text");
    return _value->scalar.AsString();
}

NodeList Node::Items() const {
    if (!IsArray())
        Fail("expected an array");
    return NodeList(*this);
}

NodeList Node::Items(size_t min, size_t max) const {
    NodeList items = Items();
    if (items.size() < min || items.size() > max)
        Fail(min == max ? fmt::format("expected {} items", min) : fmt::format("expected {} to {} items", min, max));
    return items;
}

NodeList Node::Members() const {
    if (!IsObject())
        Fail("expected an object");
    return NodeList(*this);
}

NodeList::NodeList(const Node& node) : _node(node), _size(node._value->entries.size()) {}

Node NodeList::operator[](size_t index) const {
    const auto& [key, value] = _node._value->entries[index];
    return {*value, *_node._builder, _node._owner, key};
}

NodeList::operator std::vector<Node>() const {
    std::vector<Node> nodes;
    nodes.reserve(_size);
    nodes.insert(nodes.end(), begin(), end());
    return nodes;
}

std::optional<Node> Node::Find(std::string_view key) const {
    // The new node views the stored key, as the text passed in may not live as long.
    if (const ContentValue* member = _value->Find(key))
        return Node(*member, *_builder, _owner, member->key);
    return std::nullopt;
}

void Node::Fail(std::string_view reason) const {
    _value->Fail(reason);
}

Node Node::For(Object& part) const {
    // The part is already the owner, so it is not adopted or queued for its hook a second time.
    if (_owner == &part)
        return *this;
    if (_owner)
        part.AdoptBy(*_owner);
    _builder->AwaitLoaded(part, *_value);
    return {*_value, *_builder, &part, _key};
}

Object* Node::Resolve(const std::type_info& wanted, Test test) const {
    return _builder->Resolve(*this, wanted, test);
}

std::shared_ptr<Object> Node::CreatePart(const std::type_info& wanted, Test test) const {
    if (IsNull())
        return nullptr;
    const TypeInfo& type = ObjectBuilder::ClassOf(*_value, wanted);
    std::shared_ptr<Object> part = ObjectBuilder::Create(*_value, type);
    if (!test(part.get()))
        Fail(fmt::format("a {} is not a {}", type.name, TypeName(wanted)));
    // For comes before the reading, so the part has its owner when its own fields, and the parts
    // within them, are read.
    type.read(For(*part), *part);
    return part;
}

const TypeInfo& Node::AsClass(const std::type_info& wanted, Test test) const {
    const TypeInfo& type = ObjectBuilder::FindClass(*_value);
    // The test works on objects, so one is made just to be asked. An abstract class cannot be made
    // and passes untested.
    if (type.create && !test(type.create().get()))
        Fail(fmt::format("a {} is not a {}", type.name, TypeName(wanted)));
    return type;
}

} // namespace engine
