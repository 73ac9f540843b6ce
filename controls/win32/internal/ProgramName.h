#pragma once
// The name by which the task bar shows the program, from its file.

#include <string>
#include <string_view>

// The file name of `path` (after its last "\" or "/") up to its first ".";
// the caller lowers every letter after the first.
std::u16string ProgramNameOf(std::u16string_view path);
