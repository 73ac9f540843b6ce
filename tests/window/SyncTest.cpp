// The three change handlers seen from outside: what the decimal field, the
// base-N field, the base field, the base caption and the dollar sign show
// after a user's sequence of keys and clicks, and how many times each field
// is written by one edit.

#include "FormDriver.h"
#include "ObjectNames.h"
#include "Table.h"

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
Steps TypeDecimal(const QString& text) {
    // SelectAll makes the first typed character replace the old text. The handlers then run for
    // each character: typing 255 in base 16 takes the base-N field through 2, 19 and FF.
    return {Click(names::kDecimal), SelectAll(), Type(text)};
}

// Replaces the base field's text by typing, leaving the focus there.
Steps TypeBase(const QString& text) {
    // Because the focus stays, an out-of-range base is not corrected yet. Rows that want the
    // correction add the step that leaves the field, such as Tab.
    return {Click(names::kBase), SelectAll(), Type(text)};
}

} // namespace

// Qt Test runs the inherited init() and cleanup() around each data row, so a row starts from a new
// form showing 23218, 5AB2 and base 16 and cannot depend on the row before it.
class SyncTest : public FormTestCase {
    Q_OBJECT

private slots:

    void fieldsAfterSequence_data();
    void fieldsAfterSequence();
    void oneEditWritesEachFieldOnce_data();
    void oneEditWritesEachFieldOnce();
    void charactersOutsideTheCodePage_data();
    void charactersOutsideTheCodePage();
};

