// The layer's text rules that need no widget: the Windows-1252 table, the
// upper-casing of typed letters, the application's name and the spin field's
// value rule.

#include "Table.h"
#include "internal/ApplicationTitle.h"
#include "internal/ArrivingText.h"
#include "internal/SpinValue.h"
#include "internal/TypedText.h"
#include "internal/Win1252Text.h"

#include <QTest>
#include <cstdint>
#include <limits>
#include <string>

// Runs the rules as plain function calls, each test comparing one call's result with the expected
// value in its table row. No state is shared, so the tests can run in any order. The column types
// given in a _data function must match those its partner fetches. The code page is checked in both
// directions where a byte exists, and only from text to bytes for characters that have none. The
// spin tests pass their limits explicitly as a SpinRange.
class TextRulesTest : public QObject {
    Q_OBJECT

private slots:
    void everyByteSurvivesTheWayThereAndBack();
    void bytesGiveTheirCharacters_data();
    void bytesGiveTheirCharacters();
    void charactersOutsideTheCodePageBecomeQuestionMarks_data();
    void charactersOutsideTheCodePageBecomeQuestionMarks();

    void typedLettersBecomeUpperCase_data();
    void typedLettersBecomeUpperCase();

    void arrivingTextKeepsItsFirstLine_data();
    void arrivingTextKeepsItsFirstLine();
    void applicationTitleFollowsTheFileName_data();
    void applicationTitleFollowsTheFileName();

    void spinValueReadsTheDecimalRule_data();
    void spinValueReadsTheDecimalRule();
    void spinWritesClampToTheRange_data();
    void spinWritesClampToTheRange();
};

// The string starts with a zero byte, so a conversion that stopped at a terminator would give an
// empty text. Comparing the size also shows that each byte becomes exactly one UTF-16 unit.
void TextRulesTest::everyByteSurvivesTheWayThereAndBack() {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    const QString text = FromWin1252(all);
    QCOMPARE(text.size(), 256);
    QVERIFY(ToWin1252(text) == all);
}

void TextRulesTest::bytesGiveTheirCharacters_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    Row("ASCII", QByteArray("5AB2"), QStringLiteral("5AB2"));
    Row("A umlaut of the hint", QByteArray("\xC4ndern"), QStringLiteral("Ändern"));
    // The literal is split because a hexadecimal escape takes in all hexadecimal digits that
    // follow, and the "e" of "en" is one. The "n" after \xC4 above is not, so that literal can
    // stay whole.
    Row("sharp s of the button",
        QByteArray("Schlie\xDF"
                   "en"),
        QStringLiteral("Schließen"));
    // Windows-1252's bytes 0x80..0x9F as its code chart gives them; the five
    // it leaves unassigned stand for their C1 controls.
    struct HighByte {
        unsigned char byte;
        char16_t character;
        const char* name;
    };
    constexpr HighByte kHighBytes[] = {
        {0x80, 0x20AC, "euro sign"},
        {0x81, 0x0081, "unassigned 0x81"},
        {0x82, 0x201A, "single low-9 quotation mark"},
        {0x83, 0x0192, "f with hook"},
        {0x84, 0x201E, "double low-9 quotation mark"},
        {0x85, 0x2026, "horizontal ellipsis"},
        {0x86, 0x2020, "dagger"},
        {0x87, 0x2021, "double dagger"},
        {0x88, 0x02C6, "modifier circumflex"},
        {0x89, 0x2030, "per mille sign"},
        {0x8A, 0x0160, "S caron"},
        {0x8B, 0x2039, "single left-pointing angle quotation mark"},
        {0x8C, 0x0152, "ligature OE"},
        {0x8D, 0x008D, "unassigned 0x8D"},
        {0x8E, 0x017D, "Z caron"},
        {0x8F, 0x008F, "unassigned 0x8F"},
        {0x90, 0x0090, "unassigned 0x90"},
        {0x91, 0x2018, "left single quotation mark"},
        {0x92, 0x2019, "right single quotation mark"},
        {0x93, 0x201C, "left double quotation mark"},
        {0x94, 0x201D, "right double quotation mark"},
        {0x95, 0x2022, "bullet"},
        {0x96, 0x2013, "en dash"},
        {0x97, 0x2014, "em dash"},
        {0x98, 0x02DC, "small tilde"},
        {0x99, 0x2122, "trade mark sign"},
        {0x9A, 0x0161, "s caron"},
        {0x9B, 0x203A, "single right-pointing angle quotation mark"},
        {0x9C, 0x0153, "ligature oe"},
        {0x9D, 0x009D, "unassigned 0x9D"},
        {0x9E, 0x017E, "z caron"},
        {0x9F, 0x0178, "Y diaeresis"},
    };
    for (const HighByte& high : kHighBytes) {
        // Built with an explicit length of one, so no terminator is involved; the cast turns
        // values from 0x80 up into the char of the same bits.
        Row(high.name, QByteArray(1, static_cast<char>(high.byte)), QString(QChar(high.character)));
    }
    // From 0xA0 to 0xFF the byte and the character have the same number, so the two ends stand for
    // that stretch.
    Row("no-break space, first of Latin-1", QByteArray("\xA0"), QString(QChar(0xA0)));
    Row("y diaeresis, last byte", QByteArray("\xFF"), QStringLiteral("ÿ"));
}

