/*
 * Turns numbers into short texts and respells names, without keeping state. Big numbers are split
 * into a group of thousands, which selects the suffix, and a remainder, which FloatingToString
 * cuts to the digits left over. Snake case takes one word at a time from the front of the text,
 * with WordLength deciding where each ends.
 */
#include "framework/utils/string_utils.h"

#include "engine/core/text_format.h"
#include "framework/utils/math_utils.h"

namespace framework::StringUtils {

namespace {

constexpr std::array<std::string_view, 5> Suffixes{"", "K", "M", "B", "T"};
constexpr int Letters = 26;
constexpr std::string_view StrikeThroughEnding = "\u0336";

std::string Suffix(int group) {
    if (group < std::ssize(Suffixes))
        return std::string(Suffixes[group]);
    // Group 5 is "aa", 6 is "ab", and 31 is "ba".
    int extended = group - static_cast<int>(Suffixes.size());
    return {static_cast<char>('a' + extended / Letters), static_cast<char>('a' + extended % Letters)};
}

int Magnitude(double value) {
    double logarithm = std::log10(std::abs(value));
    // The logarithm of 0 is infinite, so zero counts as magnitude 0.
    return std::isfinite(logarithm) ? static_cast<int>(logarithm) : 0;
}

/// How many characters from `start` on lie between `first` and `last`.
size_t RunOf(std::string_view text, size_t start, char first, char last) {
    size_t end = start;
    while (end < text.size() && text[end] >= first && text[end] <= last)
        ++end;
    return end - start;
}

/// The length of the word that `text` begins with, or 0.
size_t WordLength(std::string_view text) {
    size_t capitals = RunOf(text, 0, 'A', 'Z');
    size_t small = RunOf(text, capitals, 'a', 'z');
    if (capitals >= 2 && text.substr(capitals).starts_with('\b'))
        return capitals;
    // In "HUDPanel" the run is four capitals, of which three are taken, leaving "Panel" whole.
    if (capitals >= 2)
        return small > 0 ? capitals - 1 : 1; // The last capital begins the next word.
    // Digits stay with the small letters before them: "Item12" is one word, but "A1" splits into
    // "a_1".
    size_t letters = capitals + small;
    return capitals == 1 && small == 0 ? 1 : letters + RunOf(text, letters, '0', '9');
}

} // namespace

std::string BigNumberToString(double target, int amountNumbers, bool shouldUseInt) {
    int group = Magnitude(target) / 3;
    if (group < 1)
        return FloatingToString(shouldUseInt ? std::trunc(target) + 0.0 : target, amountNumbers); // + 0 turns -0 to 0.
    double shown = target / std::pow(10.0, 3 * group);
    // 12345 is shown as 12.345, whose magnitude 1 leaves 3 - 1 - 1 = 1 decimal: "12.3K". An amount
    // below 1 means two decimals.
    return FloatingToString(shown, amountNumbers < 1 ? 2 : amountNumbers - 1 - Magnitude(shown)) + Suffix(group);
}

std::string BigNumberToString(float target, int amountNumbers) {
    return BigNumberToString(double{target}, amountNumbers);
}

std::string BigNumberToString(int target, int amountNumbers) {
    return BigNumberToString(static_cast<float>(target), amountNumbers);
}

std::string FloatingToString(double target, int amountNumbers, std::string_view format) {
    return ToText(MathUtils::Floor(target, amountNumbers), format);
}

std::string FloatingToString(float target, int amountNumbers, std::string_view format) {
    // A negative amount cuts whole digits here, so -1 turns 1234 into 1230, while the double
    // overload leaves such a value alone.
    auto scale = static_cast<float>(std::pow(10.0, amountNumbers));
    return ToText(std::floor(target * scale) / scale, format);
}

std::string ToSnakeCase(std::string_view text) {
    std::string snake;
    for (size_t start = 0; start < text.size();) {
        size_t length = WordLength(text.substr(start));
        if (length > 0 && start > 0)
            snake += '_';
        for (char letter : text.substr(start, length))
            snake += letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
        // A character that begins no word has length 0 and is dropped; stepping over at least one
        // keeps the loop moving. "Shop Panel" becomes "shop_panel".
        start += std::max<size_t>(length, 1);
    }
    return snake;
}

std::string StrikeThrough(std::string_view text) {
    std::string struck;
    for (size_t i = 0; i < text.size(); ++i) {
        struck += text[i];
        // UTF-8 continuation bytes have the top bits 10. The combining stroke must wait for a
        // character's last byte, or it would split the sequence and break the text.
        bool continuesInNextByte = i + 1 < text.size() && (text[i + 1] & 0xc0) == 0x80;
        if (!continuesInNextByte)
            struck += StrikeThroughEnding;
    }
    return struck;
}

} // namespace framework::StringUtils