void SyncTest::fieldsAfterSequence_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("baseN");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("dollar");

    Row("first state", Steps{}, "23218", "5AB2", "16", "Basis 16", true);

    // Typing into the decimal field.
    Row("decimal 255 in base 16", TypeDecimal("255"), "255", "FF", "16", "Basis 16", true);
    // The prefix belongs to the decimal field's own reading rule and is kept in its text; only the
    // value 255 goes on to the base-N field.
    Row("decimal $FF read as hexadecimal", TypeDecimal("$FF"), "$FF", "FF", "16", "Basis 16", true);
    Row("decimal x1f read as hexadecimal", TypeDecimal("x1f"), "x1f", "1F", "16", "Basis 16", true);
    Row("decimal 007 keeps its zeros", TypeDecimal("007"), "007", "7", "16", "Basis 16", true);
    // A blank is accepted in front of the number but not behind it; compare the row with "42 "
    // below, which empties the base-N field.
    Row("decimal with a leading blank", TypeDecimal(" 42"), " 42", "2A", "16", "Basis 16", true);
    Row("decimal 2147483647", TypeDecimal("2147483647"), "2147483647", "7FFFFFFF", "16", "Basis 16",
        true);
    // 2555 is converted first, then Backspace leaves 255, so the expected FF comes from the
    // deletion and not from the typing.
    Row("decimal typed, then Backspace takes one digit", TypeDecimal("2555") + Steps{Backspace()},
        "255", "FF", "16", "Basis 16", true);

    // Every kind of change of a text field converts, not only typing.
    Row("decimal pasted", Steps{Click(names::kDecimal), SelectAll(), Paste("$10")}, "$10", "10",
        "16", "Basis 16", true);
    // Removing the leading 2 of 23218 leaves 3218, which is 12 * 256 + 9 * 16 + 2, hence C92.
    Row("decimal first digit deleted", Steps{Click(names::kDecimal), Key(Qt::Key_Home), Del()},
        "3218", "C92", "16", "Basis 16", true);
    Row("decimal cut", Steps{Click(names::kDecimal), SelectAll(), Ctrl('X')}, "", "", "16",
        "Basis 16", true);
    // Backspace makes it 2321 and the undo brings the 8 back; the base-N field has to follow both
    // changes to end at 5AB2 again.
    Row("decimal deletion undone",
        Steps{Click(names::kDecimal), Key(Qt::Key_End), Backspace(), Ctrl('Z')}, "23218", "5AB2",
        "16", "Basis 16", true);
    Row("base-N pasted", Steps{Click(names::kBaseN), SelectAll(), Paste("FF")}, "255", "FF", "16",
        "Basis 16", true);
    // The two directions differ on empty text: an empty base-N field gives decimal 0, while an
    // empty decimal field empties the base-N field. The 0 is not written back as a base-N digit.
    Row("base-N cut", Steps{Click(names::kBaseN), SelectAll(), Ctrl('X')}, "0", "", "16",
        "Basis 16", true);

    // The decimal field breaks the reading rule: the base-N field is emptied.
    Row("decimal emptied by Backspace", Steps{Click(names::kDecimal), SelectAll(), Backspace()}, "",
        "", "16", "Basis 16", true);
    Row("decimal emptied by Delete", Steps{Click(names::kDecimal), SelectAll(), Del()}, "", "",
        "16", "Basis 16", true);
    Row("decimal of blanks only", TypeDecimal(" "), " ", "", "16", "Basis 16", true);
    Row("decimal with a letter the rule refuses", TypeDecimal("12g"), "12g", "", "16", "Basis 16",
        true);
    Row("decimal with a trailing blank", TypeDecimal("42 "), "42 ", "", "16", "Basis 16", true);
    // One more than 2147483647, the largest signed 32-bit value, so the text is refused as a whole
    // and not wrapped.
    Row("decimal 2147483648 out of range", TypeDecimal("2147483648"), "2147483648", "", "16",
        "Basis 16", true);
    Row("decimal sign alone", TypeDecimal("-"), "-", "", "16", "Basis 16", true);
    Row("decimal pasted out of range",
        Steps{Click(names::kDecimal), SelectAll(), Paste("99999999999")}, "99999999999", "", "16",
        "Basis 16", true);

    // Typing into the base-N field.
    Row("base-N ff typed, stored upper-case", Steps{Click(names::kBaseN), SelectAll(), Type("ff")},
        "255", "FF", "16", "Basis 16", true);
    Row("base-N 00FF keeps its zeros", Steps{Click(names::kBaseN), SelectAll(), Type("00FF")},
        "255", "00FF", "16", "Basis 16", true);
    // Unlike the decimal field, this direction wraps at 32 bits: FFFFFFFF is 2^32 - 1, which as a
    // signed value is -1.
    Row("base-N FFFFFFFF is -1", Steps{Click(names::kBaseN), SelectAll(), Type("FFFFFFFF")}, "-1",
        "FFFFFFFF", "16", "Basis 16", true);
    // 16^8 is exactly 2^32, so nothing is left in the low 32 bits. The nine typed characters stay
    // in the field.
    Row("base-N 100000000 wraps to 0", Steps{Click(names::kBaseN), SelectAll(), Type("100000000")},
        "0", "100000000", "16", "Basis 16", true);
    Row("base-N emptied gives decimal 0", Steps{Click(names::kBaseN), SelectAll(), Backspace()},
        "0", "", "16", "Basis 16", true);
    // A digit is not checked against the base: A counts as 10 even in base 10, so 1A is 1 * 10 +
    // 10 = 20.
    Row("base-N 1A in base 10 is 20",
        TypeBase("10") + Steps{Click(names::kBaseN), SelectAll(), Type("1a")}, "20", "1A", "10",
        "Basis 10", false);

    // Changing the base re-expresses the decimal value.
    Row("base typed 8", TypeDecimal("255") + TypeBase("8"), "255", "377", "8", "Basis 8", false);
    // Typing 16 passes through the base 1, which is out of range. It must not be corrected while
    // the focus stays, or the 6 would no longer follow a 1.
    Row("base typed 8 and back to 16",
        TypeDecimal("255") + TypeBase("8") + Steps{SelectAll(), Type("16")}, "255", "FF", "16",
        "Basis 16", true);
    // 255 is 1 * 225 + 2 * 15 + 0, hence 120 in base 15.
    Row("base down button", TypeDecimal("255") + Steps{SpinDownButton()}, "255", "120", "15",
        "Basis 15", false);
    Row("base down and up buttons", TypeDecimal("255") + Steps{SpinDownButton(), SpinUpButton()},
        "255", "FF", "16", "Basis 16", true);
    // The base goes 16, 15, 14, 15; the net step down gives the same 120 as one click on the down
    // button.
    Row("base Down, Down, Up keys",
        TypeDecimal("255") +
            Steps{Click(names::kBase), Key(Qt::Key_Down), Key(Qt::Key_Down), Key(Qt::Key_Up)},
        "255", "120", "15", "Basis 15", false);
    // The new text is worked out from the decimal value 255, so the leading zeros of 00FF are gone
    // and 120 appears, not 00120.
    Row("base change ignores the base-N text",
        Steps{Click(names::kBaseN), SelectAll(), Type("00FF"), SpinDownButton()}, "255", "120",
        "15", "Basis 15", false);

    // The base changes while the decimal field breaks the reading rule.
    Row("base change with decimal emptied",
        Steps{Click(names::kDecimal), SelectAll(), Backspace(), SpinDownButton()}, "", "", "15",
        "Basis 15", false);
    // The refused text survives both base changes and the base-N field stays empty, while the
    // caption and the dollar sign still follow the base.
    Row("base change with decimal 12g, back to 16",
        TypeDecimal("12g") + Steps{SpinDownButton(), SpinUpButton()}, "12g", "", "16", "Basis 16",
        true);

    // Typed bases outside 2..16 while the base field holds the focus.
    Row("base typed 0: division by zero keeps base-N", TypeDecimal("255") + TypeBase("0"), "255",
        "FF", "0", "Basis 0", false);
    // $FF stays hexadecimal whatever the base is. 255 is 12 * 20 + 15, and the digits 12 and 15
    // are written C and F.
    Row("base typed 20 shows Basis 20", TypeDecimal("$FF") + TypeBase("20"), "$FF", "CF", "20",
        "Basis 20", false);
    // The caption shows the base that was read, 2, while the field itself keeps the user's empty
    // text.
    Row("base emptied reads as 2 and stays empty",
        Steps{Click(names::kBase), SelectAll(), Backspace()}, "23218", kStartInBase2, "", "Basis 2",
        false);
    // Pasted because the base field refuses a typed letter; pasting is the way to get text into it
    // that is no number.
    Row("base g pasted reads as 2", Steps{Click(names::kBase), SelectAll(), Paste("g")}, "23218",
        kStartInBase2, "g", "Basis 2", false);

    // Leaving the base field corrects an out-of-range value.
    Row("base 0 corrected to 2 on Tab", TypeDecimal("255") + TypeBase("0") + Steps{Tab()}, "255",
        "11111111", "2", "Basis 2", false);
    // Before Tab the base-N field shows CF for base 20; the correction to 16 converts again from
    // the decimal field, giving FF and leaving $FF as typed.
    Row("base 20 corrected to 16 on Tab", TypeDecimal("$FF") + TypeBase("20") + Steps{Tab()}, "$FF",
        "FF", "16", "Basis 16", true);
    Row("base 20, click into decimal: decimal kept",
        TypeDecimal("$FF") + TypeBase("20") + Steps{Click(names::kDecimal)}, "$FF", "FF", "16",
        "Basis 16", true);
    // The correction first writes FF into the base-N field from $FF; then, with the focus there,
    // that text is converted back, so the decimal field's $FF becomes plain 255.
    Row("base 20, click into base-N: converted twice",
        TypeDecimal("$FF") + TypeBase("20") + Steps{Click(names::kBaseN)}, "255", "FF", "16",
        "Basis 16", true);
    // 007 becomes 111 in the corrected base 2, and 111 read back becomes 7, so the leading zeros
    // are lost. With a plain 7 the second conversion would not show.
    Row("base 0, Shift+Tab into base-N: converted twice",
        TypeDecimal("007") + TypeBase("0") + Steps{Backtab()}, "7", "111", "2", "Basis 2", false);
    Row("base -5 corrected to 2 on Tab", TypeDecimal("255") + TypeBase("-5") + Steps{Tab()}, "255",
        "11111111", "2", "Basis 2", false);
    Row("base 99 corrected to 16 on click into decimal",
        TypeDecimal("255") + TypeBase("99") + Steps{Click(names::kDecimal)}, "255", "FF", "16",
        "Basis 16", true);
    // Shift+Tab converts back here as well, but 11111111 gives 255 again, so the decimal text
    // looks untouched.
    Row("base 1 corrected to 2 on Shift+Tab", TypeDecimal("255") + TypeBase("1") + Steps{Backtab()},
        "255", "11111111", "2", "Basis 2", false);
    // The test for a correction looks at the value, not the text: 016 reads as 16, which is in
    // range, so it is not rewritten.
    Row("base 016 in range, kept on Tab", TypeDecimal("255") + TypeBase("016") + Steps{Tab()},
        "255", "FF", "016", "Basis 16", true);
    // Empty text reads as 2, which lies within 2..16, so leaving the field corrects nothing and no
    // 2 is filled in.
    Row("base empty stays empty on Tab",
        Steps{Click(names::kBase), SelectAll(), Backspace(), Tab()}, "23218", kStartInBase2, "",
        "Basis 2", false);
    Row("base g pasted stays on Tab", Steps{Click(names::kBase), SelectAll(), Paste("g"), Tab()},
        "23218", kStartInBase2, "g", "Basis 2", false);
}