// Both directions are checked on the same row, so a table entry wrong in only one of them is
// noticed.
void TextRulesTest::bytesGiveTheirCharacters() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const std::string asBytes = bytes.toStdString();
    QCOMPARE(FromWin1252(asBytes), text);
    QVERIFY(ToWin1252(text) == asBytes);
}

void TextRulesTest::charactersOutsideTheCodePageBecomeQuestionMarks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    Row("arrow", QStringLiteral("1→2"), QByteArray("1?2"));
    // Byte 0x80 belongs to the euro sign, so U+0080 has no byte to go to. U+0081 differs: its byte
    // is unassigned and stands for it.
    Row("C1 control without a letter of its own", QString(QChar(0x80)), QByteArray("?"));
    // It looks like the Latin M but is a different character, and it is not replaced by its
    // lookalike.
    Row("Greek capital mu", QStringLiteral("Μ"), QByteArray("?"));
    // The emoji takes two UTF-16 units, yet gives a single question mark rather than one per unit.
    Row("pair of surrogates counts once", QStringLiteral("a😀b"), QByteArray("a?b"));
    Row("lone surrogate", QString(QChar(0xD800)), QByteArray("?"));
    Row("NUL stays a byte", QString(QChar(0)), QByteArray(1, '\0'));
}

void TextRulesTest::charactersOutsideTheCodePageBecomeQuestionMarks() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QVERIFY(ToWin1252(text) == bytes.toStdString());
}

void TextRulesTest::typedLettersBecomeUpperCase_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    Row("hexadecimal letters", "ab", "AB");
    Row("digits and signs stay", "1a+$", "1A+$");
    Row("umlaut", "ä", "Ä");
    // Most accented letters lie 0x20 above their capitals, as ä at 0xE4 and Ä at 0xC4. Here 0xFF -
    // 0x20 would give 0xDF, the sharp s, so this pair needs its own handling.
    Row("y diaeresis to its 0x9F capital", "ÿ", "Ÿ");
    Row("s caron", "š", "Š");
    Row("z caron", "ž", "Ž");
    Row("ligature oe", "œ", "Œ");
    // Unicode's full upper-casing gives "SS", two characters for one typed, so the letter stays as
    // it is.
    Row("sharp s has no single capital", "ß", "ß");
    // Its Unicode capital is the Greek capital mu, which would turn into a question mark on
    // conversion to bytes.
    Row("micro sign's capital is not in the code page", "µ", "µ");
}

void TextRulesTest::typedLettersBecomeUpperCase() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(UpperCaseTyped(typed), stored);
}

void TextRulesTest::arrivingTextKeepsItsFirstLine_data() {
    QTest::addColumn<QString>("arriving");
    QTest::addColumn<QString>("kept");
    Row("one line", "FF", "FF");
    Row("trailing LF", "FF\n", "FF");
    Row("trailing CR LF", "255\r\n", "255");
    // CR alone ends the line, just as LF does; the text behind it is dropped.
    Row("lone CR", "1\r2", "1");
    Row("inner LF", "12\n34\n", "12");
    Row("leading LF leaves nothing", "\n12", "");
    // Only the break and what follows it are cut; the blank just before the break is not trimmed.
    Row("tab and blanks stay", " 1\t2 \n3", " 1\t2 ");
    Row("surrogate pair before the break", "\U0001F600\n", "\U0001F600");
}

void TextRulesTest::arrivingTextKeepsItsFirstLine() {
    QFETCH(QString, arriving);
    QFETCH(QString, kept);
    QCOMPARE(FirstLine(arriving), kept);
}

