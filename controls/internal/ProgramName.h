#pragma once
// The name by which the task bar shows the program, from its file.

#include <string>
#include <string_view>

// The system's lower case of a text, by its own Unicode tables.
using LowerCase = std::u16string (*)(std::u16string_view text);

// The file name of `path` (after its last "\" or "/") up to its first ".",
// every character after the first given in `lowerCase` ("UMRECHNEN.EXE" gives
// "Umrechnen", "umrechnen.exe" "umrechnen").
std::u16string ProgramNameOf(std::u16string_view path, LowerCase lowerCase);
