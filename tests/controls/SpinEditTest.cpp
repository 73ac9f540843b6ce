// The base field: its value rule, clamped writes, stepping by keys and
// buttons, the held button's repeat, the key filter and the correction as the
// focus moves on.

#include "Expectations.h"
#include "NativeEdit.h"
#include "NativeForm.h"
#include "NativeSpinEdit.h"
#include "Steps.h"
#include "Table.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

namespace {

// Drives a spin field on a shown form with simulated keys, mouse presses, clipboard and
// input-method events, then compares its value, text and change notifications. Qt Test calls
// init() before and cleanup() after every table row, so each starts with a fresh form, the range 2
// to 16, the value 16 and the focus in the field. Functions ending in _data fill the table that
// the function of the same name fetches. Two views of one control are used: spin_ for value and
// notifications, editor_ for the raw text, where a test can also plant text that the key filter
// would refuse.
QPoint UpButton(native::SpinEdit* spin) {
    return SpinButtonCentre(spin, SpinButton::Up);
}
QPoint DownButton(native::SpinEdit* spin) {
    return SpinButtonCentre(spin, SpinButton::Down);
}

// The held button's rhythm is measured over the first step and the ten
// after it.
constexpr int kStepsAfterTheFirst = 10;
// Long enough for several steps of the held rhythm to be missed.
constexpr int kQuietMs = 300;

// The object names the steps find the controls by.
const QString kSpin = QStringLiteral("Spin");
const QString kNext = QStringLiteral("Next");

} // namespace

// Qt Test finds the tests through the private slots and runs them in this order; a void helper
// without parameters placed there would run as a test of its own.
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
    // Replaces the whole text by key clicks, so the new text has to pass the key filter; text the
    // filter refuses must be set through editor_ instead.
    void TypeOver(const QString& text);
    // One trial of holding the up button: when each step came, in ms from
    // the press.
    std::vector<double> HoldUpButton();

    // Owns both controls through Qt's parent-child tree. The raw pointers below are valid only
    // from init() to cleanup().
    std::unique_ptr<native::Form> form_;
    native::SpinEdit* spin_ = nullptr;
    QLineEdit* editor_ = nullptr; // the field's edit area
    native::Edit* next_ = nullptr;
};

// A failed check in here makes Qt Test skip the test function, so the tests may use the pointers
// without checking them again.
void SpinEditTest::init() {
    form_ = std::make_unique<native::Form>();
    form_->resize(300, 150);
    spin_ = new native::SpinEdit(form_.get());
    spin_->setGeometry(10, 10, 57, 22);
    spin_->setObjectName(kSpin);
    // The limits go in before the value, because a write is clamped to the limits in force at that
    // moment.
    spin_->SetMinValue(expected::kLowestBase);
    spin_->SetMaxValue(expected::kHighestBase);
    spin_->SetValue(expected::kHighestBase);
    editor_ = spin_->findChild<QLineEdit*>();
    QVERIFY(editor_ != nullptr);
    // Created after the field, so it follows it in Qt's default tab order; the Tab test relies on
    // that.
    next_ = new native::Edit(form_.get());
    next_->setObjectName(kNext);
    next_->setGeometry(10, 60, 120, 21);
    QVERIFY(ShowActive(form_.get()));
    // Many tests type straight away and need the focus to be here already.
    QVERIFY(spin_->hasFocus());
}

void SpinEditTest::cleanup() {
    form_.reset();
}

void SpinEditTest::TypeOver(const QString& text) {
    spin_->selectAll();
    // Clicking the keys of an empty text sends nothing and would leave the selection standing, so
    // Delete removes it. Otherwise the first typed character replaces the selection.
    if (text.isEmpty()) {
        QTest::keyClick(spin_, Qt::Key_Delete);
    }
    QTest::keyClicks(spin_, text);
    QCOMPARE(spin_->Text(), text.toStdString());
}

// Reading neither clamps nor rewrites: 20 is above the limit of 16 and still reads as 20, and an
// empty field reads as the minimum 2 while it stays empty.
void SpinEditTest::valueIsReadWithoutCorrectingTheText() {
    TypeOver("20");
    QCOMPARE(spin_->Value(), 20);
    TypeOver("");
    QCOMPARE(spin_->Value(), 2);
    QCOMPARE(spin_->Text(), std::string());
}

