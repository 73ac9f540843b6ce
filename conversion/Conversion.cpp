#include "Conversion.h"

#include <array>
#include <limits>
#include <utility>

namespace conversion {
namespace {

// The characters of the digits 0..35, and of the negative digits -1..-20 at
// the index of their magnitude.
constexpr std::string_view kPositiveAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kNegativeAlphabet = "0ghijklmnopqrstuvwxyz";
constexpr char kUnknownDigit = '?';

constexpr bool InRange(char c, char first, char last) {
    return c >= first && c <= last;
}

constexpr std::int32_t Offset(char c, char first) {
    return static_cast<std::int32_t>(c - first);
}

// The widest digit text: 32 binary digits for -2147483648 (negative bases
// shrink the value at least as fast as their positive twins).
constexpr std::size_t kMaxDigits = 32;
// The widest decimal text: "-2147483648", a sign and ten digits.
constexpr std::size_t kMaxDecimalChars = 11;
// Two characters for each of the numbers 0..99 (DigitSet::pairs).
constexpr std::size_t kDigitPairChars = 200;

constexpr std::uint32_t kDecimalBound = 214748364; // largest value that may take one more digit
constexpr std::uint32_t kHexadecimalBound = 0x0FFFFFFF;
constexpr std::uint32_t kMagnitudeOfMin = 2147483648U;

// The bases of the base field. IntToBase writes them through code compiled for
// each base, so the division by the base becomes a multiplication or a shift.
constexpr std::int32_t kFirstFastBase = 2;
constexpr std::int32_t kLastFastBase = 16;

// The characters of one sign's digits, indexed by magnitude: `single[d]` for
// the digit d, and `pairs[2n]`, `pairs[2n + 1]` for the two decimal
// digits of n in 0..99, so decimal text takes one division per two digits.
struct DigitSet {
    std::string_view single;
    std::array<char, kDigitPairChars> pairs;
};

constexpr DigitSet MakeDigitSet(std::string_view single) {
    DigitSet set{single, {}};
    for (std::size_t n = 0; n < kDigitPairChars / 2; ++n) {
        set.pairs[2 * n] = single[n / 10];
        set.pairs[2 * n + 1] = single[n % 10];
    }
    return set;
}

// `x` negated modulo 2^32 when `negate` holds: the one step between a signed
// value and its magnitude, defined for -2147483648 as well.
constexpr std::uint32_t NegatedIf(bool negate, std::uint32_t x) {
    return negate ? 0U - x : x;
}

constexpr std::uint32_t MagnitudeOf(std::int32_t value) {
    return NegatedIf(value < 0, static_cast<std::uint32_t>(value));
}

constexpr DigitSet kPositiveDigits = MakeDigitSet(kPositiveAlphabet);
constexpr DigitSet kNegativeDigits = MakeDigitSet(kNegativeAlphabet);

// One entry for every value of a char, the index of the tables below.
constexpr std::size_t kCharValues = 256;

constexpr std::int32_t ComputeDigitValue(char c) {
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
        return -1 - Offset(c, 'g');
    }
    return 0;
}

// Digit values by character, looked up once per character of BaseToInt.
constexpr std::array<std::int8_t, kCharValues> kDigitValues = [] {
    std::array<std::int8_t, kCharValues> values{};
    for (std::size_t byte = 0; byte < values.size(); ++byte) {
        values[byte] = static_cast<std::int8_t>(ComputeDigitValue(static_cast<char>(byte)));
    }
    return values;
}();

// Digits of the reading rule by character: 0..15 for "0"-"9", "A"-"F" and
// "a"-"f", -1 for every other character.
constexpr std::array<std::int8_t, kCharValues> kHexadecimalDigits = [] {
    std::array<std::int8_t, kCharValues> digits{};
    for (std::size_t byte = 0; byte < digits.size(); ++byte) {
        const char c = static_cast<char>(byte);
        const bool hexadecimal =
            InRange(c, '0', '9') || InRange(c, 'A', 'F') || InRange(c, 'a', 'f');
        digits[byte] = static_cast<std::int8_t>(hexadecimal ? ComputeDigitValue(c) : -1);
    }
    return digits;
}();

// The index of `c` in a table of kCharValues entries.
std::size_t TableIndexOf(char c) {
    return static_cast<unsigned char>(c);
}

// Writes the digits of `magnitude` in Base right-aligned before `end` and
// returns where the text starts.
template <std::uint32_t Base>
char* WriteDigits(std::uint32_t magnitude, const DigitSet& digits, char* end) {
    if constexpr (Base == 10) {
        for (; magnitude >= 100; magnitude /= 100) {
            const std::size_t pair = 2 * (magnitude % 100);
            *--end = digits.pairs[pair + 1];
            *--end = digits.pairs[pair];
        }
    }
    do {
        *--end = digits.single[magnitude % Base];
        magnitude /= Base;
    } while (magnitude != 0);
    return end;
}

// A value in a base of the base field. Division truncates toward zero, so a
// negative value has the digits of its magnitude, each negated.
template <std::uint32_t Base> std::string FastIntToBase(std::int32_t value) {
    std::array<char, kMaxDigits> digits{};
    char* const end = digits.data() + digits.size();
    char* const first =
        WriteDigits<Base>(MagnitudeOf(value), value < 0 ? kNegativeDigits : kPositiveDigits, end);
    return {first, end};
}

using BaseWriter = std::string (*)(std::int32_t);

template <std::size_t... Offsets>
constexpr std::array<BaseWriter, sizeof...(Offsets)>
MakeBaseWriters(std::index_sequence<Offsets...>) {
    return {&FastIntToBase<kFirstFastBase + Offsets>...};
}

constexpr auto kBaseWriters =
    MakeBaseWriters(std::make_index_sequence<kLastFastBase - kFirstFastBase + 1>{});

// Any other base, negative ones included, by plain signed division.
std::string SlowIntToBase(std::int32_t value, std::int32_t base) {
    std::array<char, kMaxDigits> digits{};
    auto first = digits.end();
    do {
        *--first = DigitChar(value % base);
        value /= base;
    } while (value != 0);
    return {first, digits.end()};
}

[[noreturn]] void Reject(std::string_view text, const char* why) {
    throw ConversionError("'" + std::string(text) + "' is no valid number: " + why);
}

// The value of a digit of the reading rule in Radix (10 or 16), or -1.
template <std::uint32_t Radix> int ReadingDigit(char c) {
    if constexpr (Radix == 16) {
        return kHexadecimalDigits[TableIndexOf(c)];
    } else {
        return InRange(c, '0', '9') ? c - '0' : -1;
    }
}

// Reads `digits` to their end in Radix; each digit is added only while the
// value so far does not exceed `bound`, so nothing overflows. `text` is the
// whole text, for the failure's message.
template <std::uint32_t Radix>
std::uint32_t ReadDigits(std::string_view digits, std::uint32_t bound, std::string_view text) {
    if (digits.empty()) {
        Reject(text, "digits expected");
    }
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = ReadingDigit<Radix>(c);
        if (digit < 0) {
            Reject(text, "unexpected character");
        }
        if (value > bound) {
            Reject(text, "out of range");
        }
        value = value * Radix + static_cast<std::uint32_t>(digit);
    }
    return value;
}

