/*
 * Builds compact JSON text token by token, and turns parsed JSON back into plain values. Keys,
 * values and opening brackets all pass through Raw, which judges by the last character written
 * whether a comma is due, so no nesting is tracked. A conversion that fails throws JsonError; the
 * templates in the header catch it and hand its message to NoteProblem, which puts the path held
 * in Where before it.
 */
#include "framework/save/save_forms.h"

#include "engine/text/utf8.h"

namespace framework::SaveForms {

void Writer::Open(char bracket) {
    Raw({&bracket, 1});
}

void Writer::Close(char bracket) {
    _text += bracket;
}

void Writer::Key(std::string_view key) {
    Text(key);
    _text += ':';
}

void Writer::Raw(std::string_view token) {
    // A string ending in a bracket does not mislead this, as its token ends in a quote.
    if (!_text.empty() && _text.back() != '{' && _text.back() != '[' && _text.back() != ':')
        _text += ',';
    _text += token;
}

void Writer::Text(std::string_view text) {
    constexpr std::u32string_view escaped = U"\"\\\b\f\n\r\t";
    // Same order as `escaped`: a newline is at index 4 in both, and gives \n.
    constexpr std::string_view escapes = "\"\\bfnrt";
    std::string quoted = "\"";
    // Decoding also mends bytes that are not UTF-8, which would make the whole file unreadable.
    for (char32_t letter : DecodeUtf8(text)) {
        if (size_t index = escaped.find(letter); index != escaped.npos)
            quoted += {'\\', escapes[index]};
        else if (letter < 0x20)
            quoted += fmt::format("\\u{:04x}", static_cast<unsigned>(letter));
        else
            quoted += EncodeUtf8({&letter, 1});
    }
    Raw(quoted + '"');
}

void Writer::Real(const FormatArg& number) {
    // JSON has no number for these, so they go as strings that ToReal knows; a whole 3 becomes
    // 3.0.
    const std::string text = ToText(number);
    if (text == "NaN" || text.ends_with("Infinity"))
        Text(text);
    else
        Raw(text.find_first_of(".E") == text.npos ? text + ".0" : text);
}

void NoteProblem(std::string_view why) {
    std::string where;
    // "Items", "[2]", "Count" become "Items[2].Count".
    for (const std::string& name : *Where)
        where += (where.empty() || name.starts_with('[') ? "" : ".") + name;
    Problems->push_back(fmt::format("{}: {}", where, why));
}

bool ToBool(const Json& json) {
    return json.IsString() ? Require(ParseBool(json.AsString())) : ToReal(json) != 0;
}

int64_t ToInteger(const Json& json) {
    if (json.IsInt())
        return json.AsInt();
    if (json.IsString())
        return Require(ParseInt64(json.AsString()));
    const double rounded = std::nearbyint(ToReal(json));
    // The cast is undefined from 2^63 up. NaN fails the comparison too, and so throws.
    return Require(std::abs(rounded) < 0x1p63 ? std::optional(static_cast<int64_t>(rounded)) : std::nullopt);
}

double ToReal(const Json& json) {
    using Limits = std::numeric_limits<double>;
    if (!json.IsString())
        return json.IsBool() ? json.AsBool() : json.AsDouble();
    const std::string& text = json.AsString();
    return text == "NaN"         ? Limits::quiet_NaN()
           : text == "Infinity"  ? Limits::infinity()
           : text == "-Infinity" ? -Limits::infinity()
                                 : Require(ParseDouble(text));
}

std::string ToString(const Json& json) {
    return json.IsBool()     ? ToText(json.AsBool())
           : json.IsInt()    ? ToText(json.AsInt())
           : json.IsNumber() ? ToText(json.AsDouble())
                             : json.AsString();
}

} // namespace framework::SaveForms