void SpinEditTest::typingOverASelectionTheSameTextIsNoChange() {
    spin_->SetValue(2);
    spin_->selectAll();
    // Created after the write, so that the notification of SetValue(2) is not counted.
    QSignalSpy changes(spin_, &native::SpinEdit::OnChange);
    QTest::keyClick(spin_, Qt::Key_2);
    QCOMPARE(spin_->Text(), std::string("2"));
    QCOMPARE(changes.count(), 0);
}

void SpinEditTest::writesStoreTheNearestValueInRange_data() {
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("text");
    Row("inside", 8, "8");
    Row("above", 20, "16");
    Row("below", 0, "2");
    Row("negative", -5, "2");
}

// Compares the stored text rather than Value(), so a field that kept 20 and clamped only on
// reading would fail.
void SpinEditTest::writesStoreTheNearestValueInRange() {
    QFETCH(int, written);
    QFETCH(QString, text);
    spin_->SetValue(written);
    QCOMPARE(editor_->text(), text);
}

void SpinEditTest::stepsGoThroughAWrite_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("changes");
    // Each way of stepping runs through the same eight rows, and its name in front keeps the row
    // names apart, as in "key: up inside".
    struct Way {
        const char* name;
        Step up;
        Step down;
    };
    const Way ways[] = {
        {"key", Key(Qt::Key_Up), Key(Qt::Key_Down)},
        {"button", SpinClick(kSpin, SpinButton::Up), SpinClick(kSpin, SpinButton::Down)}};
    for (const Way& way : ways) {
        const auto row = [&](const char* name, const char* before, const Step& step,
                             const char* after, int changes) {
            Row(qPrintable(QStringLiteral("%1: %2").arg(way.name, name)),
                QString::fromLatin1(before), step, QString::fromLatin1(after), changes);
        };
        row("up inside", "5", way.up, "6", 1);
        row("down inside", "5", way.down, "4", 1);
        // A step from 16 asks for 17, which is clamped back to 16; the text is the same as before,
        // so no change is reported.
        row("up at the limit writes nothing", "16", way.up, "16", 0);
        row("down at the limit writes nothing", "2", way.down, "2", 0);
        // The text reads as 16 and the step is clamped to 16 again, but "016" turning into "16" is
        // a change of text and is reported once.
        row("leading zero becomes plain", "016", way.up, "16", 1);
        row("plus sign becomes plain", "+16", way.up, "16", 1);
        // The step starts from the value as read, not from a corrected one: 20 - 1 = 19, clamped
        // to 16.
        row("typed value above the range", "20", way.down, "16", 1);
        row("text that is no number reads as 2", "g", way.up, "3", 1);
    }
}

void SpinEditTest::stepsGoThroughAWrite() {
    QFETCH(QString, before);
    QFETCH(Step, step);
    QFETCH(QString, after);
    QFETCH(int, changes);
    // Planted directly, since "g" could not be typed, and before the spy exists, so that only the
    // step's own changes are counted.
    editor_->setText(before);
    QSignalSpy spy(spin_, &native::SpinEdit::OnChange);
    RunStep(form_.get(), step);
    QCOMPARE(editor_->text(), after);
    QCOMPARE(spy.count(), changes);
}

void SpinEditTest::keysAndWheelThatDoNotStep_data() {
    QTest::addColumn<Step>("step");
    Row("Page Up", Key(Qt::Key_PageUp));
    Row("Page Down", Key(Qt::Key_PageDown));
    Row("wheel", Wheel(kSpin, 120));
}

void SpinEditTest::keysAndWheelThatDoNotStep() {
    QFETCH(Step, step);
    // 8 is far from both limits, so a step in either direction would show; at 16 an upward one
    // would be hidden by the clamp.
    spin_->SetValue(8);
    RunStep(form_.get(), step);
    QCOMPARE(spin_->Value(), 8);
}

// The check between press and release pins the moment of the step: the press alone leaves 8, the
// release makes it 9.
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
    // The pointer leaves before the release and long before the first repeat is due, so the value
    // shows a step from neither.
    MoveTo(spin_, OffTheSpinButtons(spin_));
    ReleaseAt(spin_, OffTheSpinButtons(spin_));
    QCOMPARE(spin_->Value(), 8);
}

