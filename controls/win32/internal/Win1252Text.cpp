/*
 * Converts between Windows-1252 bytes and UTF-16 one character at a time through the table of
 * internal/Win1252.h, in one loop for each direction.
 */
#include "Win1252Text.h"

#include "internal/Win1252.h"

namespace {

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::u16string Utf16FromWin1252(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (const char byte : text) {
        // Where char is signed, byte 0xC4 would reach the table as -60 without the cast.
        result.push_back(Win1252Character(static_cast<unsigned char>(byte)));
    }
    return result;
}

std::string Win1252FromUtf16(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A surrogate without its partner, also one at the end, goes on to the table lookup alone.
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i; // no character beyond the first plane is in Windows-1252
            result.push_back(kMissingWin1252);
            continue;
        }
        const int byte = Win1252ByteOf(text[i]);
        result.push_back(byte < 0 ? kMissingWin1252 : static_cast<char>(byte));
    }
    return result;
}
