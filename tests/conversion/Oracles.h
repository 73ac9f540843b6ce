#pragma once
// Models of the conversion rules built independently of the library, for tests
// that compare the two: std::to_chars for digit texts, the digit alphabets as
// the header documents them, and a decimal reader that works differently from
// the library's (it takes the whole digit run, counts its significant digits
// and checks the range at the end, where the library bounds the value before
// each digit).

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace oracle {

// Room for std::to_chars of any 64-bit value in base 2, sign included.
using TextBuffer = std::array<char, 72>;

// std::to_chars of `value` in `base` (2..36), letters upper-cased as
// IntToBase writes them. The text lives in `buffer`.
inline std::string_view ToCharsUpper(std::int64_t value, int base, TextBuffer& buffer) {
    char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, base).ptr;
    std::transform(buffer.data(), end, buffer.data(),
                   [](char c) { return static_cast<char>(std::toupper(c)); });
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

// The text IntToBase documents for `value` in `base` (2..16): the canonical
// digits for v >= 0; for v < 0 the canonical digits of |v|, each non-zero
// digit d written as the letter of the negative digit -d ('g' for -1, 'h' for
// -2, ...), since truncating division gives v's digits as those of |v| negated.
// The text lives in `buffer`.
inline std::string_view ExpectedDigitText(std::int32_t value, int base, TextBuffer& buffer) {
    std::string_view text = ToCharsUpper(value, base, buffer);
    if (value >= 0) {
        return text;
    }
    text.remove_prefix(1); // the sign
    for (std::size_t at = 1; at <= text.size(); ++at) {
        const char c = buffer[at];
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'A' + 10;
        buffer[at] = digit == 0 ? '0' : static_cast<char>('g' + digit - 1);
    }
    return text;
}

// The text IntToBase documents for `value` in any base, or nothing where it
// fails: base 0, and a non-zero value in base 1 or -1. Bases 2..16 take
// ExpectedDigitText; the others the documented repeated division, here in
// 64-bit arithmetic, each remainder written as DigitChar documents it.
inline std::optional<std::string> ExpectedDigitTextInAnyBase(std::int32_t value,
                                                             std::int32_t base) {
    if (base >= 2 && base <= 16) {
        TextBuffer buffer;
        return std::string(ExpectedDigitText(value, base, buffer));
    }
    if (base == 0 || ((base == 1 || base == -1) && value != 0)) {
        return std::nullopt;
    }
    constexpr std::string_view positive = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view negative = "ghijklmnopqrstuvwxyz";
    std::string reversed;
    std::int64_t rest = value;
    do {
        const std::int64_t digit = rest % base;
        if (digit >= 0 && digit < std::ssize(positive)) {
            reversed.push_back(positive[static_cast<std::size_t>(digit)]);
        } else if (digit < 0 && -digit <= std::ssize(negative)) {
            reversed.push_back(negative[static_cast<std::size_t>(-digit - 1)]);
        } else {
            reversed.push_back('?');
        }
        rest /= base;
    } while (rest != 0);
    return std::string(reversed.rbegin(), reversed.rend());
}

// DigitValue as documented: position in the upper-case alphabet, lower-case
// hexadecimal letters as their upper-case twins, 'g'..'z' as -1..-20, else 0.
inline std::int32_t DigitValueOf(char c) {
    constexpr std::string_view upper = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view lowerHex = "abcdef";
    constexpr std::string_view negative = "ghijklmnopqrstuvwxyz";
    if (const auto at = upper.find(c); at != std::string_view::npos) {
        return static_cast<std::int32_t>(at);
    }
    if (const auto at = lowerHex.find(c); at != std::string_view::npos) {
        return static_cast<std::int32_t>(at) + 10;
    }
    if (const auto at = negative.find(c); at != std::string_view::npos) {
        return -1 - static_cast<std::int32_t>(at);
    }
    return 0;
}

// BaseToInt as documented, in signed 64-bit arithmetic kept reduced modulo
// 2^32 after each digit (the library wraps in unsigned 32-bit arithmetic).
// |partial * base| stays below 2^63 because partial < 2^32 and |base| <= 2^31.
inline std::int32_t ReadDigits(std::string_view text, std::int32_t base) {
    constexpr std::int64_t kModulus = std::int64_t{1} << 32;
    std::int64_t partial = 0; // in 0..2^32-1
    for (const char c : text) {
        partial = (partial * base + DigitValueOf(c)) % kModulus;
        if (partial < 0) {
            partial += kModulus;
        }
    }
    return static_cast<std::int32_t>(partial < kModulus / 2 ? partial : partial - kModulus);
}

// The decimal reading rule; no value when the text breaks it.
inline std::optional<std::int32_t> ReadDecimal(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(start);
    int radix = 10;
    bool negative = false;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        radix = 16;
        text.remove_prefix(2);
    } else if (text.front() == '$' || text.front() == 'x' || text.front() == 'X') {
        radix = 16;
        text.remove_prefix(1);
    } else if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::string_view digits = radix == 16 ? "0123456789abcdefABCDEF" : "0123456789";
    if (text.empty() || text.find_first_not_of(digits) != std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
    const std::size_t mostDigits = radix == 16 ? 8 : 10;
    if (text.size() > mostDigits) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude, radix);
    if (radix == 16) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    }
    const auto value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace oracle
