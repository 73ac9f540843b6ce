#pragma once
// What the fields make of a typed character or a pasted text, apart from any
// window.

#include <string>
#include <string_view>

// The upper case of a typed letter where Windows-1252 has it as one character
// ("ä" gives "Ä", "ÿ" gives "Ÿ"); every other character as it is ("ß", "µ").
char16_t UpperCaseTyped(char16_t typed);

// True when the base field refuses `typed`: anything but "+", "-", "0".."9",
// the decimal separator and the control characters other than Enter.
bool SpinRefuses(char16_t typed, char16_t decimalSeparator);

// A pasted text up to its first line break (CR or LF), as a one-line field
// takes it.
std::u16string FirstLine(std::u16string_view text);
