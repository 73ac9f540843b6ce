// The texts as they cross to the W functions, and the program's name on the
// task bar.

#include "internal/ProgramName.h"
#include "internal/Win1252Text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The program's own texts, whatever the system's code page.
TEST(Win1252TextTest, TheWindowsTextsCrossBothWays) {
    const std::string hint = "\xC4ndern Sie rechts oder links die Werte";
    const std::string close = "Schlie\xDF"
                              "en";
    EXPECT_EQ(Utf16FromWin1252(hint), u"\u00C4ndern Sie rechts oder links die Werte");
    EXPECT_EQ(Utf16FromWin1252(close), u"Schlie\u00DFen");
    EXPECT_EQ(Win1252FromUtf16(Utf16FromWin1252(hint)), hint);
    EXPECT_EQ(Utf16FromWin1252("\x80\x9F\x81"), u"\u20AC\u0178\u0081");
}

TEST(Win1252TextTest, EveryByteSurvivesTheWayThereAndBack) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    const std::u16string wide = Utf16FromWin1252(all);
    EXPECT_EQ(wide.size(), all.size());
    EXPECT_EQ(Win1252FromUtf16(wide), all);
}

struct Read {
    std::u16string field;
    std::string text;
};

// What the code page lacks reads as "?", a character beyond the first plane
// (a surrogate pair) as one.
TEST(Win1252TextTest, CharactersOutsideTheCodePageReadAsQuestionMarks) {
    const Read cases[] = {
        {u"\u03B1", "?"},
        {u"1\u20132", "1\x96"
                      "2"},   // the en dash is in the code page
        {u"\u2212", "?"},     // the minus sign is not
        {u"\U0001F600", "?"}, // one character, two units
        {u"a\U0001F600b", "a?b"},
        {u"\xD800", "?"}, // a lone surrogate
        {u"\xDC00x", "?x"},
    };
    for (const Read& c : cases) {
        EXPECT_EQ(Win1252FromUtf16(c.field), c.text);
    }
}

struct Named {
    std::u16string path;
    std::u16string name;
};

TEST(ProgramNameTest, TheFileNameUpToItsFirstDot) {
    const Named cases[] = {
        {u"C:\\Programme\\Umrechnen\\umrechnen.exe", u"umrechnen"},
        {u"C:\\a.b\\UMRECHNEN.EXE", u"UMRECHNEN"}, // lower-cased by the caller
        {u"Z:/tmp/umrechnen.1.0.exe", u"umrechnen"},
        {u"umrechnen.exe", u"umrechnen"},
        {u"C:\\bin\\noext", u"noext"},
        {u"C:\\bin\\.hidden.exe", u""},
    };
    for (const Named& c : cases) {
        EXPECT_EQ(ProgramNameOf(c.path), c.name);
    }
}

} // namespace
