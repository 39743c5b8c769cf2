// An authored value as a reader sees it.
#pragma once

#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct ContentValue;
class NodeList;
class ObjectBuilder;
struct TypeInfo;

/// Bad content. Throw it with just the reason from WhenLoaded or Validate; loading adds the file and the JSON path.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& reason) : runtime_error(reason) {}
    ContentError(std::string_view file, std::string_view path, std::string_view reason);

    bool HasPlace() const { return _hasPlace; }

private:
    bool _hasPlace = false;
};

/// A value in a content file, and the object being loaded from it. Taking it as what it is not throws ContentError.
/// Valid only during the load.
class Node {
public:
    /// Whether an object is of the class that a field wants.
    using Test = bool (*)(const Object*);

    Node(const ContentValue& value, ObjectBuilder& builder, Object* owner, std::string_view key = {})
        : _value(&value), _builder(&builder), _owner(owner), _key(key) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int64_t AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;

    /// The items of an array; of one that must have from `min` to `max`.
    NodeList Items() const;
    NodeList Items(size_t min, size_t max) const;
    /// The members of an object, in order.
    NodeList Members() const;
    std::optional<Node> Find(std::string_view key) const;
    /// This value's name in its object.
    std::string_view Key() const { return _key; }

    [[noreturn]] void Fail(std::string_view reason) const;

    /// The object whose field this is.
    Object* Owner() const { return _owner; }
    /// This value as the fields of `part`, which becomes a part of the owner and will get WhenLoaded.
    Node For(Object& part) const;

    /// Follows a reference: "@..." to a node of the same template, a path to another file, or an asset written inline.
    Object* Resolve(const std::type_info& wanted, Test test) const;
    /// Makes and reads a part: `{"class": "Foo", ...}`, or just "Foo". Without a class it is a `wanted`.
    std::shared_ptr<Object> CreatePart(const std::type_info& wanted, Test test) const;
    /// The registered class that this text names.
    const TypeInfo& AsClass(const std::type_info& wanted, Test test) const;

private:
    friend class NodeList;
    friend class ObjectBuilder;

    const ContentValue* _value;
    ObjectBuilder* _builder;
    Object* _owner;
    std::string_view _key;
};

/// The items or members of a value, each made as it is reached, so that walking them allocates nothing. Valid while
/// the node that gave them is.
class NodeList {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Node;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Node;

        Iterator() = default;
        Node operator*() const { return (*_list)[_index]; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_index;
            return before;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        friend class NodeList;
        Iterator(const NodeList& list, size_t index) : _list(&list), _index(index) {}

        const NodeList* _list = nullptr;
        size_t _index = 0;
    };

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, _size}; }
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    Node operator[](size_t index) const;
    operator std::vector<Node>() const;

private:
    friend class Node;
    explicit NodeList(const Node& node);

    Node _node;
    size_t _size;
};

} // namespace engine
