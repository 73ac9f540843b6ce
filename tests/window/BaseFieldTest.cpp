// The base field: which typed characters it takes, how its arrow keys and
// buttons step and clamp, what pressing a button does to the focus, and the
// button repeat while the mouse button is held.

#include "Expectations.h"
#include "FormDriver.h"
#include "ObjectNames.h"
#include "Table.h"

#include <QAbstractSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

using expected::kFirstRepeatMs;
using expected::MostRepeatsWithin;

} // namespace

// Plays mouse, keyboard and clipboard steps on the form and checks the base field's text, the
// caption, the focus and how often the text changed. Qt Test runs a slot once for each row filled
// in by the slot of the same name ending in _data. The rows count on a form that starts with base
// 16. Assertions read the raw text of the inner line edit, so a value outside 2..16 shows as it
// stands until something rewrites it. The repeat tests compare steps with the time really held,
// since a busy machine stretches every wait.
class BaseFieldTest : public FormTestCase {
    Q_OBJECT

private slots:

    void typedCharacters_data();
    void typedCharacters();
    void valueReadByDecimalRule_data();
    void valueReadByDecimalRule();
    void stepping_data();
    void stepping();
    void buttonPressMovesFocusIn_data();
    void buttonPressMovesFocusIn();
    void releaseOffButtonAddsNoStep_data();
    void releaseOffButtonAddsNoStep();
    void doubleClickStepsTwice();
    void noRepeatBeforeDelay();
    void repeatWhileHeld();
    void repeatPausesOffButtonAndResumes();

private:
    QString BaseText() const { return form_->SpinEditor()->text(); }
    // toInt gives 0 for text that is not a plain decimal number, unlike the field's own reading,
    // where such text counts as 2. Call it only after digits were typed.
    int BaseValue() const { return BaseText().toInt(); }
    // Replaces the base field's text by typing; the field keeps the focus.
    void TypeBase(const QString& text);
    // Processes events until the base text changes or `timeoutMs` passes;
    // returns the milliseconds waited.
    qint64 WaitForStep(int timeoutMs);
};

// Select all comes before the typing so that the first character replaces the old text. The
// characters pass the key filter, so text with refused ones would arrive shortened; Paste gets
// round that.
void BaseFieldTest::TypeBase(const QString& text) {
    form_->Run({Click(names::kBase), SelectAll(), Type(text)});
}

// The starting text is read on entry, so a step made before the call goes unnoticed. qWait runs
// the event loop, without which the repeat could not fire. If nothing changes, the result is at
// least `timeoutMs`, which is how callers tell a timeout from a step.
qint64 BaseFieldTest::WaitForStep(int timeoutMs) {
    const QString before = BaseText();
    QElapsedTimer waited;
    waited.start();
    while (BaseText() == before && waited.elapsed() < timeoutMs) {
        QTest::qWait(5);
    }
    return waited.elapsed();
}

void BaseFieldTest::typedCharacters_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("text");

    // The accepted separator depends on the machine's locale, so both rows derive from it: with a
    // comma, "1," is kept and "1." becomes "1"; with a dot it is the other way round.
    const QString separator = QLocale::system().decimalPoint();
    Row("digits", Steps{Type("12")}, "12");
    Row("signs", Steps{Type("+-")}, "+-");
    const QString otherSeparator = separator == QLatin1String(",") ? "." : ",";
    Row("decimal separator", Steps{Type("1" + separator)}, "1" + separator);
    Row("other separator refused", Steps{Type("1" + otherSeparator)}, "1");
    Row("letter g refused", Steps{Type("1g2")}, "12");
    Row("hexadecimal a refused", Steps{Type("1a")}, "1");
    Row("capital F refused", Steps{Type("F3")}, "3");
    Row("blank refused", Steps{Type("1 2")}, "12");
    Row("hexadecimal prefixes refused", Steps{Type("$x9")}, "9");
    // The text is fully selected when the steps begin. An accepted character would replace it, so
    // "16" still standing shows that the refused one did not touch the selection.
    Row("refused letter keeps the selection", Steps{Type("g")}, "16");
    Row("Backspace", Steps{Type("12"), Backspace()}, "1");
    Row("Home, Delete", Steps{Type("12"), Key(Qt::Key_Home), Del()}, "2");
    Row("Left, then a digit", Steps{Type("12"), Key(Qt::Key_Left), Type("3")}, "132");
    Row("Home, End, then a digit",
        Steps{Type("12"), Key(Qt::Key_Home), Key(Qt::Key_End), Type("3")}, "123");
    // The key carries "\r" as its text, the character the filter refuses. 20 stays although it is
    // above 16, because the focus does not leave the field.
    Row("Enter refused, no correction",
        Steps{Type("20"), Key(Qt::Key_Return, QStringLiteral("\r"))}, "20");
    Row("pasted g taken", Steps{Paste("g")}, "g");
    Row("pasted text not filtered", Steps{Paste("$a 1")}, "$a 1");
}

