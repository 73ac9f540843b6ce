// The base field: which typed characters it takes, how its arrow keys and
// buttons step and clamp, what pressing a button does to the focus, and the
// button repeat while the mouse button is held.

#include "FormDriver.h"

#include <QAbstractSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Repeat timing: the first step 400 ms after the press, then one every 100 ms.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;

// The most steps a held button may have made after `heldMs`; a loaded
// machine makes fewer, never more.
qint64 mostRepeatSteps(qint64 heldMs) {
    return heldMs < kRepeatDelayMs ? 0 : 1 + (heldMs - kRepeatDelayMs) / kRepeatIntervalMs;
}

} // namespace

class BaseFieldTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form_ = std::make_unique<FormDriver>(); }
    void cleanup() { form_.reset(); }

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
    QString baseText() const { return form_->spinEditor()->text(); }
    int baseValue() const { return baseText().toInt(); }
    // Replaces the base field's text by typing; the field keeps the focus.
    void typeBase(const QString& text);
    // Processes events until the base text changes or `timeoutMs` passes;
    // returns the milliseconds waited.
    qint64 waitForStep(int timeoutMs);

    std::unique_ptr<FormDriver> form_;
};

void BaseFieldTest::typeBase(const QString& text) {
    form_->run({click("SpinEdit1"), selectAll(), type(text)});
}

qint64 BaseFieldTest::waitForStep(int timeoutMs) {
    const QString before = baseText();
    QElapsedTimer waited;
    waited.start();
    while (baseText() == before && waited.elapsed() < timeoutMs)
        QTest::qWait(5);
    return waited.elapsed();
}

void BaseFieldTest::typedCharacters_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("text");

    const QString separator = QLocale::system().decimalPoint();
    QTest::newRow("digits") << Steps{type("12")} << "12";
    QTest::newRow("signs") << Steps{type("+-")} << "+-";
    const QString otherSeparator = separator == QLatin1String(",") ? "." : ",";
    QTest::newRow("decimal separator") << Steps{type("1" + separator)} << "1" + separator;
    QTest::newRow("other separator refused") << Steps{type("1" + otherSeparator)} << "1";
    QTest::newRow("letter g refused") << Steps{type("1g2")} << "12";
    QTest::newRow("hexadecimal a refused") << Steps{type("1a")} << "1";
    QTest::newRow("capital F refused") << Steps{type("F3")} << "3";
    QTest::newRow("blank refused") << Steps{type("1 2")} << "12";
    QTest::newRow("hexadecimal prefixes refused") << Steps{type("$x9")} << "9";
    QTest::newRow("refused letter keeps the selection") << Steps{type("g")} << "16";
    QTest::newRow("Backspace") << Steps{type("12"), backspace()} << "1";
    QTest::newRow("Home, Delete") << Steps{type("12"), key(Qt::Key_Home), del()} << "2";
    QTest::newRow("Left, then a digit") << Steps{type("12"), key(Qt::Key_Left), type("3")} << "132";
    QTest::newRow("Home, End, then a digit")
        << Steps{type("12"), key(Qt::Key_Home), key(Qt::Key_End), type("3")} << "123";
    QTest::newRow("Enter refused, no correction")
        << Steps{type("20"), key(Qt::Key_Return, QStringLiteral("\r"))} << "20";
    QTest::newRow("pasted g taken") << Steps{paste("g")} << "g";
    QTest::newRow("pasted text not filtered") << Steps{paste("$a 1")} << "$a 1";
}

void BaseFieldTest::typedCharacters() {
    QFETCH(Steps, steps);
    QFETCH(QString, text);

    form_->run({click("SpinEdit1"), selectAll()});
    form_->run(steps);

    QCOMPARE(baseText(), text);
    QVERIFY(form_->spinEdit1()->hasFocus());
}

void BaseFieldTest::valueReadByDecimalRule_data() {
    // What the base field holds, pasted so the key filter does not interfere,
    // and the base the caption shows for it; the text itself is not corrected.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");

    QTest::newRow("plain") << "8"
                           << "Basis 8";
    QTest::newRow("leading zeros") << "0010"
                                   << "Basis 10";
    QTest::newRow("plus sign") << "+12"
                               << "Basis 12";
    QTest::newRow("leading blank") << " 9"
                                   << "Basis 9";
    QTest::newRow("hexadecimal $") << "$A"
                                   << "Basis 10";
    QTest::newRow("hexadecimal 0x") << "0x10"
                                    << "Basis 16";
    QTest::newRow("minus zero") << "-0"
                                << "Basis 0";
    QTest::newRow("above 16") << "17"
                              << "Basis 17";
    QTest::newRow("trailing blank breaks the rule") << "9 "
                                                    << "Basis 2";
    QTest::newRow("sign alone breaks the rule") << "-"
                                                << "Basis 2";
    QTest::newRow("out of range breaks the rule") << "2147483648"
                                                  << "Basis 2";
    QTest::newRow("decimal fraction breaks the rule") << "8.5"
                                                      << "Basis 2";
}

