// The JSON forms of saved values. A record is saved by the public part of its field list, under the fields' own names;
// a null is an empty optional.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "framework/values/changeable_value.h"

namespace framework {

namespace SaveForms {

/// Far above any real map. Filling one takes the square of its size, so a longer one would stall the start.
constexpr size_t LongestMap = 10'000;

/// Writes compact JSON, and puts in the commas.
class Writer {
public:
    void Open(char bracket);
    void Close(char bracket);
    void Key(std::string_view key);
    void Raw(std::string_view token);
    void Text(std::string_view text);
    void Real(const FormatArg& number);

    const std::string& Result() const { return _text; }

private:
    std::string _text;
};

// These convert as far as they can (a text to a number, say), and throw JsonError otherwise.
bool ToBool(const Json& json);
int64_t ToInteger(const Json& json);
double ToReal(const Json& json);
std::string ToString(const Json& json);

/// What a read found wrong, each as "where: why"; the part that was wrong keeps its value. ReadClass collects them.
inline AppStatic<std::vector<std::string>> Problems;
/// The names from the class down to the value being read.
inline AppStatic<std::vector<std::string>> Where;

/// Names one more step on the way to the value being read, while it lives.
class Within {
public:
    explicit Within(std::string_view name) { Where->emplace_back(name); }
    Within(const Within&) = delete;
    Within& operator=(const Within&) = delete;
    ~Within() { Where->pop_back(); }
};

void NoteProblem(std::string_view why);

template <class T>
T Require(std::optional<T> parsed) {
    if (!parsed)
        throw JsonError("the value does not parse");
    return *parsed;
}

template <class T, template <class> class Template>
constexpr bool IsInstanceOf = false;
template <class T, template <class> class Template>
constexpr bool IsInstanceOf<Template<T>, Template> = true;

template <class T>
concept Observable = IsInstanceOf<T, ChangeableValue> || IsInstanceOf<T, ChangeableValueObject>;

/// Calls `visit(name, field)` for the described members of T itself that have the modifiers.
template <class T, unsigned Modifiers>
void ForEachMember(auto& object, auto visit) {
    [&]<template <class...> class List, class... Member>(List<Member...>) {
        if constexpr ((Modifiers & boost::describe::mod_static) != 0)
            (visit(Member::name, **Member::pointer), ...);
        else
            (visit(Member::name, object.*Member::pointer), ...);
    }(boost::describe::describe_members<T, Modifiers>());
}

template <class T>
void Write(Writer& out, const T& value) {
    auto writeMember = [&](std::string_view key, const auto& member) {
        out.Key(key);
        Write(out, member);
    };
    if constexpr (std::same_as<T, bool>) {
        out.Raw(value ? "true" : "false");
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        out.Raw(std::to_string(static_cast<int64_t>(value)));
    } else if constexpr (std::floating_point<T>) {
        out.Real(value);
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, DateTime> || std::same_as<T, TimeSpan>) {
        out.Text(ToText(value));
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        value ? Write(out, *value) : out.Raw("null");
    } else if constexpr (std::ranges::range<T> && !requires { typename T::key_type; }) {
        out.Open('[');
        for (const auto& item : value)
            Write(out, item);
        out.Close(']');
    } else {
        out.Open('{');
        if constexpr (Observable<T>) {
            if constexpr (IsInstanceOf<T, ChangeableValue>)
                writeMember("HasValue", value.HasValue());
            writeMember("Value", value.Value());
        } else if constexpr (std::ranges::range<T>) {
            for (const auto& [key, item] : value)
                if constexpr (std::is_enum_v<typename T::key_type>)
                    writeMember(EnumName(key), item);
                else
                    writeMember(ToText(key), item);
        } else {
            ForEachMember<T, boost::describe::mod_public>(value, writeMember);
        }
        out.Close('}');
    }
}

/// A new T from its form. Throws JsonError when any part of it does not fit.
template <class T>
T Convert(const Json& json) {
    T value{};
    if constexpr (std::same_as<T, bool>) {
        value = ToBool(json);
    } else if constexpr (std::integral<T>) {
        const int64_t number = ToInteger(json);
        if (!std::in_range<T>(number))
            throw JsonError(fmt::format("{} does not fit the field", number));
        value = static_cast<T>(number);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(Convert<std::underlying_type_t<T>>(json));
    } else if constexpr (std::floating_point<T>) {
        // No saved quantity is endless or undefined; such a value only spreads into every sum it meets.
        const double number = ToReal(json);
        if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<T>::max())
            throw JsonError(fmt::format("{} is not a number that the field can hold",
                                        json.IsString() ? json.AsString() : ToText(number)));
        value = static_cast<T>(number);
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.IsNull() ? "" : ToString(json);
    } else if constexpr (std::same_as<T, DateTime> || std::same_as<T, TimeSpan>) {
        value = Require(T::Parse(json.AsString()));
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        if (!json.IsNull())
            value = Convert<typename T::value_type>(json);
    } else if constexpr (Observable<T>) {
        json.AsObject();
        if (const Json* member = json.Find("Value"))
            value.SetValue(Convert<typename T::ValueType>(*member));
    } else if constexpr (requires { typename T::key_type; }) {
        using Key = typename T::key_type;
        if (json.AsObject().size() > LongestMap)
            throw JsonError("the map is too long");
        // An entry that does not read is left out, and the others are kept.
        for (const Json::Member& member : json.AsObject()) {
            const Within within(member.key);
            try {
                std::optional<Key> key;
                if constexpr (std::is_enum_v<Key>)
                    key = ParseEnum<Key>(member.key);
                auto item = Convert<typename T::mapped_type>(member.value);
                value[key ? *key : Convert<Key>(member.key)] = std::move(item);
            } catch (const JsonError& error) {
                NoteProblem(error.what());
            }
        }
    } else if constexpr (std::ranges::range<T>) {
        // An item that does not read takes its type's default, so that the others keep their places.
        for (const Json& item : json.AsArray()) {
            const Within within(fmt::format("[{}]", value.size()));
            try {
                value.push_back(Convert<typename T::value_type>(item));
            } catch (const JsonError& error) {
                NoteProblem(error.what());
                value.push_back(typename T::value_type{});
            }
        }
    } else {
        json.AsObject();
        // A member that does not read keeps its default, and the others are kept.
        ForEachMember<T, boost::describe::mod_public>(value, [&]<class Field>(const char* name, Field& field) {
            if (const Json* member = json.Find(name)) {
                const Within within(name);
                try {
                    field = Convert<Field>(*member);
                } catch (const JsonError& error) {
                    NoteProblem(error.what());
                }
            }
        });
    }
    return value;
}

} // namespace SaveForms

} // namespace framework