void BaseFieldTest::typedCharacters() {
    QFETCH(Steps, steps);
    QFETCH(QString, text);

    // Every row starts from a full selection, so its expected text holds nothing of the initial 16
    // unless all its characters are refused.
    form_->Run({Click(names::kBase), SelectAll()});
    form_->Run(steps);

    QCOMPARE(BaseText(), text);
    QVERIFY(form_->SpinEdit1()->hasFocus());
}

void BaseFieldTest::valueReadByDecimalRule_data() {
    // What the base field holds, pasted so the key filter does not interfere,
    // and the base the caption shows for it; the text itself is not corrected.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");

    Row("plain", "8", "Basis 8");
    Row("leading zeros", "0010", "Basis 10");
    Row("plus sign", "+12", "Basis 12");
    Row("leading blank", " 9", "Basis 9");
    Row("hexadecimal $", "$A", "Basis 10");
    Row("hexadecimal 0x", "0x10", "Basis 16");
    // Zero is read and shown as it is. The 2 in the rows further down is therefore the substitute
    // for unreadable text, not the result of clamping.
    Row("minus zero", "-0", "Basis 0");
    Row("above 16", "17", "Basis 17");
    Row("trailing blank breaks the rule", "9 ", "Basis 2");
    Row("sign alone breaks the rule", "-", "Basis 2");
    // One more than the largest signed 32-bit value, 2147483647.
    Row("out of range breaks the rule", "2147483648", "Basis 2");
    Row("decimal fraction breaks the rule", "8.5", "Basis 2");
}

void BaseFieldTest::valueReadByDecimalRule() {
    QFETCH(QString, text);
    QFETCH(QString, caption);

    form_->Run({Click(names::kBase), SelectAll(), Paste(text)});

    QCOMPARE(BaseText(), text);
    QCOMPARE(form_->Label2()->text(), caption);
}

// The step is applied to the value as read, and the result is then clamped to 2..16. `changes`
// counts the text changes of that one step.
void BaseFieldTest::stepping_data() {
    QTest::addColumn<Steps>("setup");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("changes");

    const Steps typed12 = {Click(names::kBase), SelectAll(), Type("12")};
    Row("up button", typed12, SpinUpButton(), "13", "Basis 13", 1);
    Row("down button", typed12, SpinDownButton(), "11", "Basis 11", 1);
    Row("Up key", typed12, Key(Qt::Key_Up), "13", "Basis 13", 1);
    Row("Down key", typed12, Key(Qt::Key_Down), "11", "Basis 11", 1);
    Row("up button at 16", Steps{}, SpinUpButton(), "16", "Basis 16", 0);
    Row("Up key at 16", Steps{Click(names::kBase)}, Key(Qt::Key_Up), "16", "Basis 16", 0);
    Row("down button at 2", Steps{Click(names::kBase), SelectAll(), Type("2")}, SpinDownButton(),
        "2", "Basis 2", 0);
    Row("Down key at 2", Steps{Click(names::kBase), SelectAll(), Type("2")}, Key(Qt::Key_Down), "2",
        "Basis 2", 0);
    // 16 + 1 is clamped back to 16, so the value stays, yet the text loses its leading zero and
    // that counts as one change.
    Row("016 up button rewritten as 16", Steps{Click(names::kBase), SelectAll(), Type("016")},
        SpinUpButton(), "16", "Basis 16", 1);
    Row("+16 Up key rewritten as 16", Steps{Click(names::kBase), SelectAll(), Type("+16")},
        Key(Qt::Key_Up), "16", "Basis 16", 1);
    Row("99 Up key clamped to 16", Steps{Click(names::kBase), SelectAll(), Type("99")},
        Key(Qt::Key_Up), "16", "Basis 16", 1);
    // Shows the order: 20 - 1 = 19 is clamped to 16. Clamping first would give 16 - 1 = 15.
    // Likewise -5 + 1 = -4 gives 2 below, not 3.
    Row("20 down button clamped to 16", Steps{Click(names::kBase), SelectAll(), Type("20")},
        SpinDownButton(), "16", "Basis 16", 1);
    Row("0 Down key clamped to 2", Steps{Click(names::kBase), SelectAll(), Type("0")},
        Key(Qt::Key_Down), "2", "Basis 2", 1);
    Row("-5 up button clamped to 2", Steps{Click(names::kBase), SelectAll(), Type("-5")},
        SpinUpButton(), "2", "Basis 2", 1);
    Row("empty reads as 2, Up key gives 3", Steps{Click(names::kBase), SelectAll(), Backspace()},
        Key(Qt::Key_Up), "3", "Basis 3", 1);
    Row("pasted g reads as 2, up button gives 3",
        Steps{Click(names::kBase), SelectAll(), Paste("g")}, SpinUpButton(), "3", "Basis 3", 1);
}

