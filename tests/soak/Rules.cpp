/*
 * Number conversions narrow the QString to Windows-1252 bytes, pass them to the oracle functions
 * and widen the result back to a QString. Caret edits work on the QString itself by UTF-16 index.
 * A decimal text that does not read becomes kLowestBase in BaseValue, and so in SteppedBase, but
 * an empty optional in DigitsOfDecimal. The functions here keep no state between calls;
 * BaseFieldAcceptsTyped also depends on the default locale.
 */
#include "Rules.h"

#include "Oracles.h"

#include <QLocale>
#include <algorithm>
#include <array>

namespace soak {

namespace {

// Windows-1252 bytes 0x80..0x9F and the characters they stand for; 0x81, 0x8D,
// 0x8F, 0x90 and 0x9D are unassigned and left out.
struct HighByte {
    char32_t character;
    unsigned char byte;
};
// Searched linearly, so the order of entries does not matter.
constexpr std::array<HighByte, 27> kHighBytes{{
    {U'\u20AC', 0x80}, {U'\u201A', 0x82}, {U'\u0192', 0x83}, {U'\u201E', 0x84}, {U'\u2026', 0x85},
    {U'\u2020', 0x86}, {U'\u2021', 0x87}, {U'\u02C6', 0x88}, {U'\u2030', 0x89}, {U'\u0160', 0x8A},
    {U'\u2039', 0x8B}, {U'\u0152', 0x8C}, {U'\u017D', 0x8E}, {U'\u2018', 0x91}, {U'\u2019', 0x92},
    {U'\u201C', 0x93}, {U'\u201D', 0x94}, {U'\u2022', 0x95}, {U'\u2013', 0x96}, {U'\u2014', 0x97},
    {U'\u02DC', 0x98}, {U'\u2122', 0x99}, {U'\u0161', 0x9A}, {U'\u203A', 0x9B}, {U'\u0153', 0x9C},
    {U'\u017E', 0x9E}, {U'\u0178', 0x9F},
}};

// U+20AC gives 0x80 through the table, while the control character U+0080 is neither in the
// Latin-1 ranges nor in the table and gives '?'.
char Windows1252Byte(char32_t character) {
    const bool sameAsLatin1 = character < 0x80 || (character >= 0xA0 && character <= 0xFF);
    if (sameAsLatin1) {
        return static_cast<char>(character);
    }
    const auto* high = std::find_if(kHighBytes.begin(), kHighBytes.end(),
                                    [&](const HighByte& h) { return h.character == character; });
    return high == kHighBytes.end() ? '?' : static_cast<char>(high->byte);
}

QString FromAscii(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A character whose deletion takes its neighbours along in a text editor.
bool IsComplex(QChar c) {
    return c.isSurrogate() || c.category() == QChar::Mark_NonSpacing ||
           c.category() == QChar::Mark_SpacingCombining || c.category() == QChar::Mark_Enclosing;
}

// An index outside the text counts as plain, so Erased can ask about both neighbours at either end
// of the text.
bool IsPlainAt(const QString& text, qsizetype index) {
    return index < 0 || index >= text.size() || !IsComplex(text.at(index));
}

} // namespace

std::string Windows1252(const QString& text) {
    std::string bytes;
    // UCS-4 joins a surrogate pair into one character, so an emoji yields one '?' and not two.
    for (const char32_t character : text.toUcs4()) {
        bytes.push_back(Windows1252Byte(character));
    }
    return bytes;
}

// A text that reads is returned unclamped, so the result can lie outside the base range.
std::int32_t BaseValue(const QString& baseText) {
    return oracle::ReadDecimal(Windows1252(baseText)).value_or(kLowestBase);
}

bool IsInBaseRange(std::int32_t base) {
    return base >= kLowestBase && base <= kHighestBase;
}

std::int32_t ClampedBase(std::int64_t base) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(base, kLowestBase, kHighestBase));
}

QString DecimalWriting(std::int32_t value) {
    oracle::TextBuffer buffer;
    // FromAscii copies the characters before the buffer goes out of scope.
    return FromAscii(oracle::ToCharsUpper(value, 10, buffer));
}

QString BaseCaption(std::int32_t base) {
    return QStringLiteral("Basis ") + DecimalWriting(base);
}

