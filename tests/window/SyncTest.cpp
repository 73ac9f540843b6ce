// The change handlers meeting characters that Windows-1252 lacks, pasted into
// a field: whether the other field shows no number or some whole number is
// more than a text of the scenario table (tests/support/scenarios.tsv, where
// the handlers' other cases are) can say.

#include "FormDriver.h"
#include "ObjectNames.h"
#include "Table.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <memory>

class SyncTest : public FormTestCase {
    Q_OBJECT

private slots:

    void charactersOutsideTheCodePage_data();
    void charactersOutsideTheCodePage();
};

void SyncTest::charactersOutsideTheCodePage_data() {
    // Texts reach the conversion as Windows-1252 bytes; characters it lacks
    // still become some byte, never a crash or a digit of the decimal rule.
    QTest::addColumn<QString>("field");
    // The same text is pasted and then expected to stand unchanged in the field: only the
    // conversion works on bytes.
    QTest::addColumn<QString>("pasted");

    Row("decimal, Polish letter", names::kDecimal, QString::fromUtf8("1\u01422"));
    // This is a digit 3 to Unicode, so a digit test that goes by Unicode classes would accept it;
    // the decimal rule must not.
    Row("decimal, Arabic-Indic digit", names::kDecimal, QString::fromUtf8("\u0663"));
    // The emoji takes two UTF-16 units in a QString, so it also covers a character that is more
    // than one QChar long.
    Row("decimal, emoji", names::kDecimal, QString::fromUtf8("4\U0001F600"));
    // The euro sign does exist in Windows-1252, as byte 0x80, so this row covers a byte above
    // ASCII that needs no substitute.
    Row("base-N, euro sign", names::kBaseN, QString::fromUtf8("\u20AC"));
    Row("base-N, Polish letter", names::kBaseN, QString::fromUtf8("1\u0142"));
    Row("base-N, emoji", names::kBaseN, QString::fromUtf8("\U0001F600"));
}

void SyncTest::charactersOutsideTheCodePage() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);

    // The bytes behind qPrintable last until the end of this statement, which covers the whole run
    // and not just the building of the steps.
    form_->Run({Click(qPrintable(field)), SelectAll(), Paste(pasted)});

    // Control() returns a plain QWidget, so the text is read as a property, which works for either
    // field without a cast.
    QCOMPARE(form_->Control(field)->property("text").toString(), pasted);
    if (field == QLatin1String(names::kDecimal)) {
        QCOMPARE(form_->Edit2()->text(), QString()); // no decimal number
    } else {
        // BaseToInt never fails: the decimal field shows some whole number.
        static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+$"));
        // The number itself is left open, since it depends on the byte the character becomes; only
        // its form, an optional minus and digits, is fixed.
        QVERIFY2(decimal.match(form_->Edit1()->text()).hasMatch(),
                 qPrintable(form_->Edit1()->text()));
    }
}

QTEST_MAIN(SyncTest)
#include "SyncTest.moc"
