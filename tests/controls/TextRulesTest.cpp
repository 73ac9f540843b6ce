// The rules' texts as Qt's strings: the Windows-1252 bytes through QString,
// and the typed upper case against Qt's own Unicode tables. The rules' tables
// themselves are tests/core's.

#include "internal/TypedText.h"
#include "internal/Win1252Text.h"

#include <QTest>
#include <string>

class TextRulesTest : public QObject {
    Q_OBJECT

private slots:
    void everyByteSurvivesTheWayThereAndBack();
    void aCharacterBeyondTheFirstPlaneCountsOnce();
    void typedUpperCaseIsUnicodesWhereTheCodePageHasIt();
};

void TextRulesTest::everyByteSurvivesTheWayThereAndBack() {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    const QString text = FromWin1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0xC4), QChar(u'Ä'));
    QCOMPARE(text.at(0x80), QChar(u'€'));
    QVERIFY(ToWin1252(text) == all);
}

void TextRulesTest::aCharacterBeyondTheFirstPlaneCountsOnce() {
    QVERIFY(ToWin1252(QStringLiteral("a😀b")) == "a?b");
}

// Every UTF-16 unit: Qt's upper case of it where Windows-1252 has that upper
// case, the unit itself otherwise.
void TextRulesTest::typedUpperCaseIsUnicodesWhereTheCodePageHasIt() {
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const QChar typed(static_cast<char16_t>(unit));
        const QChar upper = typed.toUpper();
        const bool inCodePage = upper == u'?' || ToWin1252(QString(upper)) != "?";
        const QChar expected = inCodePage ? upper : typed;
        const char16_t stored = UpperCaseTyped(static_cast<char16_t>(unit));
        if (stored != expected.unicode()) {
            QFAIL(qPrintable(QStringLiteral("U+%1 gave U+%2, Qt's rule U+%3")
                                 .arg(unsigned{unit}, 4, 16, QChar(u'0'))
                                 .arg(unsigned{stored}, 4, 16, QChar(u'0'))
                                 .arg(expected.unicode(), 4, 16, QChar(u'0'))));
        }
    }
}

// Starts only a QCoreApplication, so the tests run without a display; a test that needs a widget
// cannot be added here.
QTEST_GUILESS_MAIN(TextRulesTest)
#include "TextRulesTest.moc"
