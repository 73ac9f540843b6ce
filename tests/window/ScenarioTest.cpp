// The Linux driver of the window's cases (tests/support/scenarios.tsv): each
// row on a fresh window, its actions played through the window's platform
// handle as a user's keys and mouse, its checks read from the widgets at
// once, since every event has been handled when the action returns.

#include "Expectations.h"
#include "FormDriver.h"
#include "ObjectNames.h"
#include "Tables.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>

namespace {

// The key under which a scenario's "cannot" map gives the reason why the row is skipped by this
// driver.
constexpr char kPlatform[] = "linux";

QString FromUtf8(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The driver's steps for each key name of the table.
const std::map<std::string, Step>& KeySteps() {
    // Built on the first call and shared by all rows. The "key" action looks names up with at(),
    // so a name that is not listed here throws std::out_of_range instead of being passed over.
    static const std::map<std::string, Step> keys = {
        {"Tab", Tab()},
        {"Shift+Tab", Backtab()},
        {"Backspace", Backspace()},
        {"Delete", Del()},
        {"Home", Key(Qt::Key_Home)},
        {"End", Key(Qt::Key_End)},
        {"Left", Key(Qt::Key_Left)},
        {"Right", Key(Qt::Key_Right)},
        {"Up", Key(Qt::Key_Up)},
        {"Down", Key(Qt::Key_Down)},
        {"Enter", Enter()},
        {"Space", Key(Qt::Key_Space, QStringLiteral(" "))},
        {"Ctrl+A", Ctrl('A')},
        {"Ctrl+V", Ctrl('V')},
        {"Ctrl+X", Ctrl('X')},
        {"Ctrl+Z", Ctrl('Z')},
        {"Shift+Insert", Key(Qt::Key_Insert, {}, Qt::ShiftModifier)},
        {"Alt+F4", Key(Qt::Key_F4, {}, Qt::AltModifier)},
    };
    return keys;
}

SpinButton Direction(const std::string& word) {
    // Every word but "up" means down, which is why MoveTo tests for both words before it calls
    // this.
    return word == "up" ? SpinButton::Up : SpinButton::Down;
}

// The three text areas, in the table's order of the changes "watch" counts.
constexpr std::array kWatched = {"decimal", "baseN", "base"};

} // namespace

// scenario() walks the steps of one row: "expect" steps go to Check, the others to Play, and each
// looks its word up in a static map of functions that call back into this object. The press data
// ties several words together: "press" sets it, and "hold", "release", "held-steps" and
// "release-step" read it, so a press has to come before them in the row.
class ScenarioTest : public FormTestCase {
    Q_OBJECT

private slots:
    void scenario_data();
    void scenario();

private:
    QWidget* ControlOf(const std::string& key) const;
    QLineEdit* TextAreaOf(const std::string& key) const;
    std::string FocusedKey() const;

    using Arguments = std::vector<std::string>;
    // An action or a check of the table, with the arguments after its word.
    using Action = std::function<void(ScenarioTest&, const Arguments&)>;
    static const std::map<std::string, Action>& Actions();
    static const std::map<std::string, Action>& Checks();

    void Play(const tables::Step& step);
    void PlayEndingTheProgram(const tables::Step& step);
    void PasteFromMenu(const QString& text) const;
    void Press(SpinButton button);
    void MoveTo(const std::string& place);
    void Watch();

    void Check(const Arguments& check);
    void CheckStartTexts() const;
    void CheckSelection(const std::string& wanted) const;
    void CheckChanges(const Arguments& counts) const;

    int BaseSteps() const; // steps of the base since the last press, in the pressed button's way
    void CheckHeldSteps();

