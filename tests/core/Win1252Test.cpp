// The program's Windows-1252 texts as the UTF-16 that every toolkit speaks,
// whatever the system's code page.

#include "internal/Win1252.h"

#include "RuleTable.h"

#include <string>

namespace {

TEST(Win1252Test, EveryByteSurvivesTheWayThereAndBack) {
    std::string all;
    // The counter is an int because one of eight bits could never reach 256 and the loop would not
    // end.
    for (int byte = 0; byte < 256; ++byte) {
        // Where char is signed, the values from 128 on become negative, but the byte stored keeps
        // its bits.
        all.push_back(static_cast<char>(byte));
    }
    const std::u16string text = Utf16FromWin1252(all);
    // Every character of the code page fits one UTF-16 unit, so 256 bytes must give 256 units.
    EXPECT_EQ(text.size(), all.size());
    // Getting all bytes back also shows that no two of them share a character, for then one of the
    // two could not return as itself.
    EXPECT_EQ(Win1252FromUtf16(text), all);
}

using Both = Row<std::string, std::u16string>;

// Each row both ways: the bytes give the text, the text gives the bytes.
TEST(Win1252Test, BytesGiveTheirCharacters) {
    // Some literals are split because a \x escape takes every hexadecimal digit that follows:
    // unsplit, the "e" after \xDF and the "2" after \x96 would become part of the escape.
    // "\xC4ndern" needs no split, as "n" is no such digit. The NUL row gives its length, since a
    // string built from a plain literal would end at the NUL and be empty.
    const Both cases[] = {
        {"ASCII", "5AB2", u"5AB2"},
        {"A umlaut of the hint", "\xC4ndern", u"\u00C4ndern"},
        {"the whole hint", "\xC4ndern Sie rechts oder links die Werte",
         u"\u00C4ndern Sie rechts oder links die Werte"},
        {"sharp s of the button",
         "Schlie\xDF"
         "en",
         u"Schlie\u00DFen"},
        {"three high bytes in a row", "\x80\x9F\x81", u"\u20AC\u0178\u0081"},
        // Windows-1252's bytes 0x80..0x9F as its code chart gives them; the
        // five it leaves unassigned stand for their C1 controls.
        {"euro sign", "\x80", u"\u20AC"},
        {"unassigned 0x81", "\x81", u"\u0081"},
        {"single low-9 quotation mark", "\x82", u"\u201A"},
        {"f with hook", "\x83", u"\u0192"},
        {"double low-9 quotation mark", "\x84", u"\u201E"},
        {"horizontal ellipsis", "\x85", u"\u2026"},
        {"dagger", "\x86", u"\u2020"},
        {"double dagger", "\x87", u"\u2021"},
        {"modifier circumflex", "\x88", u"\u02C6"},
        {"per mille sign", "\x89", u"\u2030"},
        {"S caron", "\x8A", u"\u0160"},
        {"single left-pointing angle quotation mark", "\x8B", u"\u2039"},
        {"ligature OE", "\x8C", u"\u0152"},
        {"unassigned 0x8D", "\x8D", u"\u008D"},
        {"Z caron", "\x8E", u"\u017D"},
        {"unassigned 0x8F", "\x8F", u"\u008F"},
        {"unassigned 0x90", "\x90", u"\u0090"},
        {"left single quotation mark", "\x91", u"\u2018"},
        {"right single quotation mark", "\x92", u"\u2019"},
        {"left double quotation mark", "\x93", u"\u201C"},
        {"right double quotation mark", "\x94", u"\u201D"},
        {"bullet", "\x95", u"\u2022"},
        {"en dash", "\x96", u"\u2013"},
        {"en dash between digits",
         "1\x96"
         "2",
         u"1\u20132"},
        {"em dash", "\x97", u"\u2014"},
        {"small tilde", "\x98", u"\u02DC"},
        {"trade mark sign", "\x99", u"\u2122"},
        {"s caron", "\x9A", u"\u0161"},
        {"single right-pointing angle quotation mark", "\x9B", u"\u203A"},
        {"ligature oe", "\x9C", u"\u0153"},
        {"unassigned 0x9D", "\x9D", u"\u009D"},
        {"z caron", "\x9E", u"\u017E"},
        {"Y diaeresis", "\x9F", u"\u0178"},
        {"no-break space, first of Latin-1", "\xA0", u"\u00A0"},
        {"y diaeresis, last byte", "\xFF", u"\u00FF"},
        {"NUL stays a byte", std::string(1, '\0'), std::u16string(1, u'\0')},
    };
    ExpectRows(cases, Utf16FromWin1252);
    // The way back runs over the same rows, so a wrong entry in either direction shows up under
    // the name of its character.
    for (const Both& c : cases) {
        EXPECT_EQ(Win1252FromUtf16(c.out), c.in) << c.name;
    }
}

using Read = Row<std::u16string, std::string>;

// What the code page lacks reads as "?", a character beyond the first plane
// (a surrogate pair) as one.
TEST(Win1252Test, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    const Read cases[] = {
        {"arrow", u"1\u21922", "1?2"},
        {"C1 control without a letter of its own", u"\u0080", "?"},
        {"Greek capital mu", u"\u039C", "?"},
        {"Greek small alpha", u"\u03B1", "?"},
        {"the minus sign", u"\u2212", "?"},
        {"one character of two units", u"\U0001F600", "?"},
        {"pair of surrogates counts once", u"a\U0001F600b", "a?b"},
        {"lone high surrogate", u"\xD800", "?"},
        {"lone low surrogate before a letter", u"\xDC00x", "?x"},
    };
    // One way only: a "?" no longer tells which character it stood for, so these rows cannot be
    // turned round.
    ExpectRows(cases, Win1252FromUtf16);
}

} // namespace
