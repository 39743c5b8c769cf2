/*
 * Turns content nodes into the basic values that fields are made of: numbers, text, vectors,
 * rotations, colours and boxes. Composite values read each part through the overload for its type,
 * so range checks apply inside them and a bad part fails at its own node. The helpers at the end
 * serve the templates in read.h.
 */
#include "engine/assets/read.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {

namespace {

std::string_view WithoutUnderscore(std::string_view field) {
    return field.substr(field.starts_with('_') ? 1 : 0);
}

template <int Count, class T>
void ReadAxes(const Node& node, glm::vec<Count, T>& vector, size_t atLeast = Count) {
    if (node.IsNumber()) {
        Read(node, vector.x);
        // x has already passed its own range check, so 2 spreads to (2, 2, 2).
        vector = glm::vec<Count, T>(vector.x);
        return;
    }
    int axis = 0;
    for (const Node& item : node.Items(atLeast, Count))
        Read(item, vector[axis++]);
}

} // namespace

void Read(const Node& node, bool& value) {
    value = node.AsBool();
}

void Read(const Node& node, int& value) {
    // The check comes before the cast because AsInt is wider than int: 3000000000 fails here
    // instead of wrapping to a negative number.
    if (!std::in_range<int>(node.AsInt()))
        node.Fail(fmt::format("{} is out of range: a whole number here lies between {} and {}", node.AsInt(),
                              std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    value = static_cast<int>(node.AsInt());
}

void Read(const Node& node, int64_t& value) {
    value = node.AsInt();
}

void Read(const Node& node, float& value) {
    value = node.AsFloat();
    if (!std::isfinite(value))
        node.Fail("the number is out of range");
}

void Read(const Node& node, double& value) {
    value = node.AsDouble();
}

void Read(const Node& node, std::string& value) {
    value = node.AsString();
}

void Read(const Node& node, Vector2& value) {
    ReadAxes(node, value);
}

void Read(const Node& node, Vector3& value) {
    ReadAxes(node, value, 2);
}

void Read(const Node& node, Vector4& value) {
    ReadAxes(node, value);
}

void Read(const Node& node, Vector2Int& value) {
    ReadAxes(node, value);
}

void Read(const Node& node, Vector3Int& value) {
    ReadAxes(node, value);
}

// A list needs all three angles here: going through the Vector3 overload would let [x, y] pass and
// spread one number over every axis.
void Read(const Node& node, Quaternion& value) {
    Vector3 angles;
    if (node.IsNumber())
        Read(node, angles.z);
    else
        ReadAxes(node, angles);
    value = FromEuler(angles);
}

void Read(const Node& node, Color& value) {
    if (node.IsArray()) {
        const NodeList items = node.Items(2, 2);
        Read(items[0], value);
        // Alpha comes second because reading the colour replaces the whole value: ["#ff880080", 1]
        // ends opaque.
        Read(items[1], value.a);
    } else if (std::optional<Color> color = Color::Parse(node.AsString())) {
        value = *color;
    } else {
        node.Fail("expected a colour such as \"#ff8800\"");
    }
}

void Read(const Node& node, Bounds& value) {
    for (const Node& member : node.Members()) {
        if (member.Key() != "center" && member.Key() != "size")
            detail::FailUnknownField(member, typeid(Bounds));
        Read(member, member.Key() == "center" ? value.center : value.size);
    }
}

void Read(const Node& node, Rect& value) {
    Vector4 numbers;
    ReadAxes(node, numbers);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

namespace detail {

void FailUnknownField(const Node& member, const std::type_info& type) {
    member.Fail(fmt::format("{} has no field \"{}\"", TypeName(type), member.Key()));
}

void FailMissingField(const Node& node, const char* field) {
    // `_lungeTime` is reported as "lungeTime", the key that content has to use.
    std::string_view name = WithoutUnderscore(field);
    node.Fail(fmt::format("\"{}{}\" is required", ToLower(name[0]), name.substr(1)));
}

int ParseIntKey(const Node& member) {
    std::string_view key = member.Key();
    int number = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // from_chars stops at the first character it cannot use, so "12a" gives 12 without an error
    // and only the end check refuses it. An empty key, or a number too large for int, sets the
    // error.
    if (error != std::errc() || end != key.data() + key.size())
        member.Fail("the key must be a whole number");
    return number;
}

} // namespace detail

} // namespace engine