void SpinEditTest::pressMovesTheFocusInWithTextSelected() {
    spin_->SetValue(8);
    // init() left the focus in the field, so it has to be moved away before the press can bring it
    // back.
    next_->setFocus();
    QVERIFY(!spin_->hasFocus());
    PressAt(spin_, UpButton(spin_));
    QVERIFY(spin_->hasFocus());
    // Checked while the button is still down, because the step on release rewrites the text.
    QCOMPARE(editor_->selectedText(), QStringLiteral("8"));
    ReleaseAt(spin_, UpButton(spin_));
    QCOMPARE(spin_->Value(), 9);
}

void SpinEditTest::pressOnFocusedFieldKeepsTheSelectionAsItIs() {
    editor_->setText(QStringLiteral("12"));
    // Between the two digits, so that both selecting the text and moving the cursor to an end
    // would be noticed.
    editor_->setCursorPosition(1);
    QTest::qWait(0); // lets a click's focus bookkeeping from before settle
    PressAt(spin_, UpButton(spin_));
    QVERIFY(!editor_->hasSelectedText());
    QCOMPARE(editor_->cursorPosition(), 1);
    ReleaseAt(spin_, OffTheSpinButtons(spin_));
}

// Starting from 2 leaves room for the trial: eleven steps reach 13, still below 16, where the
// clamp would silence further notifications. On a failure it still returns, possibly with too few
// times, so callers must ask currentTestFailed() before they index the result.
std::vector<double> SpinEditTest::HoldUpButton() {
    spin_->SetValue(expected::kLowestBase);
    std::vector<double> stepsAtMs;
    QElapsedTimer held;
    const QMetaObject::Connection clock = connect(spin_, &native::SpinEdit::OnChange, this, [&] {
        stepsAtMs.push_back(static_cast<double>(held.nsecsElapsed()) / 1e6);
    });
    // Started before the press, so the recorded times include the handling of the press itself.
    held.start();
    PressAt(spin_, UpButton(spin_));
    // The checking macros expand to a plain return, which a function returning a vector cannot
    // hold. The lambda takes that return; the failure is recorded and the code after it goes on.
    [&] { QVERIFY(stepsAtMs.empty()); }();
    // A spy's wait runs the event loop without the pauses of a polling wait,
    // which would deliver each step up to 10 ms late.
    QSignalSpy steps(spin_, &native::SpinEdit::OnChange);
    // Runs until eleven times are stored, the first step and ten more. A wait that times out marks
    // the test as failed, which also ends the loop.
    while (!QTest::currentTestFailed() && stepsAtMs.size() <= std::size_t{kStepsAfterTheFirst}) {
        [&] { QVERIFY(steps.wait(10000)); }();
    }
    ReleaseAt(spin_, UpButton(spin_));
    // Taken after the release, so a step made by the release itself is counted too.
    const std::size_t withRelease = stepsAtMs.size();
    // Each notification must stand for exactly one step of one: eleven of them from 2 give 13.
    [&] { QCOMPARE(spin_->Value(), expected::kLowestBase + static_cast<int>(withRelease)); }();
    // The repeat has to stop with the release; no further step may arrive in this time.
    QTest::qWait(kQuietMs);
    [&] { QCOMPARE(stepsAtMs.size(), withRelease); }();
    // The handler refers to local variables of this function, so it must be gone before they are,
    // or the next trial would call it with dangling references.
    disconnect(clock);
    return stepsAtMs;
}

