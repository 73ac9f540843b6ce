#pragma once
// The Windows-1252 code page as a fixed table, for every toolkit: the program
// keeps its texts in Windows-1252 bytes, and no toolkit, nor the system's own
// code page setting, is trusted to know that code page.
//
// Bytes to Unicode: every byte has a character. The 27 bytes 0x80..0x9F that
// Windows-1252 defines give their letters and signs ("€", "Š", "™", ...); the
// five it leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the C1 control
// characters of the same number, as Windows itself does, so that every byte
// survives the way there and back.
// Unicode to bytes: each character of Windows-1252 gives its byte; every other
// code point gives kMissingWin1252, the byte Windows writes for a character
// its code page lacks. Never fails.
//
// Texts cross as UTF-16, which every toolkit of the layer speaks.

#include <string>
#include <string_view>

inline constexpr char kMissingWin1252 = '?';

// Every byte gives one UTF-16 unit.
std::u16string Utf16FromWin1252(std::string_view text);

// Each character gives its byte; one that Windows-1252 lacks, a surrogate pair
// counting as one character, gives kMissingWin1252.
std::string Win1252FromUtf16(std::u16string_view text);
