#pragma once
// Whole numbers as digit texts in a base, and the rules for decimal text.
//
// Values are signed 32-bit integers; texts are std::string holding 8-bit
// characters (Windows-1252). Nothing here keeps state or touches a window.
// Every failure is an exception derived from ConversionFailure, so a caller
// can catch any of them in one clause.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace conversion {

// Base of every failure raised by the routines below.
class ConversionFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A decimal text breaks the reading rule of DecimalToInt.
class ConversionError : public ConversionFailure {
public:
    using ConversionFailure::ConversionFailure;
};

// IntToBase was asked to divide by a base of 0.
class DivisionByZero : public ConversionFailure {
public:
    using ConversionFailure::ConversionFailure;
};

// IntToBase was asked for a quotient that does not fit in 32 bits
// (-2147483648 divided by -1).
class IntegerOverflow : public ConversionFailure {
public:
    using ConversionFailure::ConversionFailure;
};

// IntToBase was asked to write a non-zero value in base 1 or -1, where
// repeated division never reaches 0 and no digit text exists.
class BaseWithoutDigits : public ConversionFailure {
public:
    using ConversionFailure::ConversionFailure;
};

// The value of one digit character; never fails.
//   '0'..'9' -> 0..9, 'A'..'Z' -> 10..35 (digits of bases above 16),
//   'a'..'f' -> 10..15 (so pasted lower-case hexadecimal reads as meant),
//   'g'..'z' -> -1..-20, the digits that IntToBase writes for negative values,
//   every other character (blanks, signs, other bytes) -> 0.
[[nodiscard]] std::int32_t DigitValue(char c);

// The character of one digit value; never fails. The inverse of DigitValue:
//   0..9 -> '0'..'9', 10..35 -> 'A'..'Z', -1..-20 -> 'g'..'z',
//   every other value -> '?', which DigitValue reads as 0.
// Negative digits get letters of their own, outside the sixteen digits, so a
// negative value never shows as the text of a different, positive number, and
// reading the text back in the same base gives the value again.
[[nodiscard]] char DigitChar(std::int32_t digit);

// Reads a digit text in `base`, first character most significant; never fails.
// Each character adds DigitValue(c) to result * base; digits are not checked
// against the base ("19" in base 2 is 11). The arithmetic wraps modulo 2^32 and
// the final bit pattern is read as signed ("FFFFFFFF" in base 16 is -1). The
// empty text gives 0.
[[nodiscard]] std::int32_t BaseToInt(std::string_view text, std::int32_t base);

// Writes `value` in `base` by repeated division truncating toward zero, most
// significant digit first, without sign, prefix or leading zeros; 0 gives "0"
// in every base. For a negative value every remainder is 0 or negative, so its
// digits are written with DigitChar's negative letters: -255 in base 16 is
// "uu", and BaseToInt("uu", 16) is -255 again. Bases above 16 use 'G'..'Z';
// negative bases work by the same division.
// Throws DivisionByZero for base 0, IntegerOverflow for -2147483648 in base -1,
// and BaseWithoutDigits for any other non-zero value in base 1 or -1.
[[nodiscard]] std::string IntToBase(std::int32_t value, std::int32_t base);

// Reads a decimal text by the reading rule:
//   - leading space characters (code 32 only) are skipped;
//   - "-" or "+" starts a signed decimal number: only decimal digits follow;
//   - "$", "x", "X", "0x" or "0X" starts a hexadecimal number (digits 0-9, A-F,
//     a-f, at most eight significant ones); its 32-bit pattern is read as
//     signed, so "$FFFFFFFF" is -1;
//   - anything else starts an unsigned decimal number;
//   - at least one digit is needed, and nothing may follow the digits, not even
//     a blank. Decimal numbers must lie in -2147483648..2147483647.
// Throws ConversionError when the text breaks the rule, the empty text included.
[[nodiscard]] std::int32_t DecimalToInt(std::string_view text);

// Writes `value` in decimal: "-" for a negative value, then the digits without
// leading zeros or separators. Never fails.
[[nodiscard]] std::string IntToDecimal(std::int32_t value);

} // namespace conversion
