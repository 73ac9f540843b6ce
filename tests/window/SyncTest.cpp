// The three change handlers seen from outside: what the decimal field, the
// base-N field, the base field, the base caption and the dollar sign show
// after a user's sequence of keys and clicks, and how many times each field
// is written by one edit.

#include "FormDriver.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// 23218 in base 2, the base-N text whenever the base field reads as 2.
const QString kStartInBase2 = QStringLiteral("101101010110010");

// Replaces the decimal field's text by typing.
Steps typeDecimal(const QString& text) {
    return {click("Edit1"), selectAll(), type(text)};
}

// Replaces the base field's text by typing, leaving the focus there.
Steps typeBase(const QString& text) {
    return {click("SpinEdit1"), selectAll(), type(text)};
}

} // namespace

class SyncTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = std::make_unique<FormDriver>(); }
    void cleanup() { form_.reset(); }

    void fieldsAfterSequence_data();
    void fieldsAfterSequence();
    void oneEditWritesEachFieldOnce_data();
    void oneEditWritesEachFieldOnce();
    void charactersOutsideTheCodePage_data();
    void charactersOutsideTheCodePage();

private:
    std::unique_ptr<FormDriver> form_;
};

void SyncTest::fieldsAfterSequence_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("baseN");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("dollar");

    QTest::newRow("first state") << Steps{} << "23218"
                                 << "5AB2"
                                 << "16"
                                 << "Basis 16" << true;

    // Typing into the decimal field.
    QTest::newRow("decimal 255 in base 16") << typeDecimal("255") << "255"
                                            << "FF"
                                            << "16"
                                            << "Basis 16" << true;
    QTest::newRow("decimal $FF read as hexadecimal") << typeDecimal("$FF") << "$FF"
                                                     << "FF"
                                                     << "16"
                                                     << "Basis 16" << true;
    QTest::newRow("decimal x1f read as hexadecimal") << typeDecimal("x1f") << "x1f"
                                                     << "1F"
                                                     << "16"
                                                     << "Basis 16" << true;
    QTest::newRow("decimal 007 keeps its zeros") << typeDecimal("007") << "007"
                                                 << "7"
                                                 << "16"
                                                 << "Basis 16" << true;
    QTest::newRow("decimal with a leading blank") << typeDecimal(" 42") << " 42"
                                                  << "2A"
                                                  << "16"
                                                  << "Basis 16" << true;
    QTest::newRow("decimal 2147483647") << typeDecimal("2147483647") << "2147483647"
                                        << "7FFFFFFF"
                                        << "16"
                                        << "Basis 16" << true;
    QTest::newRow("decimal typed, then Backspace takes one digit")
        << typeDecimal("2555") + Steps{backspace()} << "255"
        << "FF"
        << "16"
        << "Basis 16" << true;

    // Every kind of change of a text field converts, not only typing.
    QTest::newRow("decimal pasted") << Steps{click("Edit1"), selectAll(), paste("$10")} << "$10"
                                    << "10"
                                    << "16"
                                    << "Basis 16" << true;
    QTest::newRow("decimal first digit deleted")
        << Steps{click("Edit1"), key(Qt::Key_Home), del()} << "3218"
        << "C92"
        << "16"
        << "Basis 16" << true;
    QTest::newRow("decimal cut") << Steps{click("Edit1"), selectAll(), ctrl('X')} << ""
                                 << ""
                                 << "16"
                                 << "Basis 16" << true;
    QTest::newRow("decimal deletion undone")
        << Steps{click("Edit1"), key(Qt::Key_End), backspace(), ctrl('Z')} << "23218"
        << "5AB2"
        << "16"
        << "Basis 16" << true;
    QTest::newRow("base-N pasted") << Steps{click("Edit2"), selectAll(), paste("FF")} << "255"
                                   << "FF"
                                   << "16"
                                   << "Basis 16" << true;
    QTest::newRow("base-N cut") << Steps{click("Edit2"), selectAll(), ctrl('X')} << "0"
                                << ""
                                << "16"
                                << "Basis 16" << true;

    // The decimal field breaks the reading rule: the base-N field is emptied.
    QTest::newRow("decimal emptied by Backspace")
        << Steps{click("Edit1"), selectAll(), backspace()} << ""
        << ""
        << "16"
        << "Basis 16" << true;
    QTest::newRow("decimal emptied by Delete") << Steps{click("Edit1"), selectAll(), del()} << ""
                                               << ""
                                               << "16"
                                               << "Basis 16" << true;
    QTest::newRow("decimal of blanks only") << typeDecimal("  ") << "  "
                                            << ""
                                            << "16"
                                            << "Basis 16" << true;
    QTest::newRow("decimal with a letter the rule refuses") << typeDecimal("12g") << "12g"
                                                            << ""
                                                            << "16"
                                                            << "Basis 16" << true;
    QTest::newRow("decimal with a trailing blank") << typeDecimal("42 ") << "42 "
                                                   << ""
                                                   << "16"
                                                   << "Basis 16" << true;
    QTest::newRow("decimal 2147483648 out of range") << typeDecimal("2147483648") << "2147483648"
                                                     << ""
                                                     << "16"
                                                     << "Basis 16" << true;
    QTest::newRow("decimal sign alone") << typeDecimal("-") << "-"
                                        << ""
                                        << "16"
                                        << "Basis 16" << true;
    QTest::newRow("decimal pasted out of range")
        << Steps{click("Edit1"), selectAll(), paste("99999999999")} << "99999999999"
        << ""
        << "16"
        << "Basis 16" << true;

    // Typing into the base-N field.
    QTest::newRow("base-N ff typed, stored upper-case")
        << Steps{click("Edit2"), selectAll(), type("ff")} << "255"
        << "FF"
        << "16"
        << "Basis 16" << true;
    QTest::newRow("base-N 00FF keeps its zeros")
        << Steps{click("Edit2"), selectAll(), type("00FF")} << "255"
        << "00FF"
        << "16"
        << "Basis 16" << true;
    QTest::newRow("base-N FFFFFFFF is -1")
        << Steps{click("Edit2"), selectAll(), type("FFFFFFFF")} << "-1"
        << "FFFFFFFF"
        << "16"
        << "Basis 16" << true;
    QTest::newRow("base-N 100000000 wraps to 0")
        << Steps{click("Edit2"), selectAll(), type("100000000")} << "0"
        << "100000000"
        << "16"
        << "Basis 16" << true;
    QTest::newRow("base-N emptied gives decimal 0")
        << Steps{click("Edit2"), selectAll(), backspace()} << "0"
        << ""
        << "16"
        << "Basis 16" << true;
    QTest::newRow("base-N 1A in base 10 is 20")
        << typeBase("10") + Steps{click("Edit2"), selectAll(), type("1a")} << "20"
        << "1A"
        << "10"
        << "Basis 10" << false;

    // Changing the base re-expresses the decimal value.
    QTest::newRow("base typed 8") << typeDecimal("255") + typeBase("8") << "255"
                                  << "377"
                                  << "8"
                                  << "Basis 8" << false;
    QTest::newRow("base typed 8 and back to 16")
        << typeDecimal("255") + typeBase("8") + Steps{selectAll(), type("16")} << "255"
        << "FF"
        << "16"
        << "Basis 16" << true;
    QTest::newRow("base down button") << typeDecimal("255") + Steps{spinDownButton()} << "255"
                                      << "120"
                                      << "15"
                                      << "Basis 15" << false;
    QTest::newRow("base down and up buttons")
        << typeDecimal("255") + Steps{spinDownButton(), spinUpButton()} << "255"
        << "FF"
        << "16"
        << "Basis 16" << true;
    QTest::newRow("base Down, Down, Up keys")
        << typeDecimal("255") +
               Steps{click("SpinEdit1"), key(Qt::Key_Down), key(Qt::Key_Down), key(Qt::Key_Up)}
        << "255"
        << "120"
        << "15"
        << "Basis 15" << false;
    QTest::newRow("base change ignores the base-N text")
        << Steps{click("Edit2"), selectAll(), type("00FF"), spinDownButton()} << "255"
        << "120"
        << "15"
        << "Basis 15" << false;

    // The base changes while the decimal field breaks the reading rule.
    QTest::newRow("base change with decimal emptied")
        << Steps{click("Edit1"), selectAll(), backspace(), spinDownButton()} << ""
        << ""
        << "15"
        << "Basis 15" << false;
    QTest::newRow("base change with decimal 12g, back to 16")
        << typeDecimal("12g") + Steps{spinDownButton(), spinUpButton()} << "12g"
        << ""
        << "16"
        << "Basis 16" << true;

    // Typed bases outside 2..16 while the base field holds the focus.
    QTest::newRow("base typed 0: division by zero keeps base-N")
        << typeDecimal("255") + typeBase("0") << "255"
        << "FF"
        << "0"
        << "Basis 0" << false;
    QTest::newRow("base typed 20 shows Basis 20") << typeDecimal("$FF") + typeBase("20") << "$FF"
                                                  << "CF"
                                                  << "20"
                                                  << "Basis 20" << false;
    QTest::newRow("base emptied reads as 2 and stays empty")
        << Steps{click("SpinEdit1"), selectAll(), backspace()} << "23218" << kStartInBase2 << ""
        << "Basis 2" << false;
    QTest::newRow("base g pasted reads as 2")
        << Steps{click("SpinEdit1"), selectAll(), paste("g")} << "23218" << kStartInBase2 << "g"
        << "Basis 2" << false;

    // Leaving the base field corrects an out-of-range value.
    QTest::newRow("base 0 corrected to 2 on Tab")
        << typeDecimal("255") + typeBase("0") + Steps{tab()} << "255"
        << "11111111"
        << "2"
        << "Basis 2" << false;
    QTest::newRow("base 20 corrected to 16 on Tab")
        << typeDecimal("$FF") + typeBase("20") + Steps{tab()} << "$FF"
        << "FF"
        << "16"
        << "Basis 16" << true;
    QTest::newRow("base 20, click into decimal: decimal kept")
        << typeDecimal("$FF") + typeBase("20") + Steps{click("Edit1")} << "$FF"
        << "FF"
        << "16"
        << "Basis 16" << true;
    QTest::newRow("base 20, click into base-N: converted twice")
        << typeDecimal("$FF") + typeBase("20") + Steps{click("Edit2")} << "255"
        << "FF"
        << "16"
        << "Basis 16" << true;
    QTest::newRow("base 0, Shift+Tab into base-N: converted twice")
        << typeDecimal("007") + typeBase("0") + Steps{backtab()} << "7"
        << "111"
        << "2"
        << "Basis 2" << false;
    QTest::newRow("base -5 corrected to 2 on Tab")
        << typeDecimal("255") + typeBase("-5") + Steps{tab()} << "255"
        << "11111111"
        << "2"
        << "Basis 2" << false;
    QTest::newRow("base 99 corrected to 16 on click into decimal")
        << typeDecimal("255") + typeBase("99") + Steps{click("Edit1")} << "255"
        << "FF"
        << "16"
        << "Basis 16" << true;
    QTest::newRow("base 1 corrected to 2 on Shift+Tab")
        << typeDecimal("255") + typeBase("1") + Steps{backtab()} << "255"
        << "11111111"
        << "2"
        << "Basis 2" << false;
    QTest::newRow("base 016 in range, kept on Tab")
        << typeDecimal("255") + typeBase("016") + Steps{tab()} << "255"
        << "FF"
        << "016"
        << "Basis 16" << true;
    QTest::newRow("base empty stays empty on Tab")
        << Steps{click("SpinEdit1"), selectAll(), backspace(), tab()} << "23218" << kStartInBase2
        << ""
        << "Basis 2" << false;
    QTest::newRow("base g pasted stays on Tab")
        << Steps{click("SpinEdit1"), selectAll(), paste("g"), tab()} << "23218" << kStartInBase2
        << "g"
        << "Basis 2" << false;
}