std::optional<QString> DigitsOfDecimal(const QString& decimalText, std::int32_t base) {
    const std::optional<std::int32_t> value = oracle::ReadDecimal(Windows1252(decimalText));
    if (!value) {
        return std::nullopt;
    }
    const std::optional<std::string> digits = oracle::ExpectedDigitTextInAnyBase(*value, base);
    if (!digits) {
        return std::nullopt;
    }
    return FromAscii(*digits);
}

QString DecimalOfDigits(const QString& digitText, std::int32_t base) {
    return DecimalWriting(oracle::ReadDigits(Windows1252(digitText), base));
}

QString SteppedBase(const QString& baseText, int delta) {
    // The sum is taken in 64 bits: 2147483647 plus 1 would overflow 32 bits, but here it reaches
    // the clamp intact and becomes kHighestBase.
    const std::int64_t stepped = std::int64_t{BaseValue(baseText)} + delta;
    return DecimalWriting(ClampedBase(stepped));
}

// With a selection, caret.position is ignored: "abcd" with start 1, length 2 and "X" gives "aXd".
QString Spliced(const QString& text, const Caret& caret, const QString& inserted) {
    if (caret.HasSelection()) {
        return text.left(caret.selectionStart) + inserted +
               text.mid(caret.selectionStart + caret.selectionLength);
    }
    return text.left(caret.position) + inserted + text.mid(caret.position);
}

std::optional<QString> Erased(const QString& text, const Caret& caret, bool forward) {
    if (caret.HasSelection()) {
        return Spliced(text, caret, QString());
    }
    // With the caret at 2, Backspace removes index 1 and Delete removes index 2.
    const qsizetype gone = forward ? caret.position : caret.position - 1;
    // Backspace at the start or Delete at the end has nothing to remove, which is a known result
    // and not an unmodelled one.
    if (gone < 0 || gone >= text.size()) {
        return text;
    }
    // Both neighbours count too, since a plain letter followed by a combining mark may not be
    // deleted alone.
    if (!IsPlainAt(text, gone - 1) || !IsPlainAt(text, gone) || !IsPlainAt(text, gone + 1)) {
        return std::nullopt;
    }
    return QString(text).remove(gone, 1);
}

QString FirstLineOf(const QString& text) {
    const qsizetype lineFeed = text.indexOf(u'\n');
    const qsizetype carriageReturn = text.indexOf(u'\r');
    // A missing break is -1, so the maximum picks the one present; with neither, left(-1) returns
    // the whole text. In "ab\r\ncd" both exist and the minimum, 2, gives "ab".
    if (lineFeed < 0 || carriageReturn < 0) {
        return text.left(std::max(lineFeed, carriageReturn));
    }
    return text.left(std::min(lineFeed, carriageReturn));
}

bool IsInsertion(const QString& before, const QString& after, const QString& inserted) {
    if (after.size() != before.size() + inserted.size()) {
        return false;
    }
    // The last place tried, before.size(), is an append.
    for (qsizetype at = 0; at <= before.size(); ++at) {
        if (QStringView(after).mid(at, inserted.size()) == inserted &&
            QStringView(after).left(at) == QStringView(before).left(at) &&
            QStringView(after).mid(at + inserted.size()) == QStringView(before).mid(at)) {
            return true;
        }
    }
    return false;
}

// Judges one character alone, so it says nothing about whether the whole text reads as a number.
bool BaseFieldAcceptsTyped(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' ||
           QString(c) == QLocale().decimalPoint();
}

QString Quoted(const QString& text) {
    QString shown(u'"');
    for (const QChar c : text) {
        const bool plain = c.unicode() >= 0x20 && c.unicode() < 0x7F;
        // As a number: newer Qt takes a char16_t argument as a character.
        shown +=
            plain ? QString(c) : QStringLiteral("\\u%1").arg(uint{c.unicode()}, 4, 16, QChar(u'0'));
    }
    return shown + u'"';
}

bool HasControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        // U+2028 and U+2029 break lines but have separator categories of their own, so
        // Other_Control would miss them.
        return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
               c.category() == QChar::Separator_Paragraph;
    });
}

} // namespace soak