// The steps' times are measured from the press: the first, and the mean
// spacing of the ten after it. A loaded machine only ever delays them, so
// the earliest of a few trials is held to the bounds; the first trial in
// them ends the test.
void SpinEditTest::heldButtonStepsInItsRhythm() {
    using namespace expected;
    double first = 0;
    double meanStep = 0;
    for (int trial = 0; trial < kRepeatTrials; ++trial) {
        const std::vector<double> stepsAtMs = HoldUpButton();
        // The vector may be shorter than eleven entries after a failure, and the reads below would
        // run past its end.
        if (QTest::currentTestFailed()) {
            return;
        }
        const double trialFirst = stepsAtMs.front();
        // Entries 0 and 10 span ten intervals: steps at 400 and 1400 ms give (1400 - 400) / 10 =
        // 100 ms. Later entries are ignored.
        const double trialMean =
            (stepsAtMs[std::size_t{kStepsAfterTheFirst}] - trialFirst) / kStepsAfterTheFirst;
        // Both figures are taken from the same trial, the one with the earliest first step, and
        // are never mixed between trials.
        if (trial == 0 || trialFirst < first) {
            first = trialFirst;
            meanStep = trialMean;
        }
        // Only lateness is tested here. A trial that is too early also ends the loop and then
        // fails the lower bounds after it.
        const bool inBounds = trialFirst <= kFirstRepeatMs + kFirstRepeatLateMs &&
                              trialMean <= kRepeatMs + kMeanRepeatLateMs;
        if (inBounds) {
            first = trialFirst;
            meanStep = trialMean;
            break;
        }
    }
    QVERIFY2(first >= kFirstRepeatMs - kRepeatEarlyMs &&
                 first <= kFirstRepeatMs + kFirstRepeatLateMs,
             qPrintable(QStringLiteral("first step after %1 ms").arg(first)));
    QVERIFY2(meanStep >= kRepeatMs - kRepeatEarlyMs && meanStep <= kRepeatMs + kMeanRepeatLateMs,
             qPrintable(QStringLiteral("steps every %1 ms").arg(meanStep)));
}

// The pointer leaves the held button for longer than the first delay; coming
// back, the steps resume in the running 100 ms rhythm rather than after a new
// 400 ms delay.
void SpinEditTest::repeatPausesOffTheButtonAndResumesItsRhythm() {
    spin_->SetValue(expected::kLowestBase);
    PressAt(spin_, UpButton(spin_));
    // The value 3 shows that the first delay has passed and the repeat is running before the
    // pointer leaves.
    QCOMPARE(WaitForValue([&] { return spin_->Value(); }, 3, 10000), 3);
    MoveTo(spin_, OffTheSpinButtons(spin_));
    // Read after the move, so a step that slipped in between the wait and the move is not mistaken
    // for one made off the button.
    const int offValue = spin_->Value();
    QTest::qWait(expected::kThirdRepeatMs);
    QCOMPARE(spin_->Value(), offValue);

    QElapsedTimer back;
    back.start();
    MoveTo(spin_, UpButton(spin_));
    QVERIFY2(QTest::qWaitFor([&] { return spin_->Value() > offValue; }, 10000),
             qPrintable(QString::number(spin_->Value())));
    QVERIFY2(back.elapsed() < expected::kResumedStepBeforeMs,
             qPrintable(QString::number(back.elapsed())));
    MoveTo(spin_, OffTheSpinButtons(spin_));
    // The pointer is off the button again, so the release must leave this value unchanged.
    const int finalValue = spin_->Value();
    ReleaseAt(spin_, OffTheSpinButtons(spin_));
    QCOMPARE(spin_->Value(), finalValue);
}

void SpinEditTest::typedCharactersAreFiltered_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("after");
    // The field holds "1" with the cursor at its end.
    Row("digit", Type("5"), "15");
    Row("plus", Type("+"), "1+");
    Row("minus", Type("-"), "1-");
    Row("letter refused", Type("g"), "1");
    Row("hexadecimal letter refused", Type("a"), "1");
    // "1e5" reads as a number to a floating-point reader; the base field's
    // rule reads decimal digits only.
    Row("exponent letter refused", Type("e"), "1");
    Row("upper-case exponent letter refused", Type("E"), "1");
    Row("dollar refused", Type("$"), "1");
    Row("blank refused", Type(" "), "1");
    // Unicode counts this and the next two characters as decimal digits, so a filter built on
    // QChar::isDigit would let them through.
    Row("Arabic-Indic five refused", Type(QStringLiteral("\u0665")), "1");
    Row("Extended Arabic-Indic five refused", Type(QStringLiteral("\u06F5")), "1");
    Row("full-width five refused", Type(QStringLiteral("\uFF15")), "1");
    // Taken from the default locale, so the expected text follows the machine's settings.
    Row("the locale's decimal separator", Type(QLocale().decimalPoint()),
        "1" + QLocale().decimalPoint());
    // It passes the filter and removes the "1"; Delete in the next row finds nothing behind the
    // cursor.
    Row("backspace is a control character", Backspace(), "");
    Row("delete edits as usual", Del(), "1");
    Row("Enter is refused", Enter(), "1");
}

