// A JSON value that is cheap to include.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Malformed text, or a value taken as what it is not.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Objects keep their keys in order, and whole numbers are told from real ones.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    /// Deeper nesting is refused, so that no text can exhaust the stack.
    static constexpr int MaxDepth = 128;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(Array items);
    Json(Members members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Comments are allowed. A key that occurs twice is kept twice.
    static Json Parse(std::string_view text);

    bool IsNull() const { return _value.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInt() const { return std::holds_alternative<int64_t>(_value); }
    /// Whole or real.
    bool IsNumber() const { return IsInt() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    bool AsBool() const;
    int64_t AsInt() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;
    /// For taking a parsed value apart without copying it.
    Array& AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
    Members& AsObject() { return const_cast<Members&>(std::as_const(*this).AsObject()); }

    /// The last member of that name; null when there is none or this is no object.
    const Json* Find(std::string_view key) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> _value;
};

struct Json::Member {
    std::string key;
    Json value;
};

} // namespace engine
