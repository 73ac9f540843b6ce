// What the fields make of typed characters: the base-N field's upper case and
// the base field's filter (and so its beep).

#include "internal/TypedText.h"

#include "RuleTable.h"

#include <string>
#include <utility>

namespace {

using Typed = Row<std::u16string, std::u16string>;

// Letters with an upper case of their own in Windows-1252 are raised, the
// ones in 0x80..0x9F too; the rest, and every non-letter, stay. A row of one
// character checks the character's form of the rule as well.
TEST(UpperCaseTypedTest, RaisesOnlyLettersWhoseUpperCaseIsInWindows1252) {
    const Typed cases[] = {
        {"hexadecimal letters", u"ab", u"AB"},
        {"digits and signs stay", u"1a+$", u"1A+$"},
        {"a", u"a", u"A"},
        {"f", u"f", u"F"},
        {"z", u"z", u"Z"},
        {"umlaut", u"\u00E4", u"\u00C4"},
        {"a grave, first of Latin-1's small letters", u"\u00E0", u"\u00C0"},
        {"thorn, last of them", u"\u00FE", u"\u00DE"},
        {"y diaeresis to its 0x9F capital", u"\u00FF", u"\u0178"},
        {"s caron", u"\u0161", u"\u0160"},
        {"z caron", u"\u017E", u"\u017D"},
        {"ligature oe", u"\u0153", u"\u0152"},
        {"dotless i", u"\u0131", u"I"},
        {"long s", u"\u017F", u"S"},
        {"sharp s has no single capital", u"\u00DF", u"\u00DF"},
        {"micro sign's capital is not in the code page", u"\u00B5", u"\u00B5"},
        {"f with hook likewise", u"\u0192", u"\u0192"},
        {"division sign is no letter, though among them", u"\u00F7", u"\u00F7"},
        {"alpha: its capital is not in the code page", u"\u03B1", u"\u03B1"},
        {"capital A stays", u"A", u"A"},
        {"capital A umlaut stays", u"\u00C4", u"\u00C4"},
        {"zero", u"0", u"0"},
        {"dollar", u"$", u"$"},
        {"grave accent before a", u"`", u"`"},
        {"brace after z", u"{", u"{"},
        {"multiplication sign", u"\u00D7", u"\u00D7"},
        {"Backspace", u"\u0008", u"\u0008"},
        {"Ctrl+V", u"\u0016", u"\u0016"},
        {"nothing typed", u"", u""},
    };
    ExpectRows(cases, [](std::u16string_view typed) { return UpperCaseTyped(typed); });
    for (const Typed& c : cases) {
        // The form for one character takes a single UTF-16 unit, so rows of several letters and
        // the empty row have nothing to compare here.
        if (c.in.size() == 1) {
            EXPECT_EQ(UpperCaseTyped(c.in[0]), c.out[0]) << c.name;
        }
    }
}

using Filtered = Row<std::u16string, bool>;

TEST(SpinRefusesTest, TakesSignsDigitsTheSeparatorAndControlCharactersButEnter) {
    // A text is refused as soon as one of its characters is: "12" passes, "1a" does not, and an
    // empty text has nothing to refuse. Digits are the ASCII ones alone, so the Arabic-Indic zero
    // is refused although Unicode counts it as a digit. Enter is the one control character among
    // these rows that is refused.
    const Filtered cases[] = {
        {"0", u"0", false},
        {"5", u"5", false},
        {"9", u"9", false},
        {"plus", u"+", false},
        {"minus", u"-", false},
        {"the separator given below", u",", false},
        {"Backspace", u"\b", false},
        {"Ctrl+V, which the control turns into a paste", u"\u0016", false},
        {"Ctrl+C", u"\u0003", false},
        {"Escape", u"\u001B", false},
        {"Ctrl+Backspace", u"\u007F", false},
        {"a C1 control", u"\u0085", false},
        {"a key that types nothing", u"", false},
        {"a committed text of digits", u"12", false},
        {"Enter", u"\r", true},
        {"not the separator here", u".", true},
        {"g", u"g", true},
        {"a", u"a", true},
        {"A", u"A", true},
        {"blank", u" ", true},
        {"dollar", u"$", true},
        {"a umlaut", u"\u00E4", true},
        {"an Arabic-Indic zero", u"\u0660", true},
        {"a committed text with a letter", u"1a", true},
    };
    // The separator is fixed to a comma for the whole table, which is why the point counts as
    // refused here.
    ExpectRows(cases, [](std::u16string_view typed) { return SpinRefuses(typed, u","); });
}

// What is typed and the locale's separator; whether it is refused.
using Separated = Row<std::pair<std::u16string, std::u16string>, bool>;

TEST(SpinRefusesTest, TheSeparatorIsTheLocales) {
    // The separator is compared character by character, not as a whole: U+066B alone passes where
    // the separator is U+066B followed by a point. No separator is built in, so the comma is
    // refused once the point separates.
    const Separated cases[] = {
        {"point where it separates", {u".", u"."}, false},
        {"comma where the point separates", {u",", u"."}, true},
        {"the Arabic decimal separator", {u"\u066B", u"\u066B"}, false},
        {"each character of a separator of two", {u"\u066B", u"\u066B."}, false},
    };
    ExpectRows(cases, [](const auto& typed) { return SpinRefuses(typed.first, typed.second); });
}

} // namespace
