// The base field: its value rule, clamped writes, stepping by keys and
// buttons, the held button's repeat, the key filter and the correction as the
// focus moves on.

#include "Input.h"
#include "TEdit.h"
#include "TForm.h"
#include "TSpinEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <memory>
#include <vector>

namespace {

// Where the style puts the field's up or down button, for pressing it.
QRect ButtonRect(TSpinEdit* spin, QStyle::SubControl button) {
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = true;
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, button, spin);
}

QPoint UpButton(TSpinEdit* spin) {
    return ButtonRect(spin, QStyle::SC_SpinBoxUp).center();
}
QPoint DownButton(TSpinEdit* spin) {
    return ButtonRect(spin, QStyle::SC_SpinBoxDown).center();
}
QPoint OffTheButtons(TSpinEdit* spin) {
    return {spin->width() / 2, spin->height() + 30};
}

// A held button steps 400 ms after the press, then every 100 ms. A precise
// timer is never early, so the lower bounds are tight; the upper ones leave
// room for a loaded machine's late delivery, which moves single steps but
// barely the mean spacing over ten of them.
constexpr int kFirstStepMs = 400;
constexpr int kEarlyMs = 2;
constexpr int kFirstStepLateMs = 45;
constexpr int kStepMs = 100;
constexpr int kMeanStepLateMs = 10;
constexpr int kStepsAfterTheFirst = 10;
// Long enough for several steps of the held rhythm to be missed.
constexpr int kQuietMs = 300;

} // namespace

class SpinEditTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valueIsReadWithoutCorrectingTheText();
    void typingOverASelectionTheSameTextIsNoChange();
    void writesStoreTheNearestValueInRange_data();
    void writesStoreTheNearestValueInRange();

    void stepsGoThroughAWrite_data();
    void stepsGoThroughAWrite();
    void keysAndWheelThatDoNotStep_data();
    void keysAndWheelThatDoNotStep();

    void buttonStepsOnReleaseOverIt();
    void releaseOffTheButtonAddsNoStep();
    void pressMovesTheFocusInWithTextSelected();
    void pressOnFocusedFieldKeepsTheSelectionAsItIs();
    void heldButtonStepsInItsRhythm();
    void repeatPausesOffTheButtonAndResumesItsRhythm();

    void typedCharactersAreFiltered_data();
    void typedCharactersAreFiltered();
    void pastedTextIsNotFiltered();
    void inputMethodCommitsAreFiltered_data();
    void inputMethodCommitsAreFiltered();

    void leavingCorrectsAfterTheNewControlHoldsTheFocus();
    void leavingCorrectsOnlyOutOfRangeValues_data();
    void leavingCorrectsOnlyOutOfRangeValues();
    void deactivationCorrectsNothing();
    void screenReadersReadTheValueRangeAndText();

private:
    void Type(const QString& text);

    std::unique_ptr<TForm> form_;
    TSpinEdit* spin_ = nullptr;
    QLineEdit* editor_ = nullptr; // the field's edit area
    TEdit* next_ = nullptr;
};

void SpinEditTest::init() {
    form_ = std::make_unique<TForm>();
    form_->resize(300, 150);
    spin_ = new TSpinEdit(form_.get());
    spin_->setGeometry(10, 10, 57, 22);
    spin_->SetMinValue(2);
    spin_->SetMaxValue(16);
    spin_->SetValue(16);
    editor_ = spin_->findChild<QLineEdit*>();
    QVERIFY(editor_ != nullptr);
    next_ = new TEdit(form_.get());
    next_->setGeometry(10, 60, 120, 21);
    QVERIFY(ShowActive(form_.get()));
    QVERIFY(spin_->hasFocus());
}

void SpinEditTest::cleanup() {
    form_.reset();
}

void SpinEditTest::Type(const QString& text) {
    spin_->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(spin_, Qt::Key_Delete);
    }
    QTest::keyClicks(spin_, text);
    QCOMPARE(spin_->Text(), text.toStdString());
}

void SpinEditTest::valueIsReadWithoutCorrectingTheText() {
    Type("20");
    QCOMPARE(spin_->Value(), 20);
    Type("");
    QCOMPARE(spin_->Value(), 2);
    QCOMPARE(spin_->Text(), std::string());
}