void SyncTest::fieldsAfterSequence() {
    QFETCH(Steps, steps);
    QFETCH(QString, decimal);
    QFETCH(QString, baseN);
    QFETCH(QString, base);
    QFETCH(QString, caption);
    QFETCH(bool, dollar);

    form_->run(steps);

    QCOMPARE(form_->edit1()->text(), decimal);
    QCOMPARE(form_->edit2()->text(), baseN);
    QCOMPARE(form_->spinEditor()->text(), base);
    QCOMPARE(form_->label2()->text(), caption);
    QCOMPARE(!form_->dollar()->isHidden(), dollar);
}

void SyncTest::oneEditWritesEachFieldOnce_data() {
    QTest::addColumn<Steps>("setup");
    QTest::addColumn<Step>("edit");
    QTest::addColumn<int>("decimalChanges");
    QTest::addColumn<int>("baseNChanges");
    QTest::addColumn<int>("baseChanges");

    QTest::newRow("digit typed into decimal") << typeDecimal("25") << type("5") << 1 << 1 << 0;
    QTest::newRow("digit typed into base-N")
        << Steps{click("Edit2"), selectAll(), type("F")} << type("F") << 1 << 1 << 0;
    QTest::newRow("decimal edit whose result the base-N field holds")
        << typeDecimal("0") << type("0") << 1 << 0 << 0;
    QTest::newRow("decimal stays broken, base-N already empty")
        << typeDecimal("x") << type("g") << 1 << 0 << 0;
    QTest::newRow("base down button") << Steps{} << spinDownButton() << 0 << 1 << 1;
    QTest::newRow("base Up key") << typeBase("8") << key(Qt::Key_Up) << 0 << 1 << 1;
    QTest::newRow("base up button at 16") << Steps{} << spinUpButton() << 0 << 0 << 0;
    QTest::newRow("base corrected, focus to decimal")
        << typeDecimal("$FF") + typeBase("20") << click("Edit1") << 0 << 1 << 1;
    QTest::newRow("base corrected, focus to base-N")
        << typeDecimal("$FF") + typeBase("20") << click("Edit2") << 1 << 1 << 1;
    QTest::newRow("base corrected, base-N text already right")
        << typeBase("2") + Steps{selectAll(), type("0")} << backtab() << 0 << 0 << 1;
    QTest::newRow("focus moves without a correction")
        << typeDecimal("$FF") + typeBase("8") << click("Edit2") << 0 << 0 << 0;
}