void BaseFieldTest::valueReadByDecimalRule() {
    QFETCH(QString, text);
    QFETCH(QString, caption);

    form_->run({click("SpinEdit1"), selectAll(), paste(text)});

    QCOMPARE(baseText(), text);
    QCOMPARE(form_->label2()->text(), caption);
}

void BaseFieldTest::stepping_data() {
    QTest::addColumn<Steps>("setup");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("changes");

    const Steps typed12 = {click("SpinEdit1"), selectAll(), type("12")};
    QTest::newRow("up button") << typed12 << spinUpButton() << "13"
                               << "Basis 13" << 1;
    QTest::newRow("down button") << typed12 << spinDownButton() << "11"
                                 << "Basis 11" << 1;
    QTest::newRow("Up key") << typed12 << key(Qt::Key_Up) << "13"
                            << "Basis 13" << 1;
    QTest::newRow("Down key") << typed12 << key(Qt::Key_Down) << "11"
                              << "Basis 11" << 1;
    QTest::newRow("up button at 16") << Steps{} << spinUpButton() << "16"
                                     << "Basis 16" << 0;
    QTest::newRow("Up key at 16") << Steps{click("SpinEdit1")} << key(Qt::Key_Up) << "16"
                                  << "Basis 16" << 0;
    QTest::newRow("down button at 2")
        << Steps{click("SpinEdit1"), selectAll(), type("2")} << spinDownButton() << "2"
        << "Basis 2" << 0;
    QTest::newRow("Down key at 2")
        << Steps{click("SpinEdit1"), selectAll(), type("2")} << key(Qt::Key_Down) << "2"
        << "Basis 2" << 0;
    QTest::newRow("016 up button rewritten as 16")
        << Steps{click("SpinEdit1"), selectAll(), type("016")} << spinUpButton() << "16"
        << "Basis 16" << 1;
    QTest::newRow("+16 Up key rewritten as 16")
        << Steps{click("SpinEdit1"), selectAll(), type("+16")} << key(Qt::Key_Up) << "16"
        << "Basis 16" << 1;
    QTest::newRow("99 Up key clamped to 16")
        << Steps{click("SpinEdit1"), selectAll(), type("99")} << key(Qt::Key_Up) << "16"
        << "Basis 16" << 1;
    QTest::newRow("20 down button clamped to 16")
        << Steps{click("SpinEdit1"), selectAll(), type("20")} << spinDownButton() << "16"
        << "Basis 16" << 1;
    QTest::newRow("0 Down key clamped to 2")
        << Steps{click("SpinEdit1"), selectAll(), type("0")} << key(Qt::Key_Down) << "2"
        << "Basis 2" << 1;
    QTest::newRow("-5 up button clamped to 2")
        << Steps{click("SpinEdit1"), selectAll(), type("-5")} << spinUpButton() << "2"
        << "Basis 2" << 1;
    QTest::newRow("empty reads as 2, Up key gives 3")
        << Steps{click("SpinEdit1"), selectAll(), backspace()} << key(Qt::Key_Up) << "3"
        << "Basis 3" << 1;
    QTest::newRow("pasted g reads as 2, up button gives 3")
        << Steps{click("SpinEdit1"), selectAll(), paste("g")} << spinUpButton() << "3"
        << "Basis 3" << 1;
}

void BaseFieldTest::stepping() {
    QFETCH(Steps, setup);
    QFETCH(Step, step);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(int, changes);
    form_->run(setup);
    QSignalSpy changed(form_->spinEditor(), &QLineEdit::textChanged);

    form_->run(step);

    QCOMPARE(baseText(), text);
    QCOMPARE(form_->label2()->text(), caption);
    QCOMPARE(changed.count(), changes);
}

void BaseFieldTest::buttonPressMovesFocusIn_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("afterRelease");

    QTest::newRow("down button from decimal") << "Edit1" << -1 << "15";
    QTest::newRow("up button from base-N") << "Edit2" << +1 << "16";
}

