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

} // namespace

char16_t Win1252Character(unsigned char byte) {
    if (byte >= kFirstUnlikeLatin1 && byte < kPastUnlikeLatin1) {
        return kUnlikeLatin1[byte - kFirstUnlikeLatin1];
    }
    return byte;
}

int Win1252ByteOf(char32_t c) {
    if (c < kFirstUnlikeLatin1 || (c >= kPastUnlikeLatin1 && c < kPastLatin1)) {
        return static_cast<int>(c);
    }
    for (unsigned i = 0; i < kUnlikeLatin1.size(); ++i) {
        // Every entry is a whole character (none is a surrogate half).
        if (static_cast<char32_t>(kUnlikeLatin1[i]) == c) {
            return static_cast<int>(kFirstUnlikeLatin1 + i);
        }
    }
    return -1;
}

bool IsWin1252(char32_t c) {
    return Win1252ByteOf(c) >= 0;
}
