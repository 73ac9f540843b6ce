#pragma once
// Texts cross between Qt's Unicode strings and the conversion routines'
// Windows-1252 bytes here, by a fixed table (Qt 6 has no such codec on every
// build).
//
// Bytes to Unicode: every byte has a character. The 27 bytes 0x80..0x9F that
// Windows-1252 defines give their letters and signs ("€", "Š", "™", ...); the
// five it leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the C1 control
// characters of the same number, as Windows itself does, so that every byte
// survives the way there and back.
// Unicode to bytes: each character of Windows-1252 gives its byte; every other
// code point (a surrogate pair counts as one) gives '?', the byte Windows
// writes for a character its code page lacks. Never fails.

#include <QString>
#include <string>
#include <string_view>

QString FromWin1252(std::string_view bytes);
std::string ToWin1252(QStringView text);

// True when `c` has a byte of its own in Windows-1252.
bool IsWin1252(char32_t c);
