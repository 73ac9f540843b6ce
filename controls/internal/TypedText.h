#pragma once
// What the fields make of typed characters, apart from any toolkit. Texts are
// UTF-16, the strings every toolkit of the layer speaks.

#include <string>
#include <string_view>

// The upper case of a typed letter where Windows-1252 has it as one character
// ("ä" gives "Ä", "ÿ" gives "Ÿ"); every other character as it is ("ß", "µ").
char16_t UpperCaseTyped(char16_t typed);
// The same for each character of a typed text.
std::u16string UpperCaseTyped(std::u16string_view typed);

// True when the base field refuses what `typed` types: a character other than
// "+", "-", "0".."9", one of the locale's decimal separator and the control
// characters other than Enter. Nothing typed is refused nothing.
bool SpinRefuses(std::u16string_view typed, std::u16string_view decimalSeparator);
