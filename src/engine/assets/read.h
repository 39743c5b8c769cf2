// How authored values become C++ values. A class is read through its BOOST_DESCRIBE field list: the field `_lungeTime`
// or `LungeTime` is the key "lungeTime". A type with a form of its own declares `void Read(const Node&, Foo&)` beside
// itself. A plain record may have a `void Validate() const` that throws ContentError.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/assets/node.h"
#include "engine/core/enums.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

namespace engine {

void Read(const Node& node, bool& value);
void Read(const Node& node, int& value);
void Read(const Node& node, int64_t& value);
void Read(const Node& node, float& value);
void Read(const Node& node, double& value);
void Read(const Node& node, std::string& value);
/// One number sets every axis.
void Read(const Node& node, Vector2& value);
/// One number sets every axis; [x, y] leaves z as it is.
void Read(const Node& node, Vector3& value);
void Read(const Node& node, Vector4& value);
void Read(const Node& node, Vector2Int& value);
void Read(const Node& node, Vector3Int& value);
/// Euler angles, or one number for the angle about z.
void Read(const Node& node, Quaternion& value);
/// "#rrggbb", "#rrggbbaa", or [colour, alpha].
void Read(const Node& node, Color& value);
/// {"center": ..., "size": ...}
void Read(const Node& node, Bounds& value);
/// [x, y, width, height]
void Read(const Node& node, Rect& value);

namespace detail {

template <class T>
bool IsA(const Object* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
constexpr bool IsRequired = false;
template <class T>
constexpr bool IsRequired<Required<T>> = true;

/// A field's name without the underscore of a private one, known when compiling.
template <class Member>
constexpr std::string_view FieldName = std::string_view(Member::name).substr(Member::name[0] == '_' ? 1 : 0);

constexpr char ToLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

/// Whether content names the field so: "lungeTime" names `_lungeTime` and `LungeTime`. Most keys differ in length.
inline bool IsKeyOfField(std::string_view key, std::string_view field) {
    return key.size() == field.size() && !key.empty() && key[0] == ToLower(field[0]) &&
           key.substr(1) == field.substr(1);
}
[[noreturn]] void FailUnknownField(const Node& member, const std::type_info& type);
[[noreturn]] void FailMissingField(const Node& node, const char* field);
int ParseIntKey(const Node& member);

template <class E>
E ParseEnumName(const Node& node, std::string_view name) {
    if (std::optional<E> value = ParseEnum<E>(name))
        return *value;
    node.Fail("\"" + std::string(name) + "\" is not a " + TypeName<E>());
}

/// Walks the described fields of T and of its bases.
template <class T, class Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>,
          class Members = boost::describe::describe_members<T, boost::describe::mod_any_access>>
struct Fields;

template <class T, template <class...> class BaseList, class... Base, template <class...> class List, class... Member>
struct Fields<T, BaseList<Base...>, List<Member...>> {
    static bool ReadOne([[maybe_unused]] const Node& node, [[maybe_unused]] T& object) {
        return ((IsKeyOfField(node.Key(), FieldName<Member>) && (Read(node, object.*Member::pointer), true)) || ...) ||
               (ReadInBase<typename Base::type>(node, object) || ...);
    }

    /// Checks the required fields, and adopts the parts that content did not mention.
    static void Finish([[maybe_unused]] const Node& node, [[maybe_unused]] T& object) {
        (FinishBase<typename Base::type>(node, object), ...);
        (FinishField(node, object.*Member::pointer, Member::name), ...);
    }

    template <class B>
    static bool ReadInBase([[maybe_unused]] const Node& node, [[maybe_unused]] B& base) {
        if constexpr (Described<B>)
            return Fields<B>::ReadOne(node, base);
        return false;
    }

    template <class B>
    static void FinishBase([[maybe_unused]] const Node& node, [[maybe_unused]] B& base) {
        if constexpr (Described<B>)
            Fields<B>::Finish(node, base);
    }

    template <class F>
    static void FinishField([[maybe_unused]] const Node& node, [[maybe_unused]] F& field,
                            [[maybe_unused]] const char* name) {
        if constexpr (IsRequired<F>) {
            if (field.IsEmpty())
                FailMissingField(node, name);
        } else if constexpr (std::is_base_of_v<Object, F>) {
            if (node.Owner() && !field.OwnerObject()) {
                Node part = node.For(field);
                FinishBase(part, field);
            }
        }
    }
};

template <class Map>
void ReadMap(const Node& node, Map& map) {
    using Key = typename Map::key_type;
    map.clear();
    for (const Node& member : node.Members()) {
        if constexpr (std::is_enum_v<Key>)
            Read(member, map[ParseEnumName<Key>(member, member.Key())]);
        else if constexpr (std::is_integral_v<Key>)
            Read(member, map[ParseIntKey(member)]);
        else
            Read(member, map[Key(member.Key())]);
    }
}

} // namespace detail

/// Reads an object's members into the described fields. Absent fields keep their values.
template <detail::Described T>
void ReadFields(const Node& node, T& object) {
    if (!node.IsString() || !std::is_base_of_v<Object, T> || node.AsString() != TypeName<T>())
        for (const Node& member : node.Members())
            if (!(std::is_base_of_v<Object, T> && member.Key() == "class") &&
                !detail::Fields<T>::ReadOne(member, object))
                detail::FailUnknownField(member, typeid(T));
    detail::Fields<T>::Finish(node, object);
    if constexpr (requires { object.Validate(); }) {
        try {
            object.Validate();
        } catch (const ContentError& error) {
            node.Fail(error.what());
        }
    }
}

template <detail::Described T>
void Read(const Node& node, T& object) {
    if constexpr (std::is_base_of_v<Object, T>)
        ReadFields(node.For(object), object);
    else
        ReadFields(node, object);
}

template <class E>
    requires boost::describe::has_describe_enumerators<E>::value
void Read(const Node& node, E& value) {
    if constexpr (Flags<E>) {
        if (node.IsArray()) {
            value = E{};
            for (const Node& item : node.Items())
                value |= detail::ParseEnumName<E>(item, item.AsString());
            return;
        }
    }
    value = detail::ParseEnumName<E>(node, node.AsString());
}

/// The file that registers a class must include the headers of the classes that its fields point at.
template <class T>
void Read(const Node& node, Ref<T>& value) {
    value = dynamic_cast<T*>(node.Resolve(typeid(T), &detail::IsA<T>));
}

template <class T>
void Read(const Node& node, Required<T>& value) {
    if (node.IsNull())
        node.Fail("a " + TypeName<T>() + " is required");
    Read(node, static_cast<Ref<T>&>(value));
}

template <class T>
void Read(const Node& node, Owned<T>& value) {
    value = Owned<T>(node.CreatePart(typeid(T), &detail::IsA<T>));
}

template <class T>
void Read(const Node& node, std::shared_ptr<T>& value) {
    if constexpr (std::is_base_of_v<Object, T> || std::is_abstract_v<T>)
        value = std::dynamic_pointer_cast<T>(node.CreatePart(typeid(T), &detail::IsA<T>));
    else if (node.IsNull())
        value.reset();
    else
        Read(node, *(value = std::make_shared<T>()));
}

template <class T>
void Read(const Node& node, std::optional<T>& value) {
    if (node.IsNull())
        value.reset();
    else
        Read(node, value.emplace());
}

template <class T>
void Read(const Node& node, std::vector<T>& values) {
    const NodeList items = node.Items();
    values = std::vector<T>(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        Read(items[i], values[i]);
}

template <class T, size_t Count>
void Read(const Node& node, std::array<T, Count>& values) {
    const NodeList items = node.Items(Count, Count);
    for (size_t i = 0; i < Count; ++i)
        Read(items[i], values[i]);
}

/// Keys are texts, enum names or whole numbers.
template <class K, class V>
void Read(const Node& node, OrderedMap<K, V>& map) {
    detail::ReadMap(node, map);
}

template <class K, class V, class Less>
void Read(const Node& node, std::map<K, V, Less>& map) {
    detail::ReadMap(node, map);
}

} // namespace engine
