/*
 * Writes values as text and reads them back. A finite number first becomes a Decimal, is rounded
 * there digit by digit, and is laid out by Write as its Layout says; WriteNumber picks that layout
 * from a letter, WritePattern from a pattern. FormatText copies the plain text and hands each
 * braced field to WriteField, which calls ToText. The parsers for numbers share ParseNumber, which
 * the formatter also uses for indexes, widths, precisions and exponents.
 */
#include "engine/core/text_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr std::size_t NotFound = std::string_view::npos;
// Bounds the padding a format can ask for, and doubles as "no limit" where a Layout should round
// nothing away.
constexpr int WidestField = 999;

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Space);
    return first == NotFound ? std::string_view() : text.substr(first, text.find_last_not_of(Space) - first + 1);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Text left over after the number refuses the whole, as does empty text, for which from_chars
    // reports an error.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    // from_chars also reads "inf" or "nan" in any case; only the spellings that WriteNumber
    // produces are let through.
    if (std::isfinite(value) || text == "NaN" || text == "Infinity" || text == "-Infinity")
        return value;
    return std::nullopt;
}

/// A number as its significant decimal digits, so that rounding acts on what a reader sees: 0.digits x 10^point.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    // 12.5 is digits "125" with point 2; 0.05 is digits "5" with point -1.
    int point = 0;

    template <class T>
    static Decimal Of(T number) {
        std::array<char, 32> buffer{};
        char* end = nullptr;
        if constexpr (std::integral<T>)
            end = std::to_chars(buffer.begin(), buffer.end(), number).ptr;
        else
            end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::scientific).ptr;

        Decimal decimal{.isNegative = number < 0};
        char* exponent = std::find(buffer.begin(), end, 'e');
        // The minus sign and the point both sort below '0', so only digits are copied.
        std::copy_if(buffer.begin(), exponent, std::back_inserter(decimal.digits), [](char c) { return c >= '0'; });
        // The scientific form has one digit before its point, hence the + 1: "1.25e+01" gives
        // "125" and point 2. An integer has no exponent, and all its digits are whole.
        decimal.point = exponent == end ? decimal.Size() : ParseInt({exponent + 1, end}).value_or(0) + 1;
        // Drops no value, only trailing zeros: 1500 becomes "15" with point 4, and zero becomes no
        // digits at all.
        decimal.KeepDigits(decimal.Size());
        return decimal;
    }

    int Size() const { return static_cast<int>(digits.size()); }
    char DigitAt(int index) const { return index >= 0 && index < Size() ? digits[index] : '0'; }
    std::string Sign() const { return isNegative ? "-" : ""; }

    // Rounds to the first `count` digits by looking at the next one alone, whatever the sign, so
    // halves go away from zero. A number rounded to nothing is reset, sign included: -0.001 with
    // two decimals prints "0.00".
    void KeepDigits(int count) {
        const bool roundsUp = DigitAt(count) >= '5';
        digits.resize(std::clamp(count, 0, Size()));
        // Rounding up turns trailing nines into zeros, which are not stored: "1996" cut to three
        // is "199", then "1", then "2". If all are nines, npos + 1 is 0 and everything goes; 9.96
        // then becomes "1" with point 2, which is 10.
        digits.erase(digits.find_last_not_of(roundsUp ? '9' : '0') + 1);
        if (roundsUp && digits.empty()) {
            digits = "1";
            ++point;
        } else if (roundsUp) {
            ++digits.back();
        } else if (digits.empty()) {
            *this = {};
        }
    }
};

struct Layout {
    // Zero lets a fraction start with its point, as ".5".
    int minWhole = 1;
    int minFraction = 0;
    int maxFraction = 0;
    bool isGrouped = false;
    bool isPercent = false;
    std::string prefix;
    std::string suffix;
};

std::string Write(Decimal number, const Layout& layout) {
    // The shift comes before the rounding, so decimals count on the percentage: 0.1234 with one
    // decimal gives 12.3.
    if (layout.isPercent)
        number.point += 2;
    number.KeepDigits(number.point + layout.maxFraction);

    std::string text = number.Sign() + layout.prefix;
    // `left` is the number of whole digits still to write. DigitAt answers '0' outside the stored
    // digits, which supplies both the padding (7 as "007") and the stripped zeros of 1500.
    for (int left = std::max(number.point, layout.minWhole); left > 0; --left) {
        text += number.DigitAt(number.point - left);
        if (layout.isGrouped && left > 1 && left % 3 == 1)
            text += ',';
    }
    // The difference is what rounding left after the point; it is negative for 1500, whose two
    // digits end before its point.
    const int fraction = std::max(layout.minFraction, number.Size() - number.point);
    if (fraction > 0)
        text += '.';
    for (int i = 0; i < fraction; ++i)
        text += number.DigitAt(number.point + i);
    return text + layout.suffix;
}

/// Switches to an exponent for tiny numbers and for those with more than `widest` digits before the point.
std::string WriteGeneral(Decimal number, int widest) {
    const int exponent = number.point - 1;
    // 0.0001 has exponent -4 and stays plain, 0.00001 becomes "1E-05". Zero has point 0, so
    // exponent -1, and stays plain too.
    if (exponent > -5 && exponent < widest)
        return Write(number, {.maxFraction = WidestField});
    number.point = 1;
    return Write(number, {.maxFraction = WidestField, .suffix = fmt::format("E{:+03}", exponent)});
}

