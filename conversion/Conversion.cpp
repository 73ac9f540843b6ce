#include "Conversion.h"

#include <array>
#include <limits>

namespace {

constexpr std::int32_t kFirstNegativeDigit = -1;  // written as 'g'
constexpr std::int32_t kLastNegativeDigit = -20;  // written as 'z'
constexpr char kUnknownDigit = '?';

bool InRange(char c, char first, char last) { return c >= first && c <= last; }

std::int32_t Offset(char c, char first) { return static_cast<std::int32_t>(c - first); }

// The widest digit text: 32 binary digits for -2147483648 (negative bases
// shrink the value at least as fast as their positive twins).
constexpr std::size_t kMaxDigits = 32;

constexpr std::uint32_t kDecimalBound = 214748364;   // largest value that may take one more digit
constexpr std::uint32_t kHexadecimalBound = 0x0FFFFFFF;
constexpr std::uint32_t kMagnitudeOfMin = 2147483648U;

struct Cursor {
    std::string_view text;
    std::size_t at = 0;

    bool AtEnd() const { return at == text.size(); }
    char Peek(std::size_t ahead = 0) const {
        return at + ahead < text.size() ? text[at + ahead] : '\0';
    }
};

// The value of a digit of the reading rule in `radix` (10 or 16), or -1.
int ReadingDigit(char c, std::uint32_t radix) {
    if (InRange(c, '0', '9')) {
        return c - '0';
    }
    if (radix == 16 && InRange(c, 'A', 'F')) {
        return c - 'A' + 10;
    }
    if (radix == 16 && InRange(c, 'a', 'f')) {
        return c - 'a' + 10;
    }
    return -1;
}

[[noreturn]] void Reject(std::string_view text, const char* why) {
    throw ConversionError("'" + std::string(text) + "' is no valid number: " + why);
}

// Reads the digits from the cursor to the end of the text; each digit is added
// only while the value so far does not exceed `bound`, so nothing overflows.
std::uint32_t ReadDigits(Cursor cursor, std::uint32_t radix, std::uint32_t bound) {
    if (cursor.AtEnd()) {
        Reject(cursor.text, "digits expected");
    }
    std::uint32_t value = 0;
    for (; !cursor.AtEnd(); ++cursor.at) {
        const int digit = ReadingDigit(cursor.Peek(), radix);
        if (digit < 0) {
            Reject(cursor.text, "unexpected character");
        }
        if (value > bound) {
            Reject(cursor.text, "out of range");
        }
        value = value * radix + static_cast<std::uint32_t>(digit);
    }
    return value;
}

bool IsHexadecimalPrefix(const Cursor& cursor, std::size_t& length) {
    const char first = cursor.Peek();
    if (first == '$' || first == 'x' || first == 'X') {
        length = 1;
        return true;
    }
    const char second = cursor.Peek(1);
    if (first == '0' && (second == 'x' || second == 'X')) {
        length = 2;
        return true;
    }
    return false;
}

} // namespace

std::int32_t DigitValue(char c) {
    if (InRange(c, '0', '9')) {
        return Offset(c, '0');
    }
    if (InRange(c, 'A', 'Z')) {
        return Offset(c, 'A') + 10;
    }
    if (InRange(c, 'a', 'f')) {
        return Offset(c, 'a') + 10;
    }
    if (InRange(c, 'g', 'z')) {
        return kFirstNegativeDigit - Offset(c, 'g');
    }
    return 0;
}

char DigitChar(std::int32_t digit) {
    static constexpr std::string_view kPositive = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::string_view kNegative = "ghijklmnopqrstuvwxyz";
    if (digit >= 0 && static_cast<std::size_t>(digit) < kPositive.size()) {
        return kPositive[static_cast<std::size_t>(digit)];
    }
    if (digit <= kFirstNegativeDigit && digit >= kLastNegativeDigit) {
        return kNegative[static_cast<std::size_t>(kFirstNegativeDigit - digit)];
    }
    return kUnknownDigit;
}

std::int32_t BaseToInt(std::string_view text, std::int32_t base) {
    // Unsigned arithmetic wraps modulo 2^32 by definition; signed would overflow.
    const auto radix = static_cast<std::uint32_t>(base);
    std::uint32_t result = 0;
    for (const char c : text) {
        result = static_cast<std::uint32_t>(DigitValue(c)) + result * radix;
    }
    return static_cast<std::int32_t>(result);
}

std::string IntToBase(std::int32_t value, std::int32_t base) {
    if (base == 0) {
        throw DivisionByZero("IntToBase: division by base 0");
    }
    if (base == -1 && value == std::numeric_limits<std::int32_t>::min()) {
        throw IntegerOverflow("IntToBase: -2147483648 divided by -1 overflows");
    }
    if ((base == 1 || base == -1) && value != 0) {
        throw BaseWithoutDigits("IntToBase: base " + IntToDecimal(base) +
                                " has no digit text for " + IntToDecimal(value));
    }
    std::array<char, kMaxDigits> digits{};
    auto first = digits.end();
    do {
        *--first = DigitChar(value % base);
        value /= base;
    } while (value != 0);
    return {first, digits.end()};
}

std::int32_t DecimalToInt(std::string_view text) {
    Cursor cursor{text};
    while (cursor.Peek() == ' ') {
        ++cursor.at;
    }
    std::size_t prefix = 0;
    if (IsHexadecimalPrefix(cursor, prefix)) {
        cursor.at += prefix;
        return static_cast<std::int32_t>(ReadDigits(cursor, 16, kHexadecimalBound));
    }
    const char sign = cursor.Peek();
    const bool negative = sign == '-';
    if (negative || sign == '+') {
        ++cursor.at;
    }
    const std::uint32_t magnitude = ReadDigits(cursor, 10, kDecimalBound);
    if (magnitude > (negative ? kMagnitudeOfMin : kMagnitudeOfMin - 1)) {
        Reject(text, "out of range");
    }
    // Negating in unsigned arithmetic keeps -2147483648 defined.
    return static_cast<std::int32_t>(negative ? 0U - magnitude : magnitude);
}

std::string IntToDecimal(std::int32_t value) {
    const bool negative = value < 0;
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (negative) {
        magnitude = 0U - magnitude;
    }
    std::array<char, 11> buffer{};
    auto first = buffer.end();
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) {
        *--first = '-';
    }
    return {first, buffer.end()};
}
