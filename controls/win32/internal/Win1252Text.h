#pragma once
// The program's Windows-1252 texts as the UTF-16 that the W functions speak,
// through the fixed table (internal/Win1252.h), never the system's code page.

#include <string>
#include <string_view>

// Every byte gives one UTF-16 unit.
std::u16string Utf16FromWin1252(std::string_view text);

// Each character gives its byte; one that Windows-1252 lacks, a surrogate pair
// counting as one character, gives kMissingWin1252.
std::string Win1252FromUtf16(std::u16string_view text);
