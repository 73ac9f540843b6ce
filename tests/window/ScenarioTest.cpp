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
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace {

constexpr char kPlatform[] = "linux";

QString FromUtf8(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The driver's steps for each key name of the table.
const std::map<std::string, Step>& KeySteps() {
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
    return word == "up" ? SpinButton::Up : SpinButton::Down;
}

// The three text areas, in the table's order of the changes "watch" counts.
constexpr std::array kWatched = {"decimal", "baseN", "base"};

} // namespace

class ScenarioTest : public FormTestCase {
    Q_OBJECT

private slots:
    void scenario_data();
    void scenario();

private:
    QWidget* ControlOf(const std::string& key) const;
    QLineEdit* TextAreaOf(const std::string& key) const;
    std::string FocusedKey() const;

    void Play(const tables::Step& step);
    void PasteFromMenu(const QString& text) const;
    void PlayEndingTheProgram(const tables::Step& step);
    void Check(const std::vector<std::string>& check);
    void CheckStartTexts() const;
    void CheckSelection(const std::string& wanted) const;
    void CheckChanges(const std::vector<std::string>& counts) const;

    QPoint pointer_; // where the held mouse button is, in window coordinates
    std::array<std::unique_ptr<QSignalSpy>, kWatched.size()> changes_;
};

void ScenarioTest::scenario_data() {
    QTest::addColumn<int>("row");
    const auto& scenarios = tables::Scenarios();
    for (size_t i = 0; i < scenarios.size(); ++i) {
        QTest::newRow(scenarios[i].name.c_str()) << static_cast<int>(i);
    }
}

void ScenarioTest::scenario() {
    QFETCH(int, row);
    const tables::Scenario& scenario = tables::Scenarios().at(static_cast<size_t>(row));
    if (const auto reason = scenario.cannot.find(kPlatform); reason != scenario.cannot.end()) {
        QSKIP(reason->second.c_str());
    }
    const auto& steps = scenario.steps;
    for (size_t i = 0; i < steps.size() && !QTest::currentTestFailed(); ++i) {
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
    return key == "base" ? form_->SpinEditor() : qobject_cast<QLineEdit*>(ControlOf(key));
}

std::string ScenarioTest::FocusedKey() const {
    for (const char* key : {"decimal", "baseN", "base", "close"}) {
        if (ControlOf(key)->hasFocus()) {
            return key;
        }
    }
    return FocusName().toStdString();
}

void ScenarioTest::Play(const tables::Step& step) {
    const auto& arguments = step.arguments;
    const std::string& word = step.word;
    if (word == "click") {
        form_->Run(Click(FromUtf8(tables::ControlByKey(arguments.at(0)).name)));
    } else if (word == "type") {
        form_->Run(Type(FromUtf8(arguments.at(0))));
    } else if (word == "key") {
        for (const std::string& key : arguments) {
            form_->Run(KeySteps().at(key));
        }
    } else if (word == "select-all") {
        form_->Run(SelectAll());
    } else if (word == "clipboard") {
        QGuiApplication::clipboard()->setText(FromUtf8(arguments.at(0)));
    } else if (word == "paste-from-menu") {
        PasteFromMenu(FromUtf8(arguments.at(0)));
    } else if (word == "spin") {
        form_->Run(SpinClick(names::kBase, Direction(arguments.at(0))));
    } else if (word == "double-click") {
        QTest::mouseDClick(form_->Window()->windowHandle(), Qt::LeftButton, {},
                           form_->SpinButtonCentre(Direction(arguments.at(0))));
    } else if (word == "press") {
        pointer_ = form_->SpinButtonCentre(Direction(arguments.at(0)));
        form_->PressSpinButton(Direction(arguments.at(0)));
    } else if (word == "move-to") {
        const std::string& to = arguments.at(0);
        if (to == "up" || to == "down") {
            pointer_ = form_->SpinButtonCentre(Direction(to));
        } else {
            QWidget* control = ControlOf(to);
            pointer_ = control->mapTo(form_->Window(), control->rect().center());
        }
        form_->MoveMouseTo(pointer_);
    } else if (word == "release") {
        form_->ReleaseMouseAt(pointer_);
    } else if (word == "idle") {
        QTest::qWait(expected::kThirdRepeatMs);
    } else if (word == "watch") {
        for (size_t i = 0; i < kWatched.size(); ++i) {
            changes_[i] =
                std::make_unique<QSignalSpy>(TextAreaOf(kWatched[i]), &QLineEdit::textChanged);
        }
    } else {
        QFAIL(qPrintable(QStringLiteral("no action %1 on this platform").arg(FromUtf8(word))));
    }
}

void ScenarioTest::PasteFromMenu(const QString& text) const {
    QGuiApplication::clipboard()->setText(text);
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(field != nullptr, qPrintable(FocusName()));
    QContextMenuEvent request(QContextMenuEvent::Mouse, field->rect().center(),
                              field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &request);
    QMenu* menu = WaitForPopupMenu();
    QVERIFY(menu != nullptr);
    QAction* paste = PasteActionIn(*menu);
    QVERIFY(paste != nullptr);
    paste->trigger();
    menu->close();
}

// Plays the step inside the application's event loop, which the close of its
// last window must end by itself, with status 0.
void ScenarioTest::PlayEndingTheProgram(const tables::Step& step) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(kPatienceMs);
    QTimer::singleShot(0, this, [this, step] { Play(step); });

    const int exitCode = QCoreApplication::exec();

    QVERIFY2(watchdog.isActive(), "the event loop ran on after the close");
    QCOMPARE(exitCode, 0);
    QVERIFY(!form_->Window() || !form_->Window()->isVisible());
}

void ScenarioTest::Check(const std::vector<std::string>& check) {
    const std::string& what = check.front();
    const QString value = check.size() > 1 ? FromUtf8(check[1]) : QString();
    if (what == "decimal" || what == "baseN" || what == "base") {
        QCOMPARE(TextAreaOf(what)->text(), value);
    } else if (what == "caption") {
        QCOMPARE(form_->Label2()->text(), value);
    } else if (what == "dollar") {
        QCOMPARE(form_->Dollar()->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                 value);
    } else if (what == "focus") {
        QCOMPARE(FromUtf8(FocusedKey()), value);
    } else if (what == "selected") {
        CheckSelection(check.at(1));
    } else if (what == "start-texts") {
        CheckStartTexts();
    } else if (what == "changes") {
        CheckChanges({check.begin() + 1, check.end()});
    } else {
        QFAIL(qPrintable(QStringLiteral("no check %1 on this platform").arg(FromUtf8(what))));
    }
}

void ScenarioTest::CheckStartTexts() const {
    for (const tables::Control& control : tables::Controls()) {
        QWidget* widget = control.kind == "form" ? form_->Window() : ControlOf(control.key);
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
    QVERIFY(!field->text().isEmpty());
    QCOMPARE(field->selectedText(), wanted == "all" ? field->text() : QString());
}

void ScenarioTest::CheckChanges(const std::vector<std::string>& counts) const {
    QVERIFY2(changes_.front() != nullptr, "changes checked without watch");
    QCOMPARE(counts.size(), kWatched.size());
    for (size_t i = 0; i < kWatched.size(); ++i) {
        QVERIFY2(changes_[i]->count() == std::stoi(counts[i]),
                 qPrintable(QStringLiteral("%1 changed %2 times, awaited %3")
                                .arg(kWatched[i])
                                .arg(changes_[i]->count())
                                .arg(FromUtf8(counts[i]))));
    }
}

QTEST_MAIN(ScenarioTest)
#include "ScenarioTest.moc"