    QPoint pointer_; // where the held mouse button is, in window coordinates
    // The last press of a spin button: when, on which, the base then, and the
    // steps that held-steps counted last.
    QElapsedTimer pressed_;
    SpinButton pressedButton_ = SpinButton::Up;
    int baseAtPress_ = 0;
    int stepsHeld_ = 0;
    std::array<std::unique_ptr<QSignalSpy>, kWatched.size()> changes_;
};

void ScenarioTest::scenario_data() {
    QTest::addColumn<int>("row");
    const auto& scenarios = tables::Scenarios();
    for (size_t i = 0; i < scenarios.size(); ++i) {
        // Only the index travels as test data; scenario() fetches the row again from
        // tables::Scenarios(), so the table must keep its order between the two calls.
        QTest::newRow(scenarios[i].name.c_str()) << static_cast<int>(i);
    }
}

void ScenarioTest::scenario() {
    QFETCH(int, row);
    const tables::Scenario& scenario = tables::Scenarios().at(static_cast<size_t>(row));
    if (const auto reason = scenario.cannot.find(kPlatform); reason != scenario.cannot.end()) {
        QSKIP(reason->second.c_str());
    }
    changes_ = {}; // no count from the window of a row before
    const auto& steps = scenario.steps;
    // A failed QVERIFY or QCOMPARE returns only from the function it stands in, here an action or
    // a check. Without the look at currentTestFailed() the remaining steps would still be played
    // after a failure.
    for (size_t i = 0; i < steps.size() && !QTest::currentTestFailed(); ++i) {
        // The step before "expect ended" has to run inside the event loop, so the loop looks one
        // step ahead. With a click at index 0 and "expect ended" at index 1, the click is played,
        // i++ moves to 1 and the loop goes on at 2, so the check never reaches Check(). Each
        // "expect" needs at least one argument, since front() is read from it.
        const bool endsTheProgram = i + 1 < steps.size() && steps[i + 1].word == "expect" &&
                                    steps[i + 1].arguments.front() == "ended";
        if (endsTheProgram) {
            PlayEndingTheProgram(steps[i++]);
        } else if (steps[i].word == "expect") {
            Check(steps[i].arguments);
        } else {
            Play(steps[i]);
        }
    }
}

QWidget* ScenarioTest::ControlOf(const std::string& key) const {
    return form_->Control(FromUtf8(tables::ControlByKey(key).name));
}

QLineEdit* ScenarioTest::TextAreaOf(const std::string& key) const {
    // The control behind "base" is a spin box, so its text area comes from the driver. For the
    // other keys the result is null when the control is no line edit.
    return key == "base" ? form_->SpinEditor() : qobject_cast<QLineEdit*>(ControlOf(key));
}

std::string ScenarioTest::FocusedKey() const {
    for (const char* key : {"decimal", "baseN", "base", "close"}) {
        if (ControlOf(key)->hasFocus()) {
            return key;
        }
    }
    // When none of the four controls has the focus, the name of the widget that has it is
    // returned, so that a failing comparison shows where the focus went.
    return FocusName().toStdString();
}

void ScenarioTest::Play(const tables::Step& step) {
    const auto action = Actions().find(step.word);
    // An unknown word fails the test with a message, while a missing argument makes a.at(0) in the
    // action throw.
    QVERIFY2(action != Actions().end(), qPrintable("no action " + FromUtf8(step.word)));
    action->second(*this, step.arguments);
}

const std::map<std::string, ScenarioTest::Action>& ScenarioTest::Actions() {
    static const std::map<std::string, Action> actions = {
        {"click",
         [](ScenarioTest& t, const Arguments& a) {
             t.form_->Run(Click(FromUtf8(tables::ControlByKey(a.at(0)).name)));
         }},
        {"type",
         [](ScenarioTest& t, const Arguments& a) { t.form_->Run(Type(FromUtf8(a.at(0)))); }},
        {"key",
         [](ScenarioTest& t, const Arguments& a) {
             for (const std::string& key : a) {
                 t.form_->Run(KeySteps().at(key));
             }
         }},
        {"select-all", [](ScenarioTest& t, const Arguments&) { t.form_->Run(SelectAll()); }},
        {"clipboard",
         [](ScenarioTest&, const Arguments& a) {
             QGuiApplication::clipboard()->setText(FromUtf8(a.at(0)));
         }},
        {"paste-from-menu",
         [](ScenarioTest& t, const Arguments& a) { t.PasteFromMenu(FromUtf8(a.at(0))); }},
        {"spin",
         [](ScenarioTest& t, const Arguments& a) {
             t.form_->Run(SpinClick(names::kBase, Direction(a.at(0))));
         }},
        {"double-click",
         [](ScenarioTest& t, const Arguments& a) {
             // The event goes to the window's handle, so it needs the window coordinates that
             // SpinButtonCentre gives.
             QTest::mouseDClick(t.form_->Window()->windowHandle(), Qt::LeftButton, {},
                                t.form_->SpinButtonCentre(Direction(a.at(0))));
         }},
        {"press", [](ScenarioTest& t, const Arguments& a) { t.Press(Direction(a.at(0))); }},
        {"hold",
         [](ScenarioTest& t, const Arguments& a) {
             // The time counts from the press and not from this step: "hold 500" reached 120 ms
             // after the press waits another 380 ms, and reached after 600 ms it does not wait at
             // all.
             QTest::qWait(
                 static_cast<int>(std::max<qint64>(0, std::stoi(a.at(0)) - t.pressed_.elapsed())));
         }},
        {"move-to", [](ScenarioTest& t, const Arguments& a) { t.MoveTo(a.at(0)); }},
        {"release", [](ScenarioTest& t, const Arguments&) { t.form_->ReleaseMouseAt(t.pointer_); }},
        {"idle", [](ScenarioTest&, const Arguments&) { QTest::qWait(expected::kThirdRepeatMs); }},
        {"watch", [](ScenarioTest& t, const Arguments&) { t.Watch(); }},
    };
    return actions;
}

void ScenarioTest::Press(SpinButton button) {
    pressedButton_ = button;
    // Read before the button goes down, so that a step made by the press itself is counted by
    // BaseSteps().
    baseAtPress_ = form_->SpinEditor()->text().toInt();
    pointer_ = form_->SpinButtonCentre(button);
    form_->PressSpinButton(button);
    pressed_.start();
}

void ScenarioTest::MoveTo(const std::string& place) {
    // Moving to the other button leaves pressedButton_ alone, so steps are still counted in the
    // direction of the button that was pressed.
    if (place == "up" || place == "down") {
        pointer_ = form_->SpinButtonCentre(Direction(place));
    } else {
        QWidget* control = ControlOf(place);
        pointer_ = control->mapTo(form_->Window(), control->rect().center());
    }
    form_->MoveMouseTo(pointer_);
}

void ScenarioTest::Watch() {
    for (size_t i = 0; i < kWatched.size(); ++i) {
        // A new spy starts at zero, so a second "watch" in a row restarts the counts. The spies
        // lie in the order of kWatched, which CheckChanges relies on.
        changes_[i] =
            std::make_unique<QSignalSpy>(TextAreaOf(kWatched[i]), &QLineEdit::textChanged);
    }
}

void ScenarioTest::PasteFromMenu(const QString& text) const {
    QGuiApplication::clipboard()->setText(text);
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The paste goes to whatever line edit has the focus, so an earlier step must have put it
    // there; any other focused widget fails here by name.
    QVERIFY2(field != nullptr, qPrintable(FocusName()));
    QContextMenuEvent request(QContextMenuEvent::Mouse, field->rect().center(),
                              field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &request);
    QMenu* menu = WaitForPopupMenu();
    QVERIFY(menu != nullptr);
    QAction* paste = PasteActionIn(*menu);
    QVERIFY(paste != nullptr);
    // trigger() runs the action without closing the menu, so the menu is closed by hand, and only
    // afterwards, since the action may go away with it.
    paste->trigger();
    menu->close();
}

// Plays the step inside the application's event loop, which the close of its
// last window must end by itself, with status 0.
void ScenarioTest::PlayEndingTheProgram(const tables::Step& step) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Status 1 ends a loop that the close did not end, so the test fails instead of hanging.
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(kPatienceMs);
    // Queued so that the step runs once exec() is running; a quit asked for before that would have
    // no effect on the loop.
    QTimer::singleShot(0, this, [this, step] { Play(step); });

