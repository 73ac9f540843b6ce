// What the fields make of a typed character or a pasted text.

#include "internal/TypedText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Typed {
    char16_t typed;
    char16_t stored;
};

// Letters with an upper case of their own in Windows-1252 are raised, the
// ones in 0x80..0x9F too; the rest, and every non-letter, stay.
TEST(UpperCaseTypedTest, RaisesOnlyLettersWhoseUpperCaseIsInWindows1252) {
    const Typed cases[] = {
        {u'a', u'A'},           {u'f', u'F'},           {u'z', u'Z'},
        {u'\u00E4', u'\u00C4'}, // ä Ä
        {u'\u00E0', u'\u00C0'}, // à À
        {u'\u00FE', u'\u00DE'}, // þ Þ
        {u'\u00FF', u'\u0178'}, // ÿ Ÿ
        {u'\u0161', u'\u0160'}, // š Š
        {u'\u0153', u'\u0152'}, // œ Œ
        {u'\u017E', u'\u017D'}, // ž Ž
        {u'\u00DF', u'\u00DF'}, // ß: its upper case is not in the code page
        {u'\u00B5', u'\u00B5'}, // µ likewise
        {u'\u0192', u'\u0192'}, // ƒ likewise
        {u'\u00F7', u'\u00F7'}, // ÷ is no letter, though among them
        {u'\u03B1', u'\u03B1'}, // α: Α is not in the code page
        {u'A', u'A'},           {u'\u00C4', u'\u00C4'}, {u'0', u'0'},
        {u'$', u'$'},           {u'`', u'`'},           {u'{', u'{'},
        {u'\u00D7', u'\u00D7'}, {u'\u0008', u'\u0008'}, {u'\u0016', u'\u0016'},
    };
    for (const Typed& c : cases) {
        EXPECT_EQ(UpperCaseTyped(c.typed), c.stored) << "U+" << std::hex << unsigned{c.typed};
    }
}

struct Filtered {
    char16_t typed;
    bool refused;
};

TEST(SpinRefusesTest, TakesSignsDigitsTheSeparatorAndControlCharactersButEnter) {
    const Filtered cases[] = {
        {u'0', false},      {u'5', false},     {u'9', false},     {u'+', false},
        {u'-', false},      {u',', false}, // the separator given below
        {u'\b', false},                    // Backspace
        {u'\u0016', false},                // Ctrl+V, which the control turns into a paste
        {u'\u0003', false},                // Ctrl+C
        {u'\u001B', false},                // Escape
        {u'\u007F', false},                // Ctrl+Backspace
        {u'\r', true},                     // Enter
        {u'.', true},                      // not the separator here
        {u'g', true},       {u'a', true},      {u'A', true},      {u' ', true},
        {u'$', true},       {u'\u00E4', true}, {u'\u0660', true}, // an Arabic-Indic zero
    };
    for (const Filtered& c : cases) {
        EXPECT_EQ(SpinRefuses(c.typed, u','), c.refused) << "U+" << std::hex << unsigned{c.typed};
    }
}

TEST(SpinRefusesTest, TheSeparatorIsTheLocales) {
    EXPECT_FALSE(SpinRefuses(u'.', u'.'));
    EXPECT_TRUE(SpinRefuses(u',', u'.'));
    EXPECT_FALSE(SpinRefuses(u'\u066B', u'\u066B')); // the Arabic decimal separator
}

struct Pasted {
    std::u16string clip;
    std::u16string taken;
};

TEST(FirstLineTest, KeepsTheTextUpToTheFirstLineBreak) {
    const Pasted cases[] = {
        {u"255", u"255"},   {u"", u""},       {u"FF\r\n00", u"FF"},       {u"FF\n00", u"FF"},
        {u"FF\r00", u"FF"}, {u"\r\nFF", u""}, {u"1 2\t3\r\n", u"1 2\t3"}, {u"a\nb\nc", u"a"},
    };
    for (const Pasted& c : cases) {
        EXPECT_EQ(FirstLine(c.clip), c.taken);
    }
}

} // namespace
