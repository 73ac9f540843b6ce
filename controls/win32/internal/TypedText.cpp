#include "TypedText.h"

#include <array>
#include <utility>

namespace {

constexpr char16_t kEnter = u'\r';
constexpr char16_t kLatinCaseOffset = 0x20;

// The lower-case letters of Windows-1252 whose upper case lies elsewhere than
// 0x20 below them, and letters outside it whose upper case is in it.
constexpr std::array<std::pair<char16_t, char16_t>, 6> kOtherUpperCases = {{
    {u'\u00FF', u'\u0178'}, // ÿ Ÿ
    {u'\u0161', u'\u0160'}, // š Š
    {u'\u0153', u'\u0152'}, // œ Œ
    {u'\u017E', u'\u017D'}, // ž Ž
    {u'\u0131', u'I'},      // dotless i
    {u'\u017F', u'S'},      // long s
}};

bool IsControlCharacter(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

char16_t UpperCaseTyped(char16_t typed) {
    const bool asciiLower = typed >= u'a' && typed <= u'z';
    const bool latin1Lower = typed >= u'\u00E0' && typed <= u'\u00FE' && typed != u'\u00F7';
    if (asciiLower || latin1Lower) {
        return static_cast<char16_t>(typed - kLatinCaseOffset);
    }
    for (const auto& [lower, upper] : kOtherUpperCases) {
        if (typed == lower) {
            return upper;
        }
    }
    return typed;
}

bool SpinRefuses(char16_t typed, char16_t decimalSeparator) {
    const bool allowed = (typed >= u'0' && typed <= u'9') || typed == u'+' || typed == u'-' ||
                         typed == decimalSeparator ||
                         (IsControlCharacter(typed) && typed != kEnter);
    return !allowed;
}

std::u16string FirstLine(std::u16string_view text) {
    return std::u16string(text.substr(0, text.find_first_of(u"\r\n")));
}