    const int exitCode = QCoreApplication::exec();

    // A single-shot timer is inactive once it has fired, so one that is still active shows that
    // the loop ended before the watchdog stepped in.
    QVERIFY2(watchdog.isActive(), "the event loop ran on after the close");
    QCOMPARE(exitCode, 0);
    QVERIFY(!form_->Window() || !form_->Window()->isVisible());
}

void ScenarioTest::Check(const Arguments& check) {
    const auto checking = Checks().find(check.front());
    QVERIFY2(checking != Checks().end(), qPrintable("no check " + FromUtf8(check.front())));
    // The first argument names the check and the rest are its own: "expect focus base" calls the
    // "focus" check with just "base".
    checking->second(*this, {check.begin() + 1, check.end()});
}

const std::map<std::string, ScenarioTest::Action>& ScenarioTest::Checks() {
    const auto text = [](const char* key) {
        // The returned function holds its own copy of the key pointer, which points to a string
        // literal, so it stays valid in the static map after the helper is gone.
        return [key](ScenarioTest& t, const Arguments& a) {
            QCOMPARE(t.TextAreaOf(key)->text(), FromUtf8(a.at(0)));
        };
    };
    static const std::map<std::string, Action> checks = {
        {"decimal", text("decimal")},
        {"baseN", text("baseN")},
        {"base", text("base")},
        {"caption",
         [](ScenarioTest& t, const Arguments& a) {
             QCOMPARE(t.form_->Label2()->text(), FromUtf8(a.at(0)));
         }},
        {"dollar",
         [](ScenarioTest& t, const Arguments& a) {
             // isHidden() tells whether the label itself was hidden, whatever the state of the
             // window around it.
             QCOMPARE(QString::fromLatin1(t.form_->Dollar()->isHidden() ? "hidden" : "shown"),
                      FromUtf8(a.at(0)));
         }},
        {"focus",
         [](ScenarioTest& t, const Arguments& a) {
             QCOMPARE(FromUtf8(t.FocusedKey()), FromUtf8(a.at(0)));
         }},
        {"selected", [](ScenarioTest& t, const Arguments& a) { t.CheckSelection(a.at(0)); }},
        {"start-texts", [](ScenarioTest& t, const Arguments&) { t.CheckStartTexts(); }},
        {"changes", [](ScenarioTest& t, const Arguments& a) { t.CheckChanges(a); }},
        {"held-steps", [](ScenarioTest& t, const Arguments&) { t.CheckHeldSteps(); }},
        {"release-step",
         [](ScenarioTest& t, const Arguments&) { QCOMPARE(t.BaseSteps(), t.stepsHeld_ + 1); }},
    };
    return checks;
}