void BaseFieldTest::stepping() {
    QFETCH(Steps, setup);
    QFETCH(Step, step);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(int, changes);
    form_->Run(setup);
    // Attached after the setup so that the typing there is not counted. A count of 1 also rules
    // out a rewrite that clears the text before setting it.
    QSignalSpy changed(form_->SpinEditor(), &QLineEdit::textChanged);

    form_->Run(step);

    QCOMPARE(BaseText(), text);
    QCOMPARE(form_->Label2()->text(), caption);
    QCOMPARE(changed.count(), changes);
}

void BaseFieldTest::buttonPressMovesFocusIn_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<SpinButton>("button");
    QTest::addColumn<QString>("afterRelease");

    Row("down button from decimal", names::kDecimal, SpinButton::Down, "15");
    // The step is made here too, but 16 + 1 is clamped, so the text stays 16.
    Row("up button from base-N", names::kBaseN, SpinButton::Up, "16");
}

void BaseFieldTest::buttonPressMovesFocusIn() {
    QFETCH(QString, from);
    QFETCH(SpinButton, button);
    QFETCH(QString, afterRelease);
    form_->Run(Click(qPrintable(from)));

    form_->PressSpinButton(button);
    QVERIFY2(form_->SpinEdit1()->hasFocus(), qPrintable(FocusName()));
    // The press selects the whole text as it brings the focus in.
    QCOMPARE(form_->SpinEditor()->selectedText(), QStringLiteral("16"));
    QCOMPARE(BaseText(), QStringLiteral("16")); // a button steps on release, not on press

    form_->ReleaseMouseAt(form_->SpinButtonCentre(button));
    QCOMPARE(BaseText(), afterRelease);
    QVERIFY(form_->SpinEdit1()->hasFocus());
}

void BaseFieldTest::releaseOffButtonAddsNoStep_data() {
    QTest::addColumn<bool>("onOtherButton");

    Row("released over the base-N field", false);
    Row("released over the other button", true);
}

void BaseFieldTest::releaseOffButtonAddsNoStep() {
    QFETCH(bool, onOtherButton);
    const QPoint release = onOtherButton ? form_->SpinButtonCentre(SpinButton::Up)
                                         : form_->Edit2()->mapTo(form_->Window(), QPoint(5, 5));
    // The final text alone would not do: a step down followed by one up ends at 16 again, and only
    // the count reveals it.
    QSignalSpy changed(form_->SpinEditor(), &QLineEdit::textChanged);

    // Down, because at 16 a step up would be clamped and leave no trace.
    form_->PressSpinButton(SpinButton::Down);
    form_->MoveMouseTo(release);
    form_->ReleaseMouseAt(release);
    // Long enough for a repeat that outlived the release to show itself.
    QTest::qWait(expected::kThirdRepeatMs);

    QCOMPARE(BaseText(), QStringLiteral("16"));
    QCOMPARE(changed.count(), 0);
}