void SyncTest::oneEditWritesEachFieldOnce() {
    QFETCH(Steps, setup);
    QFETCH(Step, edit);
    QFETCH(int, decimalChanges);
    QFETCH(int, baseNChanges);
    QFETCH(int, baseChanges);
    form_->run(setup);
    QSignalSpy decimal(form_->edit1(), &QLineEdit::textChanged);
    QSignalSpy baseN(form_->edit2(), &QLineEdit::textChanged);
    QSignalSpy base(form_->spinEditor(), &QLineEdit::textChanged);

    form_->run(edit);

    QCOMPARE(decimal.count(), decimalChanges);
    QCOMPARE(baseN.count(), baseNChanges);
    QCOMPARE(base.count(), baseChanges);
}

void SyncTest::charactersOutsideTheCodePage_data() {
    // Texts reach the conversion as Windows-1252 bytes; characters it lacks
    // still become some byte, never a crash or a digit of the decimal rule.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");

    QTest::newRow("decimal, Polish letter") << "Edit1" << QString::fromUtf8("1\u01422");
    QTest::newRow("decimal, Arabic-Indic digit") << "Edit1" << QString::fromUtf8("\u0663");
    QTest::newRow("decimal, emoji") << "Edit1" << QString::fromUtf8("4\U0001F600");
    QTest::newRow("base-N, euro sign") << "Edit2" << QString::fromUtf8("\u20AC");
    QTest::newRow("base-N, Polish letter") << "Edit2" << QString::fromUtf8("1\u0142");
    QTest::newRow("base-N, emoji") << "Edit2" << QString::fromUtf8("\U0001F600");
}

void SyncTest::charactersOutsideTheCodePage() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);

    form_->run({click(qPrintable(field)), selectAll(), paste(pasted)});

    QCOMPARE(form_->control(field)->property("text").toString(), pasted);
    if (field == QLatin1String("Edit1")) {
        QCOMPARE(form_->edit2()->text(), QString()); // no decimal number
    } else {
        // BaseToInt never fails: the decimal field shows some whole number.
        static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+$"));
        QVERIFY2(decimal.match(form_->edit1()->text()).hasMatch(),
                 qPrintable(form_->edit1()->text()));
    }
}

QTEST_MAIN(SyncTest)
#include "SyncTest.moc"
