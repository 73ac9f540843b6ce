/*
 * Cuts the folders, then everything from the first dot, off a path.
 */
#include "ProgramName.h"

std::u16string ProgramNameOf(std::u16string_view path) {
    const std::size_t lastSeparator = path.find_last_of(u"\\/");
    const std::u16string_view file =
        lastSeparator == std::u16string_view::npos ? path : path.substr(lastSeparator + 1);
    // Without a dot, npos keeps the whole name.
    return std::u16string(file.substr(0, file.find(u'.')));
}
