/*
 * Reads JSON text into a tree of values and gives checked access to it. The parser reports each
 * token to a Builder, which keeps the open containers on a stack. A finished value goes into the
 * innermost open container, or becomes the result when none is open. Malformed text and the As
 * methods' type mismatches end in a JsonError, whereas Find answers null.
 */
#include "engine/core/json.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

/// Builds a Json from the parser's calls, without recursion.
class Builder final : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    Json TakeResult() { return std::move(_result); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        // A whole number too large for int64_t, such as 9223372036854775808, becomes a real one
        // and may lose digits.
        return std::in_range<int64_t>(value) ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& key) override {
        Json::Members& members = _open.back().members;
        if (members.empty())
            members.reserve(MembersToExpect);
        // The member is stored with a null value, which the next Add at this level replaces.
        members.push_back({std::move(key), {}});
        return true;
    }
    bool start_object(size_t) override { return Open(); }
    bool start_array(size_t) override { return Open(); }
    // Close takes the container off the stack before Add runs, so that it lands in its parent and
    // not in itself.
    bool end_object() override { return Add(Close().members); }
    bool end_array() override { return Add(Close().items); }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        std::string_view message = error.what();
        // The library's messages start with a bracketed identifier, which is cut off. Throwing
        // here also stops the parser.
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    struct Container {
        Json::Array items;
        Json::Members members;
    };

    bool Open() {
        // With 128 containers open, the next one is refused. Building needs no recursion, but
        // destroying or copying the nested values does.
        if (_open.size() == Json::MaxDepth)
            throw JsonError("nested too deeply");
        _open.emplace_back();
        return true;
    }

    Container Close() {
        Container closed = std::move(_open.back());
        _open.pop_back();
        return closed;
    }

    bool Add(Json value) {
        if (_open.empty())
            _result = std::move(value);
        else if (!_open.back().members.empty())
            _open.back().members.back().value = std::move(value);
        else {
            Json::Array& items = _open.back().items;
            if (items.empty())
                items.reserve(ItemsToExpect);
            items.push_back(std::move(value));
        }
        return true;
    }

    /// Most objects and arrays are small, and growing one from nothing would take several allocations.
    static constexpr size_t MembersToExpect = 8, ItemsToExpect = 4;

    std::vector<Container> _open;
    Json _result;
};

// The reference points into the variant, so it holds only until that value is changed or
// destroyed.
template <class T, class Variant>
const T& Expect(const Variant& value, const char* what) {
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw JsonError(std::string("expected ") + what);
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(int64_t{value}) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
// Without this overload a literal would become a bool, since that conversion from a pointer beats
// the one to std::string.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The returned flag can be ignored because errors throw. Being strict makes anything but
    // comments and white space after the value an error.
    nlohmann::ordered_json::sax_parse(text, &builder, nlohmann::ordered_json::input_format_t::json, /*strict=*/true,
                                      /*ignore_comments=*/true);
    return builder.TakeResult();
}

bool Json::AsBool() const {
    return Expect<bool>(_value, "true or false");
}

// A number written as 2.0 is held as a double and is refused here.
int64_t Json::AsInt() const {
    return Expect<int64_t>(_value, "a whole number");
}

double Json::AsDouble() const {
    // Whole numbers are accepted too, though beyond 2^53 they may be rounded.
    return IsInt() ? static_cast<double>(AsInt()) : Expect<double>(_value, "a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>(_value, "a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>(_value, "an array");
}

const Json::Members& Json::AsObject() const {
    return Expect<Members>(_value, "an object");
}

const Json* Json::Find(std::string_view key) const {
    const Json* found = nullptr;
    // The check keeps AsObject from throwing on other types. The loop has no early exit, so
    // {"a":1,"a":2} gives 2.
    if (IsObject())
        for (const Member& member : AsObject())
            if (member.key == key)
                found = &member.value;
    return found;
}

} // namespace engine
