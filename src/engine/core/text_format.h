// Turns values into text and back, the same in every locale. Unlike fmt, the format strings here are data: they come
// from content and translations.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A malformed format, or one that asks for an argument that is not there.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value to be formatted. It owns its text, so it can be kept and formatted again when the language changes.
class FormatArg {
public:
    using Variant = std::variant<std::string, bool, std::int64_t, float, double>;

    FormatArg() = default;
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}
    FormatArg(const char* text) : _value(std::string(text)) {}
    FormatArg(char letter) : _value(std::string(1, letter)) {}
    FormatArg(float number) : _value(number) {}
    FormatArg(double number) : _value(number) {}
    template <std::integral T>
    FormatArg(T number) : _value(static_cast<std::conditional_t<std::same_as<T, bool>, bool, std::int64_t>>(number)) {}
    template <class T>
        requires requires(const T& value) { std::string(value.ToString()); }
    FormatArg(const T& value) : _value(std::string(value.ToString())) {}

    const Variant& Value() const { return _value; }
    bool operator==(const FormatArg&) const = default;

private:
    Variant _value;
};

using FormatArgs = std::vector<FormatArg>;

/// With no format, a number takes the shortest form that reads back the same ("3", "0.1", "1E-05") and a bool is
/// "True" or "False". Numbers take a letter with an optional precision (F fixed, N grouped, P percent, D padded,
/// X hexadecimal, G general) or a pattern such as "00", "0.##" or "#,0.0%"; halves round away from zero.
std::string ToText(const FormatArg& value, std::string_view format = {});

/// Replaces each "{index[,width][:format]}"; a negative width aligns left, and "{{" and "}}" are braces. Surplus
/// arguments are ignored. Throws FormatError.
std::string FormatText(std::string_view format, std::span<const FormatArg> args);

template <std::convertible_to<FormatArg>... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatText(format, std::span<const FormatArg>(list));
}

// These accept the whole text or nothing, apart from white space around it. A number out of range is refused.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in either case.
std::optional<bool> ParseBool(std::string_view text);

} // namespace engine