// Reads the pattern as prefix, digit places and suffix. In "#,0.0%" the places are "#,0.0", so
// there is at least one whole digit, exactly one decimal and grouping; 12.3456 gives "1,234.6%".
std::string WritePattern(const Decimal& number, std::string_view pattern) {
    const auto literal = [](std::string_view part) {
        std::string text(part);
        std::erase_if(text, [](char c) { return c == '\'' || c == '\\'; });
        return text;
    };
    const std::size_t first = pattern.find_first_of("0#");
    // Without a digit place the pattern is plain text and the number does not appear.
    if (first == NotFound)
        return literal(pattern);
    const std::size_t begin = first > 0 && pattern[first - 1] == '.' ? first - 1 : first;
    const std::size_t end = std::min(pattern.find_first_not_of("0#,.", begin), pattern.size());
    const std::string_view places = pattern.substr(begin, end - begin);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));
    // Whole places are compulsory from the first '0' on, so a '#' after it counts as well; with no
    // '0' there are none.
    const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));
    // A percent sign right after a backslash or a quote is printed without multiplying by a
    // hundred.
    const std::size_t percent = pattern.find('%');

    return Write(number, {.minWhole = static_cast<int>(padded.size() - std::ranges::count(padded, ',')),
                          .minFraction = static_cast<int>(fraction.rfind('0') + 1),
                          .maxFraction = static_cast<int>(fraction.size()),
                          .isGrouped = whole.find(',') != NotFound,
                          .isPercent = percent != NotFound && !pattern.substr(0, percent).ends_with('\\') &&
                                       !pattern.substr(0, percent).ends_with('\''),
                          .prefix = literal(pattern.substr(0, begin)),
                          .suffix = literal(pattern.substr(end))});
}

template <class T>
std::string WriteNumber(T value, std::string_view format) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    // T is kept as it came: a float yields its own shortest digits, where widening 0.1f to double
    // would show the error.
    Decimal number = Decimal::Of(value);
    if (format.empty())
        format = "G";
    const auto letter = static_cast<unsigned char>(format[0]);
    // A single letter with at most two digits is a letter format; all else is a pattern.
    if (!std::isalpha(letter) || format.size() > 3 || format.find_first_not_of("0123456789", 1) != NotFound)
        return WritePattern(number, format);

    const std::optional<int> precision = ParseInt(format.substr(1));
    const int decimals = precision.value_or(2);
    switch (std::toupper(letter)) {
    case 'F':
        return Write(number, {.minFraction = decimals, .maxFraction = decimals});
    case 'N':
        return Write(number, {.minFraction = decimals, .maxFraction = decimals, .isGrouped = true});
    case 'P':
        return Write(number, {.minFraction = decimals, .maxFraction = decimals, .isPercent = true, .suffix = " %"});
    case 'D':
        return Write(number, {.minWhole = std::max(1, precision.value_or(1))});
    case 'G':
    case 'R':
        if (!precision || *precision == 0)
            return WriteGeneral(number, std::integral<T> ? WidestField : 15);
        // Here the precision counts significant digits: 1234 under "G2" keeps "12" and, with four
        // whole digits, is written "1.2E+03".
        number.KeepDigits(*precision);
        return WriteGeneral(number, *precision);
    case 'X':
        if constexpr (std::integral<T>)
            return fmt::format(fmt::runtime(letter == 'x' ? "{:0{}x}" : "{:0{}X}"), value, precision.value_or(1));
        // Only integers have a hexadecimal form; other types end in the error.
        [[fallthrough]];
    default:
        throw FormatError(fmt::format("Unknown number format \"{}\"", format));
    }
}

/// `field` is what stands between the braces.
std::optional<std::string> WriteField(std::string_view field, std::span<const FormatArg> args) {
    // The head ends at the first colon, so the comma in "{0:#,0}" belongs to the format and is not
    // read as a width.
    const std::string_view head = field.substr(0, field.find(':'));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == NotFound ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(args) || !width || *width > WidestField || *width < -WidestField)
        return std::nullopt;

    const std::string text = ToText(args[*index], field.substr(std::min(head.size() + 1, field.size())));
    // Counts UTF-8 code points by skipping continuation bytes, so "é" takes one place of the
    // width. Longer text is never cut.
    const auto letters = std::ranges::count_if(text, [](char c) { return (c & 0xc0) != 0x80; });
    const std::string padding(std::max<std::ptrdiff_t>(0, std::abs(*width) - letters), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string ToText(const FormatArg& value, std::string_view format) {
    return std::visit(
        [&]<class T>(const T& held) -> std::string {
            if constexpr (std::same_as<T, std::string>)
                return held;
            else if constexpr (std::same_as<T, bool>)
                return held ? "True" : "False";
            else
                return WriteNumber(held, format);
        },
        value.Value());
}

std::string FormatText(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char letter = format[i];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (i + 1 < format.size() && format[i + 1] == letter) {
            text += format[++i];
        } else {
            // A lone '}' finds itself here, so close == i marks it as malformed. The field ends at
            // the first '}', so its format cannot contain one.
            const std::size_t close = format.find('}', i);
            const auto field =
                close == NotFound || close == i ? std::nullopt : WriteField(format.substr(i + 1, close - i - 1), args);
            if (!field)
                throw FormatError(fmt::format("Cannot format \"{}\" with {} argument(s)", format, args.size()));
            text += *field;
            // The loop's own increment then steps past the closing brace.
            i = close;
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF.
    const auto is = [word = Trim(text)](std::string_view lowerCase) {
        return std::ranges::equal(word, lowerCase, {}, [](unsigned char c) { return std::tolower(c); });
    };
    if (is("true"))
        return true;
    return is("false") ? std::optional(false) : std::nullopt;
}

} // namespace engine
