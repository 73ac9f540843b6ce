#include "TypedText.h"

#include <algorithm>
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

// The C0 and C1 control characters and DEL (Unicode's category Cc).
bool IsControlCharacter(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool SpinTakes(char16_t c, std::u16string_view decimalSeparator) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' ||
           decimalSeparator.find(c) != std::u16string_view::npos ||
           (IsControlCharacter(c) && c != kEnter);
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

std::u16string UpperCaseTyped(std::u16string_view typed) {
    std::u16string stored(typed);
    for (char16_t& c : stored) {
        c = UpperCaseTyped(c);
    }
    return stored;
}

bool SpinRefuses(std::u16string_view typed, std::u16string_view decimalSeparator) {
    return !std::all_of(typed.begin(), typed.end(),
                        [decimalSeparator](char16_t c) { return SpinTakes(c, decimalSeparator); });
}
