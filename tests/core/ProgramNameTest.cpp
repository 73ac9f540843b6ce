// The program's name on the task bar, from its file.

#include "internal/ProgramName.h"

#include "RuleTable.h"

#include <string>

namespace {

// The tests' own lower case, for the letters the rows hold: ASCII and
// Latin-1's capitals. The toolkits pass their Unicode lower case.
std::u16string LatinLowerCase(std::u16string_view text) {
    // A copy is lowered in place, so the caller's text, which is only a view, stays as it was.
    std::u16string lower(text);
    for (char16_t& c : lower) {
        const bool asciiUpper = c >= u'A' && c <= u'Z';
        // The multiplication sign U+00D7 lies in the middle of Latin-1's capitals but is no
        // letter. Without the exception it would become U+00F7, the division sign.
        const bool latin1Upper = c >= u'\u00C0' && c <= u'\u00DE' && c != u'\u00D7';
        if (asciiUpper || latin1Upper) {
            // In both ranges the small letter stands 0x20 after its capital: 'A' 0x41 gives 'a'
            // 0x61, U+00C4 gives U+00E4. The sum is an int, hence the cast back.
            c = static_cast<char16_t>(c + 0x20);
        }
    }
    return lower;
}

using Named = Row<std::u16string, std::u16string>;

TEST(ProgramNameTest, TheFileNameUpToItsFirstDotEveryLetterAfterTheFirstLowered) {
    // The folder has to go before the first dot is looked for: in C:\a.b\UMRECHNEN.EXE a cut at
    // the first dot of the whole path would leave C:\a. The first letter is neither raised nor
    // lowered, and a name that begins with a dot leaves nothing.
    const Named cases[] = {
        {"plain name", u"umrechnen", u"umrechnen"},
        {"extension cut, rest lower case", u"UMRECHNEN.EXE", u"Umrechnen"},
        {"cut at the first dot", u"Umrechnen.bin.old", u"Umrechnen"},
        {"first letter kept as it is", u"uMRECHNEN", u"umrechnen"},
        {"umlauts lowered too", u"\u00C4NDERN", u"\u00C4ndern"},
        {"name starting with a dot", u".umrechnen", u""},
        {"Windows path", u"C:\\Programme\\Umrechnen\\umrechnen.exe", u"umrechnen"},
        {"dot in a folder's name", u"C:\\a.b\\UMRECHNEN.EXE", u"Umrechnen"},
        {"forward slashes, dots in the name", u"Z:/tmp/umrechnen.1.0.exe", u"umrechnen"},
        {"Linux path", u"/usr/bin/umrechnen", u"umrechnen"},
        {"no folder", u"umrechnen.exe", u"umrechnen"},
        {"no extension", u"C:\\bin\\noext", u"noext"},
        {"hidden file in a folder", u"C:\\bin\\.hidden.exe", u""},
        {"one letter", u"U.EXE", u"U"},
    };
    ExpectRows(cases, [](std::u16string_view path) { return ProgramNameOf(path, LatinLowerCase); });
}

} // namespace
