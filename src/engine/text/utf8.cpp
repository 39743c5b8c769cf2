/*
 * Converts between UTF-8 bytes and code points, one character at a time in each direction.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i++]);
        int length = std::countl_one(lead);
        char32_t code = lead & (0x7f >> length);
        int missing = length - 1;
        // A byte that is no continuation stays unread and starts the next character. E2 82 AC
        // gives 0x2, 0x82, then 0x20AC.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            code = code << 6 | (text[i++] & 0x3f);
        decoded += length == 1 || length > 4 || missing > 0 ? U'\ufffd' : code;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (char32_t code : text) {
        int more = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The cast keeps the low byte: with two more bytes to come, 0x3fe0 leaves the marker 0xe0.
        encoded += static_cast<char>(more == 0 ? code : (0xff80 >> more) | code >> 6 * more);
        while (more-- > 0)
            encoded += static_cast<char>(0x80 | (code >> 6 * more & 0x3f));
    }
    return encoded;
}

} // namespace engine
