// What a one-line field takes of a text that arrives whole: a paste, a drop,
// a write by assistive technology.

#include "internal/ArrivingText.h"

#include "RuleTable.h"

#include <string>
#include <utility>

namespace {

// What arrives; the first line kept, and whether there was a line break.
using Arriving = Row<std::u16string, std::pair<std::u16string, bool>>;

TEST(ArrivingTextTest, KeepsTheTextUpToTheFirstLineBreak) {
    const Arriving cases[] = {
        {"one line", u"FF", {u"FF", false}},
        {"digits alone", u"255", {u"255", false}},
        {"nothing", u"", {u"", false}},
        {"trailing LF", u"FF\n", {u"FF", true}},
        {"trailing CR LF", u"255\r\n", {u"255", true}},
        {"CR LF between lines", u"FF\r\n00", {u"FF", true}},
        {"LF between lines", u"FF\n00", {u"FF", true}},
        {"CR alone between lines", u"FF\r00", {u"FF", true}},
        {"lone CR", u"1\r2", {u"1", true}},
        {"inner LF", u"12\n34\n", {u"12", true}},
        {"three lines", u"a\nb\nc", {u"a", true}},
        {"leading LF leaves nothing", u"\n12", {u"", true}},
        {"leading CR LF leaves nothing", u"\r\nFF", {u"", true}},
        {"tab and blanks stay", u" 1\t2 \n3", {u" 1\t2 ", true}},
        {"tab stays before CR LF", u"1 2\t3\r\n", {u"1 2\t3", true}},
        {"surrogate pair before the break", u"\U0001F600\n", {u"\U0001F600", true}},
    };
    ExpectRows(cases, [](std::u16string_view text) {
        return std::pair(FirstLine(text), HasLineBreak(text));
    });
}

} // namespace
