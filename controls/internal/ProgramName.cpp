/*
 * Cuts the path down to the bare name, then joins its untouched first character to the lowered
 * rest.
 */
#include "ProgramName.h"

std::u16string ProgramNameOf(std::u16string_view path, LowerCase lowerCase) {
    const std::size_t lastSeparator = path.find_last_of(u"\\/");
    const std::u16string_view file =
        lastSeparator == std::u16string_view::npos ? path : path.substr(lastSeparator + 1);
    const std::u16string_view name = file.substr(0, file.find(u'.'));
    // A path ending in a separator, or a file like ".profile", leaves nothing, and front() needs a
    // character.
    if (name.empty()) {
        return {};
    }
    std::u16string programName = lowerCase(name.substr(1));
    programName.insert(programName.begin(), name.front());
    return programName;
}