// The length of the hexadecimal prefix that starts `rest`, or 0.
std::size_t HexadecimalPrefixLength(std::string_view rest) {
    const char first = rest.empty() ? '\0' : rest[0];
    if (first == '$' || first == 'x' || first == 'X') {
        return 1;
    }
    const char second = rest.size() > 1 ? rest[1] : '\0';
    return first == '0' && (second == 'x' || second == 'X') ? 2 : 0;
}

} // namespace

std::int32_t DigitValue(char c) {
    return kDigitValues[TableIndexOf(c)];
}

char DigitChar(std::int32_t digit) {
    const std::string_view alphabet = digit < 0 ? kNegativeAlphabet : kPositiveAlphabet;
    const std::uint32_t magnitude = MagnitudeOf(digit);
    return magnitude < alphabet.size() ? alphabet[magnitude] : kUnknownDigit;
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
    if (base >= kFirstFastBase && base <= kLastFastBase) {
        return kBaseWriters[static_cast<std::size_t>(base - kFirstFastBase)](value);
    }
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
    return SlowIntToBase(value, base);
}

std::int32_t DecimalToInt(std::string_view text) {
    std::string_view rest = text;
    while (rest.starts_with(' ')) {
        rest.remove_prefix(1);
    }
    if (const std::size_t prefix = HexadecimalPrefixLength(rest); prefix != 0) {
        return static_cast<std::int32_t>(
            ReadDigits<16>(rest.substr(prefix), kHexadecimalBound, text));
    }
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) {
        rest.remove_prefix(1);
    }
    const std::uint32_t magnitude = ReadDigits<10>(rest, kDecimalBound, text);
    if (magnitude > (negative ? kMagnitudeOfMin : kMagnitudeOfMin - 1)) {
        Reject(text, "out of range");
    }
    return static_cast<std::int32_t>(NegatedIf(negative, magnitude));
}

std::string IntToDecimal(std::int32_t value) {
    std::array<char, kMaxDecimalChars> buffer{};
    char* const end = buffer.data() + buffer.size();
    char* first = WriteDigits<10>(MagnitudeOf(value), kPositiveDigits, end);
    if (value < 0) {
        *--first = '-';
    }
    return {first, end};
}

} // namespace conversion
