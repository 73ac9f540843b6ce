#pragma once
// What a one-line field takes of a text that arrives whole: pasted from a
// clipboard, dropped onto it, or written into it by assistive technology.

#include <string>
#include <string_view>

// The text before its first line break (CR or LF), or all of it when it has
// none. Tabs and every other character stay as they are.
std::u16string FirstLine(std::u16string_view text);

// Whether the text holds a CR or LF.
bool HasLineBreak(std::u16string_view text);