// The base is compared as the editor's text, not as a number, because 016, an empty field and a
// pasted g would otherwise be lost. The caption tells separately which base was read.
void SyncTest::fieldsAfterSequence() {
    QFETCH(Steps, steps);
    QFETCH(QString, decimal);
    QFETCH(QString, baseN);
    QFETCH(QString, base);
    QFETCH(QString, caption);
    QFETCH(bool, dollar);

    form_->Run(steps);

    QCOMPARE(form_->Edit1()->text(), decimal);
    QCOMPARE(form_->Edit2()->text(), baseN);
    QCOMPARE(form_->SpinEditor()->text(), base);
    QCOMPARE(form_->Label2()->text(), caption);
    // isHidden() asks for the label's own hidden state, so the answer does not depend on whether
    // its parents are on the screen.
    QCOMPARE(!form_->Dollar()->isHidden(), dollar);
}

// The counts are of textChanged signals, which a QLineEdit sends only when its text really
// differs. A conversion that yields the text already shown counts as 0, and a handler that answers
// another handler's write shows up as an extra count.
void SyncTest::oneEditWritesEachFieldOnce_data() {
    QTest::addColumn<Steps>("setup");
    QTest::addColumn<Step>("edit");
    QTest::addColumn<int>("decimalChanges");
    QTest::addColumn<int>("baseNChanges");
    QTest::addColumn<int>("baseChanges");

    Row("digit typed into decimal", TypeDecimal("25"), Type("5"), 1, 1, 0);
    Row("digit typed into base-N", Steps{Click(names::kBaseN), SelectAll(), Type("F")}, Type("F"),
        1, 1, 0);
    // 0 becomes 00, still the value 0, so the base-N field already holds the right text.
    Row("decimal edit whose result the base-N field holds", TypeDecimal("0"), Type("0"), 1, 0, 0);
    // x and xg both break the reading rule; the second emptying of the base-N field changes
    // nothing.
    Row("decimal stays broken, base-N already empty", TypeDecimal("x"), Type("g"), 1, 0, 0);
    Row("base down button", Steps{}, SpinDownButton(), 0, 1, 1);
    Row("base Up key", TypeBase("8"), Key(Qt::Key_Up), 0, 1, 1);
    // 16 is the upper limit of the buttons, so the click does not move the base and nothing is
    // converted.
    Row("base up button at 16", Steps{}, SpinUpButton(), 0, 0, 0);
    Row("base corrected, focus to decimal", TypeDecimal("$FF") + TypeBase("20"),
        Click(names::kDecimal), 0, 1, 1);
    // The decimal field changes once, from $FF to 255, by the conversion back that a click into
    // the decimal field does not cause.
    Row("base corrected, focus to base-N", TypeDecimal("$FF") + TypeBase("20"),
        Click(names::kBaseN), 1, 1, 1);
    // Base 2 first puts the binary text into the base-N field, and base 0 keeps it. The correction
    // back to 2 then finds both texts already right, so only the base field changes.
    Row("base corrected, base-N text already right", TypeBase("2") + Steps{SelectAll(), Type("0")},
        Backtab(), 0, 0, 1);
    // Base 8 needs no correction, so entering the base-N field must not convert 377 back;
    // otherwise $FF would turn into 255 and count as a change.
    Row("focus moves without a correction", TypeDecimal("$FF") + TypeBase("8"),
        Click(names::kBaseN), 0, 0, 0);
}

// The spies are set up after the setup steps and before the edit, so the changes made by typing
// the starting texts are not counted.
void SyncTest::oneEditWritesEachFieldOnce() {
    QFETCH(Steps, setup);
    QFETCH(Step, edit);
    QFETCH(int, decimalChanges);
    QFETCH(int, baseNChanges);
    QFETCH(int, baseChanges);
    form_->Run(setup);
    QSignalSpy decimal(form_->Edit1(), &QLineEdit::textChanged);
    QSignalSpy baseN(form_->Edit2(), &QLineEdit::textChanged);
    QSignalSpy base(form_->SpinEditor(), &QLineEdit::textChanged);

    form_->Run(edit);

    QCOMPARE(decimal.count(), decimalChanges);
    QCOMPARE(baseN.count(), baseNChanges);
    QCOMPARE(base.count(), baseChanges);
}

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