void SpinEditTest::typedCharactersAreFiltered() {
    QFETCH(Step, step);
    QFETCH(QString, after);
    editor_->setText(QStringLiteral("1"));
    // Without a selection, since a typed character would replace selected text instead of
    // following the "1".
    editor_->end(false);
    RunStep(form_.get(), step);
    QCOMPARE(editor_->text(), after);
}

// The paste replaces the selected text, so the field ends up holding only "g", which then reads as
// the minimum 2.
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
    Row("digits", "12", "12");
    // A commit is taken or refused as a whole: the "1" is not kept either.
    Row("a letter among digits refuses all", "1g", "");
    Row("full-width digits refused", QStringLiteral("\uFF11\uFF12"), "");
}

void SpinEditTest::inputMethodCommitsAreFiltered() {
    QFETCH(QString, committed);
    QFETCH(QString, after);
    // Emptied first, so the text afterwards is exactly what the commit put in.
    TypeOver("");
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QApplication::sendEvent(spin_, &commit);
    QCOMPARE(editor_->text(), after);
}

void SpinEditTest::leavingCorrectsAfterTheNewControlHoldsTheFocus() {
    TypeOver("20");
    bool nextHadFocus = false;
    // The correction from 20 to 16 raises OnChange, and the handler notes who holds the focus at
    // that moment. Connected after the typing, so the typed characters do not reach it.
    connect(spin_, &native::SpinEdit::OnChange, this, [&] { nextHadFocus = next_->hasFocus(); });
    QTest::keyClick(form_.get(), Qt::Key_Tab);
    QVERIFY(next_->hasFocus());
    QCOMPARE(spin_->Text(), std::string("16"));
    QVERIFY(nextHadFocus);
}

void SpinEditTest::leavingCorrectsOnlyOutOfRangeValues_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    Row("above", "20", "16");
    Row("zero", "0", "2");
    Row("negative", "-7", "2");
    // Its value 16 is in range, so the text is left alone, whereas a step would rewrite it as
    // "16".
    Row("in range with a leading zero stays", "016", "016");
    // The value read is the minimum itself and thus in range, so no 2 is written into the field.
    Row("empty reads as 2 and stays", "", "");
    Row("sign alone reads as 2 and stays", "-", "-");
}

void SpinEditTest::leavingCorrectsOnlyOutOfRangeValues() {
    QFETCH(QString, typed);
    QFETCH(QString, left);
    TypeOver(typed);
    ClickAt(next_, QPoint(5, 5));
    QVERIFY(next_->hasFocus());
    QCOMPARE(editor_->text(), left);
}

// Switching windows is not the same as leaving for another control: the text must survive both
// losing the active window and getting it back.
void SpinEditTest::deactivationCorrectsNothing() {
    TypeOver("20");
    QWidget other;
    QVERIFY(ShowActive(&other));
    QCOMPARE(spin_->Text(), std::string("20"));
    QVERIFY(ShowActive(form_.get()));
    QVERIFY(spin_->hasFocus());
    QCOMPARE(spin_->Text(), std::string("20"));
}

void SpinEditTest::screenReadersReadTheValueRangeAndText() {
    // Qt owns the interface; it must not be deleted here.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(spin_);
    QVERIFY(field != nullptr);
    QCOMPARE(field->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = field->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->currentValue().toInt(), 16);
    QCOMPARE(value->minimumValue().toInt(), expected::kLowestBase);
    QCOMPARE(value->maximumValue().toInt(), expected::kHighestBase);
    TypeOver("20");
    // The interface obtained earlier reports the current value, unclamped even though it lies
    // above the reported maximum.
    QCOMPARE(value->currentValue().toInt(), 20);
    QVERIFY(field->textInterface() != nullptr);
    QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()),
             QStringLiteral("20"));
}

// Creates the QApplication that widgets need. The .moc file must be included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(SpinEditTest)
#include "SpinEditTest.moc"
