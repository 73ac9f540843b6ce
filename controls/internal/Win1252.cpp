#include "Win1252.h"

#include <array>

namespace {

// Unicode of the bytes 0x80..0x9F, the one block where Windows-1252 differs
// from Latin-1: letters and signs in place of the C1 control characters, of
// which only the five undefined bytes keep theirs.
constexpr std::array<char16_t, 32> kUnlikeLatin1 = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr unsigned kFirstUnlikeLatin1 = 0x80;
constexpr unsigned kPastUnlikeLatin1 = 0xA0;
constexpr unsigned kPastLatin1 = 0x100;

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The character of one byte.
char16_t Win1252Character(unsigned char byte) {
    if (byte >= kFirstUnlikeLatin1 && byte < kPastUnlikeLatin1) {
        return kUnlikeLatin1[byte - kFirstUnlikeLatin1];
    }
    return byte;
}

// The byte of `c`, or -1 when Windows-1252 has none.
int Win1252ByteOf(char16_t c) {
    if (c < kFirstUnlikeLatin1 || (c >= kPastUnlikeLatin1 && c < kPastLatin1)) {
        return static_cast<int>(c);
    }
    for (unsigned i = 0; i < kUnlikeLatin1.size(); ++i) {
        if (kUnlikeLatin1[i] == c) {
            return static_cast<int>(kFirstUnlikeLatin1 + i);
        }
    }
    return -1;
}

} // namespace

std::u16string Utf16FromWin1252(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (const char byte : text) {
        result.push_back(Win1252Character(static_cast<unsigned char>(byte)));
    }
    return result;
}

std::string Win1252FromUtf16(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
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