void SpinEditTest::typingOverASelectionTheSameTextIsNoChange() {
    spin_->SetValue(2);
    spin_->selectAll();
    QSignalSpy changes(spin_, &TSpinEdit::OnChange);
    QTest::keyClick(spin_, Qt::Key_2);
    QCOMPARE(spin_->Text(), std::string("2"));
    QCOMPARE(changes.count(), 0);
}

void SpinEditTest::writesStoreTheNearestValueInRange_data() {
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("text");
    QTest::newRow("inside") << 8 << "8";
    QTest::newRow("above") << 20 << "16";
    QTest::newRow("below") << 0 << "2";
    QTest::newRow("negative") << -5 << "2";
}

void SpinEditTest::writesStoreTheNearestValueInRange() {
    QFETCH(int, written);
    QFETCH(QString, text);
    spin_->SetValue(written);
    QCOMPARE(editor_->text(), text);
}

void SpinEditTest::stepsGoThroughAWrite_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("changes");
    const QStringList ways = {"key", "button"};
    for (const QString& way : ways) {
        const auto row = [&](const char* name) {
            return &QTest::newRow(qPrintable(way + ": " + name));
        };
        *row("up inside") << "5" << way + " up"
                          << "6" << 1;
        *row("down inside") << "5" << way + " down"
                            << "4" << 1;
        *row("up at the limit writes nothing") << "16" << way + " up"
                                               << "16" << 0;
        *row("down at the limit writes nothing") << "2" << way + " down"
                                                 << "2" << 0;
        *row("leading zero becomes plain") << "016" << way + " up"
                                           << "16" << 1;
        *row("plus sign becomes plain") << "+16" << way + " up"
                                        << "16" << 1;
        *row("typed value above the range") << "20" << way + " down"
                                            << "16" << 1;
        *row("text that is no number reads as 2") << "g" << way + " up"
                                                  << "3" << 1;
    }
}

void SpinEditTest::stepsGoThroughAWrite() {
    QFETCH(QString, before);
    QFETCH(QString, how);
    QFETCH(QString, after);
    QFETCH(int, changes);
    editor_->setText(before);
    QSignalSpy spy(spin_, &TSpinEdit::OnChange);
    const bool up = how.endsWith("up");
    if (how.startsWith("key")) {
        QTest::keyClick(spin_, up ? Qt::Key_Up : Qt::Key_Down);
    } else {
        ClickAt(spin_, up ? UpButton(spin_) : DownButton(spin_));
    }
    QCOMPARE(editor_->text(), after);
    QCOMPARE(spy.count(), changes);
}

void SpinEditTest::keysAndWheelThatDoNotStep_data() {
    QTest::addColumn<QString>("input");
    QTest::newRow("Page Up") << "page up";
    QTest::newRow("Page Down") << "page down";
    QTest::newRow("wheel") << "wheel";
}