// The double click is two presses and two releases, each release adding a step: 5, 6, 7. The
// second press must count although Qt reports it as a double click.
void BaseFieldTest::doubleClickStepsTwice() {
    TypeBase("5");
    QTest::mouseDClick(form_->Window()->windowHandle(), Qt::LeftButton, {},
                       form_->SpinButtonCentre(SpinButton::Up));
    QCOMPARE(BaseText(), QStringLiteral("7"));
}

void BaseFieldTest::noRepeatBeforeDelay() {
    TypeBase("2");
    QElapsedTimer held;
    form_->PressSpinButton(SpinButton::Up);
    held.start();
    QTest::qWait(kFirstRepeatMs / 2);
    // Read right next to the text, with no events handled in between, so time and steps belong
    // together. The limit follows from the measured time, because the wait may overrun the delay.
    const qint64 heldMs = held.elapsed();
    const int stepsWhileHeld = BaseValue() - 2;
    form_->ReleaseMouseAt(form_->SpinButtonCentre(SpinButton::Up));

    QVERIFY2(stepsWhileHeld <= MostRepeatsWithin(heldMs),
             qPrintable(QStringLiteral("%1 steps in %2 ms").arg(stepsWhileHeld).arg(heldMs)));
    QCOMPARE(BaseValue(), 2 + stepsWhileHeld + 1); // the release over the button adds one
}

void BaseFieldTest::repeatWhileHeld() {
    // Held one second: 1 + (1000 - 400) / 100 = 7 steps on an idle machine.
    TypeBase("2");
    QElapsedTimer held;
    form_->PressSpinButton(SpinButton::Up);
    held.start();
    QTest::qWait(1000);
    const qint64 heldMs = held.elapsed();
    const int stepsWhileHeld = BaseValue() - 2;
    form_->ReleaseMouseAt(form_->SpinButtonCentre(SpinButton::Up));

    const QString figures = QStringLiteral("%1 steps in %2 ms").arg(stepsWhileHeld).arg(heldMs);
    // A loose lower limit, well under the ideal 7, since late timers may cost steps. Starting at 2
    // leaves room for 14 steps before the clamp at 16 would hide any.
    QVERIFY2(stepsWhileHeld >= 3, qPrintable(figures));
    QVERIFY2(stepsWhileHeld <= MostRepeatsWithin(heldMs), qPrintable(figures));
    QCOMPARE(BaseValue(), 2 + stepsWhileHeld + 1);
}

void BaseFieldTest::repeatPausesOffButtonAndResumes() {
    // The repeat keeps its rhythm across a pause: back on the button, the next
    // step comes within one interval, not after a new 400 ms delay. A busy
    // machine can delay one step, so the quickest of three tries counts.
    const QPoint offButton = form_->OffTheSpinButtons();
    // Larger than any time the loop accepts, so the first attempt always replaces it.
    qint64 quickestReturn = 10'000;
    for (int attempt = 0; attempt < 3; ++attempt) {
        TypeBase("2");
        form_->PressSpinButton(SpinButton::Up);
        // The first step must have come before the pointer leaves; otherwise the initial delay
        // would still be running and the return could not be told from a fresh press.
        QVERIFY(WaitForStep(2000) < 2000);
        form_->MoveMouseTo(offButton);
        // Read after the move, so a step that slipped in while the pointer was leaving is not
        // taken for one made during the pause.
        const QString whenLeft = BaseText();
        QTest::qWait(expected::kThirdRepeatMs);
        QCOMPARE(BaseText(), whenLeft);

        form_->MoveMouseTo(form_->SpinButtonCentre(SpinButton::Up));
        const qint64 untilStep = WaitForStep(2000);
        QVERIFY2(untilStep < 2000, "no step after the pointer came back");
        quickestReturn = std::min(quickestReturn, untilStep);
        // Released off the button to add no step and to end the hold before the next attempt types
        // its 2.
        form_->ReleaseMouseAt(offButton);
    }
    QVERIFY2(quickestReturn < expected::kResumedStepBeforeMs,
             qPrintable(QStringLiteral("quickest step after return: %1 ms").arg(quickestReturn)));
}

QTEST_MAIN(BaseFieldTest)
#include "BaseFieldTest.moc"