void TextRulesTest::applicationTitleFollowsTheFileName_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    Row("plain name", "umrechnen", "umrechnen");
    // Lowering applies from the second letter on; the first is neither raised nor lowered, as the
    // row with "uMRECHNEN" shows.
    Row("extension cut, rest lower case", "UMRECHNEN.EXE", "Umrechnen");
    Row("cut at the first dot", "Umrechnen.bin.old", "Umrechnen");
    Row("first letter kept as it is", "uMRECHNEN", "umrechnen");
    Row("umlauts lowered too", "ÄNDERN", "Ändern");
    // The first dot is at the very start, so nothing is left in front of it.
    Row("name starting with a dot", ".umrechnen", "");
}

void TextRulesTest::applicationTitleFollowsTheFileName() {
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitleOf(fileName), title);
}

void TextRulesTest::spinValueReadsTheDecimalRule_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    Row("in range", QByteArray("16"), 16);
    Row("leading zero", QByteArray("016"), 16);
    Row("plus sign", QByteArray("+16"), 16);
    // Limits play no part in reading a valid number: 20, 0 and -3 all lie outside 2 to 16 and come
    // back unchanged.
    Row("above the range is read as it is", QByteArray("20"), 20);
    Row("zero is read as it is", QByteArray("0"), 0);
    Row("negative", QByteArray("-3"), -3);
    // The dollar sign makes the digits hexadecimal: 1 * 16 + 0 = 16, not 10.
    Row("hexadecimal prefix", QByteArray("$10"), 16);
    Row("leading blank", QByteArray(" 5"), 5);
    Row("empty reads as the minimum", QByteArray(""), 2);
    Row("letter reads as the minimum", QByteArray("g"), 2);
    // Blanks are accepted in front only, so this text as a whole is no number, while " 5" is.
    Row("trailing blank reads as the minimum", QByteArray("5 "), 2);
    Row("sign alone reads as the minimum", QByteArray("-"), 2);
    // This is 2^31, one more than the highest signed 32-bit value; it neither wraps nor saturates.
    Row("out of 32 bits reads as the minimum", QByteArray("2147483648"), 2);
}

void TextRulesTest::spinValueReadsTheDecimalRule() {
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    // The 2 expected for unreadable text is the lower limit passed here, so both have to be
    // changed together.
    QCOMPARE(SpinValueOf(text.toStdString(), SpinRange{2, 16}), value);
}

void TextRulesTest::spinWritesClampToTheRange_data() {
    // The rows must hand over a real qint64, since Qt Test checks the type of the data against its
    // column.
    QTest::addColumn<qint64>("written");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("stored");
    // Widened before the addition; adding 1 in 32 bits would overflow.
    constexpr qint64 kAboveInt = qint64{std::numeric_limits<std::int32_t>::max()} + 1;
    constexpr qint64 kBelowInt = qint64{std::numeric_limits<std::int32_t>::min()} - 1;
    Row("inside", qint64{10}, 2, 16, 10);
    Row("the upper limit", qint64{16}, 2, 16, 16);
    Row("above", qint64{17}, 2, 16, 16);
    Row("below", qint64{1}, 2, 16, 2);
    Row("far below", qint64{-2147483648}, 2, 16, 2);
    // Equal limits switch clamping off: 99 stays 99 with both at 0. Only the 32-bit range still
    // holds, as the next two rows show.
    Row("equal limits correct nothing", qint64{99}, 0, 0, 99);
    Row("equal limits, beyond 32 bits saturates", kAboveInt, 5, 5,
        std::numeric_limits<std::int32_t>::max());
    Row("equal limits, below 32 bits saturates", kBelowInt, 5, 5,
        std::numeric_limits<std::int32_t>::min());
    // With the limits reversed, the lower one is tested first and its result is not tested again:
    // 1 and 10 are below 16 and give 16, although that exceeds the maximum 2. 20 is not below 16,
    // so the maximum applies and gives 2.
    Row("reversed limits, below min", qint64{1}, 16, 2, 16);
    Row("reversed limits, between", qint64{10}, 16, 2, 16);
    Row("reversed limits, above both", qint64{20}, 16, 2, 2);
}

void TextRulesTest::spinWritesClampToTheRange() {
    QFETCH(qint64, written);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, stored);
    QCOMPARE(ClampedSpinValue(written, SpinRange{min, max}), stored);
}

// Starts only a QCoreApplication, so the tests run without a display; a test that needs a widget
// cannot be added here.
QTEST_GUILESS_MAIN(TextRulesTest)
#include "TextRulesTest.moc"
