/*
 * Cuts or tests a text by one shared set of break characters.
 */
#include "ArrivingText.h"

namespace {

constexpr std::u16string_view kLineBreaks = u"\r\n";

} // namespace

std::u16string FirstLine(std::u16string_view text) {
    // Without a break the search gives npos, and substr then keeps everything.
    return std::u16string(text.substr(0, text.find_first_of(kLineBreaks)));
}

bool HasLineBreak(std::u16string_view text) {
    return text.find_first_of(kLineBreaks) != std::u16string_view::npos;
}