void ScenarioTest::CheckStartTexts() const {
    for (const tables::Control& control : tables::Controls()) {
        QWidget* widget = control.kind == "form" ? form_->Window() : ControlOf(control.key);
        // The "text" property serves labels, buttons and line edits alike without a cast. The form
        // shows its text as the window title instead.
        const QString shown = control.kind == "form"   ? widget->windowTitle()
                              : control.kind == "spin" ? form_->SpinEditor()->text()
                                                       : widget->property("text").toString();
        QVERIFY2(shown == FromUtf8(control.text),
                 qPrintable(QStringLiteral("%1 shows %2").arg(FromUtf8(control.name), shown)));
    }
}

void ScenarioTest::CheckSelection(const std::string& wanted) const {
    const std::string focused = FocusedKey();
    QVERIFY2(std::find(kWatched.begin(), kWatched.end(), focused) != kWatched.end(),
             qPrintable("no text area has the focus but " + FromUtf8(focused)));
    const QLineEdit* field = TextAreaOf(focused);
    // In an empty field "all" and no selection look the same, so the check would prove nothing
    // there.
    QVERIFY(!field->text().isEmpty());
    // Any word but "all" demands that nothing is selected; a partial selection fails either way.
    QCOMPARE(field->selectedText(), wanted == "all" ? field->text() : QString());
}

void ScenarioTest::CheckChanges(const Arguments& counts) const {
    // Watch() fills all the spies together, so looking at the first one is enough.
    QVERIFY2(changes_.front() != nullptr, "changes checked without watch");
    // One count is needed for each watched area: "changes 1 0 2" awaits one change of decimal,
    // none of baseN and two of base.
    QCOMPARE(counts.size(), kWatched.size());
    for (size_t i = 0; i < kWatched.size(); ++i) {
        QVERIFY2(changes_[i]->count() == std::stoi(counts[i]),
                 qPrintable(QStringLiteral("%1 changed %2 times, awaited %3")
                                .arg(kWatched[i])
                                .arg(changes_[i]->count())
                                .arg(FromUtf8(counts[i]))));
    }
}

int ScenarioTest::BaseSteps() const {
    const int moved = form_->SpinEditor()->text().toInt() - baseAtPress_;
    // Steps in the pressed button's direction are positive: from 16 to 13 gives 3 after pressing
    // down, but -3 after pressing up.
    return pressedButton_ == SpinButton::Up ? moved : -moved;
}

void ScenarioTest::CheckHeldSteps() {
    const qint64 heldMs = pressed_.elapsed();
    // Clock and field are read with no event handled in between, so no repeat can slip in. The
    // count is kept for "release-step", which awaits exactly one more (3 held, 4 after the
    // release), so "held-steps" must run first.
    stepsHeld_ = BaseSteps();
    // Timers may fire late, so the count is held against a range for the elapsed time and not one
    // exact number.
    QVERIFY2(expected::LeastRepeatsWithin(heldMs) <= stepsHeld_ &&
                 stepsHeld_ <= expected::MostRepeatsWithin(heldMs),
             qPrintable(QStringLiteral("%1 steps in %2 ms").arg(stepsHeld_).arg(heldMs)));
}

QTEST_MAIN(ScenarioTest)
#include "ScenarioTest.moc"