void BaseFieldTest::buttonPressMovesFocusIn() {
    QFETCH(QString, from);
    QFETCH(int, direction);
    QFETCH(QString, afterRelease);
    form_->run(click(qPrintable(from)));

    form_->pressSpinButton(direction);
    QVERIFY2(form_->spinEdit1()->hasFocus(), qPrintable(focusName()));
    QCOMPARE(form_->spinEditor()->selectedText(), QStringLiteral("16"));
    QCOMPARE(baseText(), QStringLiteral("16")); // a button steps on release, not on press

    form_->releaseMouseAt(form_->spinButtonCentre(direction));
    QCOMPARE(baseText(), afterRelease);
    QVERIFY(form_->spinEdit1()->hasFocus());
}

void BaseFieldTest::releaseOffButtonAddsNoStep_data() {
    QTest::addColumn<bool>("onOtherButton");

    QTest::newRow("released over the base-N field") << false;
    QTest::newRow("released over the other button") << true;
}

void BaseFieldTest::releaseOffButtonAddsNoStep() {
    QFETCH(bool, onOtherButton);
    const QPoint release = onOtherButton ? form_->spinButtonCentre(+1)
                                         : form_->edit2()->mapTo(form_->window(), QPoint(5, 5));
    QSignalSpy changed(form_->spinEditor(), &QLineEdit::textChanged);

    form_->pressSpinButton(-1);
    form_->moveMouseTo(release);
    form_->releaseMouseAt(release);
    QTest::qWait(kRepeatDelayMs + 2 * kRepeatIntervalMs);

    QCOMPARE(baseText(), QStringLiteral("16"));
    QCOMPARE(changed.count(), 0);
}

void BaseFieldTest::doubleClickStepsTwice() {
    typeBase("5");
    QTest::mouseDClick(form_->window()->windowHandle(), Qt::LeftButton, {},
                       form_->spinButtonCentre(+1));
    QCOMPARE(baseText(), QStringLiteral("7"));
}

void BaseFieldTest::noRepeatBeforeDelay() {
    typeBase("2");
    QElapsedTimer held;
    form_->pressSpinButton(+1);
    held.start();
    QTest::qWait(kRepeatDelayMs / 2);
    const qint64 heldMs = held.elapsed();
    const int stepsWhileHeld = baseValue() - 2;
    form_->releaseMouseAt(form_->spinButtonCentre(+1));

    QVERIFY2(stepsWhileHeld <= mostRepeatSteps(heldMs),
             qPrintable(QStringLiteral("%1 steps in %2 ms").arg(stepsWhileHeld).arg(heldMs)));
    QCOMPARE(baseValue(), 2 + stepsWhileHeld + 1); // the release over the button adds one
}

void BaseFieldTest::repeatWhileHeld() {
    // Held one second: 1 + (1000 - 400) / 100 = 7 steps on an idle machine.
    typeBase("2");
    QElapsedTimer held;
    form_->pressSpinButton(+1);
    held.start();
    QTest::qWait(1000);
    const qint64 heldMs = held.elapsed();
    const int stepsWhileHeld = baseValue() - 2;
    form_->releaseMouseAt(form_->spinButtonCentre(+1));

    const QString figures = QStringLiteral("%1 steps in %2 ms").arg(stepsWhileHeld).arg(heldMs);
    QVERIFY2(stepsWhileHeld >= 3, qPrintable(figures));
    QVERIFY2(stepsWhileHeld <= mostRepeatSteps(heldMs), qPrintable(figures));
    QCOMPARE(baseValue(), 2 + stepsWhileHeld + 1);
}

void BaseFieldTest::repeatPausesOffButtonAndResumes() {
    // The repeat keeps its rhythm across a pause: back on the button, the next
    // step comes within one interval, not after a new 400 ms delay. A busy
    // machine can delay one step, so the quickest of three tries counts.
    const QPoint offButton = form_->edit1()->mapTo(form_->window(), QPoint(4, 4));
    qint64 quickestReturn = 10'000;
    for (int attempt = 0; attempt < 3; ++attempt) {
        typeBase("2");
        form_->pressSpinButton(+1);
        QVERIFY(waitForStep(2000) < 2000);
        form_->moveMouseTo(offButton);
        const QString whenLeft = baseText();
        QTest::qWait(kRepeatDelayMs + 2 * kRepeatIntervalMs);
        QCOMPARE(baseText(), whenLeft);

        form_->moveMouseTo(form_->spinButtonCentre(+1));
        const qint64 untilStep = waitForStep(2000);
        QVERIFY2(untilStep < 2000, "no step after the pointer came back");
        quickestReturn = std::min(quickestReturn, untilStep);
        form_->releaseMouseAt(offButton);
    }
    QVERIFY2(quickestReturn < kRepeatDelayMs - 50,
             qPrintable(QStringLiteral("quickest step after return: %1 ms").arg(quickestReturn)));
}

QTEST_MAIN(BaseFieldTest)
#include "BaseFieldTest.moc"