void SpinEditTest::keysAndWheelThatDoNotStep() {
    QFETCH(QString, input);
    spin_->SetValue(8);
    if (input == "wheel") {
        QWheelEvent wheel(QPointF(20, 10), spin_->mapToGlobal(QPointF(20, 10)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(spin_, &wheel);
    } else {
        QTest::keyClick(spin_, input == "page up" ? Qt::Key_PageUp : Qt::Key_PageDown);
    }
    QCOMPARE(spin_->Value(), 8);
}

void SpinEditTest::buttonStepsOnReleaseOverIt() {
    spin_->SetValue(8);
    PressAt(spin_, UpButton(spin_));
    QCOMPARE(spin_->Value(), 8);
    ReleaseAt(spin_, UpButton(spin_));
    QCOMPARE(spin_->Value(), 9);
}

void SpinEditTest::releaseOffTheButtonAddsNoStep() {
    spin_->SetValue(8);
    PressAt(spin_, DownButton(spin_));
    MoveTo(spin_, OffTheButtons(spin_));
    ReleaseAt(spin_, OffTheButtons(spin_));
    QCOMPARE(spin_->Value(), 8);
}

void SpinEditTest::pressMovesTheFocusInWithTextSelected() {
    spin_->SetValue(8);
    next_->setFocus();
    QVERIFY(!spin_->hasFocus());
    PressAt(spin_, UpButton(spin_));
    QVERIFY(spin_->hasFocus());
    QCOMPARE(editor_->selectedText(), QStringLiteral("8"));
    ReleaseAt(spin_, UpButton(spin_));
    QCOMPARE(spin_->Value(), 9);
}

void SpinEditTest::pressOnFocusedFieldKeepsTheSelectionAsItIs() {
    editor_->setText(QStringLiteral("12"));
    editor_->setCursorPosition(1);
    QTest::qWait(0); // lets a click's focus bookkeeping from before settle
    PressAt(spin_, UpButton(spin_));
    QVERIFY(!editor_->hasSelectedText());
    QCOMPARE(editor_->cursorPosition(), 1);
    ReleaseAt(spin_, OffTheButtons(spin_));
}

// The steps' times are measured from the press: the first, and the mean
// spacing of the ten after it.
void SpinEditTest::heldButtonStepsInItsRhythm() {
    spin_->SetValue(2);
    std::vector<double> stepsAtMs;
    QElapsedTimer held;
    connect(spin_, &TSpinEdit::OnChange, this,
            [&] { stepsAtMs.push_back(static_cast<double>(held.nsecsElapsed()) / 1e6); });
    held.start();
    PressAt(spin_, UpButton(spin_));
    QVERIFY(stepsAtMs.empty());
    // A spy's wait runs the event loop without the pauses of QTRY's polling,
    // which would deliver each step up to 10 ms late.
    QSignalSpy steps(spin_, &TSpinEdit::OnChange);
    while (stepsAtMs.size() <= std::size_t{kStepsAfterTheFirst}) {
        QVERIFY(steps.wait(10000));
    }
    ReleaseAt(spin_, UpButton(spin_));
    const std::size_t withRelease = stepsAtMs.size();
    QCOMPARE(spin_->Value(), 2 + static_cast<int>(withRelease));

    const double first = stepsAtMs.front();
    QVERIFY2(first >= kFirstStepMs - kEarlyMs && first <= kFirstStepMs + kFirstStepLateMs,
             qPrintable(QStringLiteral("first step after %1 ms").arg(first)));
    const double meanStep =
        (stepsAtMs[std::size_t{kStepsAfterTheFirst}] - first) / kStepsAfterTheFirst;
    QVERIFY2(meanStep >= kStepMs - kEarlyMs && meanStep <= kStepMs + kMeanStepLateMs,
             qPrintable(QStringLiteral("steps every %1 ms").arg(meanStep)));

    QTest::qWait(kQuietMs);
    QCOMPARE(stepsAtMs.size(), withRelease);
}

// The pointer leaves the held button for longer than the first delay; coming
// back, the steps resume in the running 100 ms rhythm rather than after a new
// 400 ms delay. The bound of 390 ms leaves 290 ms for a late timer.
void SpinEditTest::repeatPausesOffTheButtonAndResumesItsRhythm() {
    spin_->SetValue(2);
    PressAt(spin_, UpButton(spin_));
    QVERIFY2(QTest::qWaitFor([&] { return spin_->Value() == 3; }, 10000),
             qPrintable(QString::number(spin_->Value())));
    MoveTo(spin_, OffTheButtons(spin_));
    const int offValue = spin_->Value();
    QTest::qWait(kFirstStepMs + 2 * kStepMs);
    QCOMPARE(spin_->Value(), offValue);

    QElapsedTimer back;
    back.start();
    MoveTo(spin_, UpButton(spin_));
    QVERIFY2(QTest::qWaitFor([&] { return spin_->Value() > offValue; }, 10000),
             qPrintable(QString::number(spin_->Value())));
    QVERIFY2(back.elapsed() < kFirstStepMs - 10, qPrintable(QString::number(back.elapsed())));
    MoveTo(spin_, OffTheButtons(spin_));
    const int finalValue = spin_->Value();
    ReleaseAt(spin_, OffTheButtons(spin_));
    QCOMPARE(spin_->Value(), finalValue);
}

void SpinEditTest::typedCharactersAreFiltered_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("after");
    // The field holds "1" with the cursor at its end.
    QTest::newRow("digit") << "5"
                           << "15";
    QTest::newRow("plus") << "+"
                          << "1+";
    QTest::newRow("minus") << "-"
                           << "1-";
    QTest::newRow("letter refused") << "g"
                                    << "1";
    QTest::newRow("hexadecimal letter refused") << "a"
                                                << "1";
    QTest::newRow("dollar refused") << "$"
                                    << "1";
    QTest::newRow("blank refused") << " "
                                   << "1";
    QTest::newRow("Arabic-Indic five refused") << QStringLiteral("\u0665") << "1";
    QTest::newRow("Extended Arabic-Indic five refused") << QStringLiteral("\u06F5") << "1";
    QTest::newRow("full-width five refused") << QStringLiteral("\uFF15") << "1";
    QTest::newRow("the locale's decimal separator")
        << QLocale().decimalPoint() << "1" + QLocale().decimalPoint();
    QTest::newRow("backspace is a control character") << "backspace"
                                                      << "";
    QTest::newRow("delete edits as usual") << "delete"
                                           << "1";
    QTest::newRow("Enter is refused") << "enter"
                                      << "1";
}

void SpinEditTest::typedCharactersAreFiltered() {
    QFETCH(QString, key);
    QFETCH(QString, after);
    editor_->setText(QStringLiteral("1"));
    editor_->end(false);
    if (key == "backspace") {
        QTest::keyClick(spin_, Qt::Key_Backspace);
    } else if (key == "delete") {
        QTest::keyClick(spin_, Qt::Key_Delete);
    } else if (key == "enter") {
        QTest::keyClick(spin_, Qt::Key_Return);
    } else {
        TypeText(spin_, key);
    }
    QCOMPARE(editor_->text(), after);
}

void SpinEditTest::pastedTextIsNotFiltered() {
    QApplication::clipboard()->setText(QStringLiteral("g"));
    spin_->selectAll();
    QTest::keyClick(spin_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(spin_->Text(), std::string("g"));
    QCOMPARE(spin_->Value(), 2);
}

void SpinEditTest::inputMethodCommitsAreFiltered_data() {
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("after");
    QTest::newRow("digits") << "12"
                            << "12";
    QTest::newRow("a letter among digits refuses all") << "1g"
                                                       << "";
    QTest::newRow("full-width digits refused") << QStringLiteral("\uFF11\uFF12") << "";
}

void SpinEditTest::inputMethodCommitsAreFiltered() {
    QFETCH(QString, committed);
    QFETCH(QString, after);
    Type("");
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QApplication::sendEvent(spin_, &commit);
    QCOMPARE(editor_->text(), after);
}

void SpinEditTest::leavingCorrectsAfterTheNewControlHoldsTheFocus() {
    Type("20");
    bool nextHadFocus = false;
    connect(spin_, &TSpinEdit::OnChange, this, [&] { nextHadFocus = next_->hasFocus(); });
    QTest::keyClick(form_.get(), Qt::Key_Tab);
    QVERIFY(next_->hasFocus());
    QCOMPARE(spin_->Text(), std::string("16"));
    QVERIFY(nextHadFocus);
}

void SpinEditTest::leavingCorrectsOnlyOutOfRangeValues_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("above") << "20"
                           << "16";
    QTest::newRow("zero") << "0"
                          << "2";
    QTest::newRow("negative") << "-7"
                              << "2";
    QTest::newRow("in range with a leading zero stays") << "016"
                                                        << "016";
    QTest::newRow("empty reads as 2 and stays") << ""
                                                << "";
    QTest::newRow("sign alone reads as 2 and stays") << "-"
                                                     << "-";
}

void SpinEditTest::leavingCorrectsOnlyOutOfRangeValues() {
    QFETCH(QString, typed);
    QFETCH(QString, left);
    Type(typed);
    ClickAt(next_, QPoint(5, 5));
    QVERIFY(next_->hasFocus());
    QCOMPARE(editor_->text(), left);
}

void SpinEditTest::deactivationCorrectsNothing() {
    Type("20");
    QWidget other;
    QVERIFY(ShowActive(&other));
    QCOMPARE(spin_->Text(), std::string("20"));
    QVERIFY(ShowActive(form_.get()));
    QVERIFY(spin_->hasFocus());
    QCOMPARE(spin_->Text(), std::string("20"));
}

void SpinEditTest::screenReadersReadTheValueRangeAndText() {
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(spin_);
    QVERIFY(field != nullptr);
    QCOMPARE(field->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = field->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->currentValue().toInt(), 16);
    QCOMPARE(value->minimumValue().toInt(), 2);
    QCOMPARE(value->maximumValue().toInt(), 16);
    Type("20");
    QCOMPARE(value->currentValue().toInt(), 20);
    QVERIFY(field->textInterface() != nullptr);
    QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()),
             QStringLiteral("20"));
}

QTEST_MAIN(SpinEditTest)
#include "SpinEditTest.moc"
