// The window under a real X server with a window manager: what the window
// manager sees of the running program (frame size, place, stacking, name,
// closing), and what activation and deactivation do to the focus. The X
// server's view is read apart from Qt's own idea of the window (XServer.h).

#include "Expectations.h"
#include "FormDriver.h"
#include "ObjectNames.h"
#include "RunningProgram.h"
#include "Table.h"
#include "XServer.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>

using namespace xserver;

namespace {

using expected::kOuterSize;

// Where a window of the outer size lies when centred on the whole desktop.
QPoint CentredOnDesktop() {
    const QSize desktop = RootSize();
    return {std::max(0, (desktop.width() - kOuterSize.width()) / 2),
            std::max(0, (desktop.height() - kOuterSize.height()) / 2)};
}

// A plain window of this test process that takes the activation away.
class OtherWindow {
public:
    OtherWindow() {
        widget_.setWindowTitle(QStringLiteral("other"));
        widget_.resize(400, 300);
        Activate();
    }
    void Activate() { QTEST_ASSERT(ShowActive(&widget_)); }
    WId Id() { return widget_.winId(); }

private:
    QWidget widget_;
};

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void programWindowFramedAndCentred();
    void programWindowStaysAbove();
    void programEnds_data();
    void programEnds();
    void taskBarNameFollowsFileName_data();
    void taskBarNameFollowsFileName();
    void identityAgreesWithDesktopEntry();
    void firstActivationFocusesDecimal();
    void deactivationCorrectsNothing();
    void laterActivationKeepsSelection_data();
    void laterActivationKeepsSelection();
    void laterShowKeepsPlace();
    void realKeyboard_data();
    void realKeyboard();
    void centredOnWholeDesktopOfTwoMonitors(); // last: it changes the screens
};

void DesktopTest::programWindowFramedAndCentred() {
    RunningProgram program;
    QVERIFY(program.Window() != 0);
    QVERIFY2(program.WaitUntilFramed(), qPrintable(QStringLiteral("outer size %1x%2")
                                                       .arg(OuterRect(program.Window()).width())
                                                       .arg(OuterRect(program.Window()).height())));

    QCOMPARE(OuterRect(program.Window()).topLeft(), CentredOnDesktop());
    QCOMPARE(Quoted(XProperty(program.Window(), "_NET_WM_NAME"), 0), StartText("form"));

    const QStringList allowed = ListProperty(program.Window(), "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(allowed.contains("_NET_WM_ACTION_RESIZE"), qPrintable(allowed.join(' ')));
    QVERIFY2(allowed.contains("_NET_WM_ACTION_MAXIMIZE_HORZ"), qPrintable(allowed.join(' ')));
    QVERIFY2(allowed.contains("_NET_WM_ACTION_MINIMIZE"), qPrintable(allowed.join(' ')));
}

void DesktopTest::programWindowStaysAbove() {
    RunningProgram program;
    QVERIFY(program.WaitUntilFramed());
    QVERIFY(QTest::qWaitFor([&program] {
        return ListProperty(program.Window(), "_NET_WM_STATE").contains("_NET_WM_STATE_ABOVE");
    }));

    // A window activated later still lies below it.
    OtherWindow other;
    // QTest::qWaitFor rather than QTRY_*: from Qt 6.8 on, the QTRY_ macros
    // narrow their std::chrono timeout to int in the caller's code, which
    // -Wconversion rejects.
    QVERIFY(QTest::qWaitFor([&] { return StackingBottomToTop().contains(other.Id()); }));
    const QList<WId> stacking = StackingBottomToTop();
    QVERIFY(stacking.contains(other.Id()));
    QVERIFY(stacking.indexOf(program.Window()) > stacking.indexOf(other.Id()));
}

void DesktopTest::programEnds_data() {
    QTest::addColumn<bool>("byCloseRequest");

    // As the window manager's close does it: asked by a pager's close request.
    Row("close through the frame", true);
    // The frame's close button, clicked.
    Row("close button clicked", false);
}

void DesktopTest::programEnds() {
    QFETCH(bool, byCloseRequest);
    RunningProgram program;
    QVERIFY(program.WaitUntilFramed());
    QVERIFY(program.WaitUntilActive());

    if (byCloseRequest) {
        QVERIFY(RequestCloseAsPager(program.Window()));
    } else {
        RunTool("xdotool",
                {"mousemove", "--window", HexId(program.Window()), "221", "20", "click", "1"});
    }

    QVERIFY(program.Process().waitForFinished(kToolTimeoutMs));
    QCOMPARE(program.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.Process().exitCode(), 0);
}

void DesktopTest::taskBarNameFollowsFileName_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");

    Row("plain", "umrechnen", "umrechnen");
    Row("cut at the first dot, rest lower case", "UMRECHNEN.Test.bin", "Umrechnen");
    Row("first letter kept as it is", "taschenRechner", "taschenrechner");
}

void DesktopTest::taskBarNameFollowsFileName() {
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString copy = dir.filePath(fileName);
    QVERIFY(QFile::copy(QStringLiteral(UMRECHNEN_EXECUTABLE), copy));

    RunningProgram program(copy);
    QVERIFY(program.Window() != 0);

    QCOMPARE(Quoted(XProperty(program.Window(), "WM_CLASS"), 1), name);
    QCOMPARE(Quoted(XProperty(program.Window(), "_NET_WM_NAME"), 0), StartText("form"));
}

// One name for the program everywhere a desktop looks it up: the desktop
// entry's file name is the AppStream id and its launchable, and the entry's
// StartupWMClass is the class of the running window.
void DesktopTest::identityAgreesWithDesktopEntry() {
    QFile entry(QStringLiteral(UMRECHNEN_DESKTOP_FILE));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString entryText = QString::fromUtf8(entry.readAll());
    QFile metainfo(QStringLiteral(UMRECHNEN_METAINFO_FILE));
    QVERIFY(metainfo.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString metainfoText = QString::fromUtf8(metainfo.readAll());
    const QString id = QFileInfo(entry.fileName()).completeBaseName();
    const auto captured = [](const QString& text, const QString& pattern) {
        return QRegularExpression(pattern, QRegularExpression::MultilineOption)
            .match(text)
            .captured(1);
    };

    QCOMPARE(captured(metainfoText, QStringLiteral("<id>([^<]*)</id>")), id);
    QCOMPARE(captured(metainfoText, QStringLiteral("<launchable type=\"desktop-id\">([^<]*)<")),
             id + QStringLiteral(".desktop"));

    RunningProgram program;
    QVERIFY(program.Window() != 0);
    QCOMPARE(Quoted(XProperty(program.Window(), "WM_CLASS"), 1),
             captured(entryText, QStringLiteral("^StartupWMClass=(.*)$")));
}

void DesktopTest::firstActivationFocusesDecimal() {
    FormDriver form(FormDriver::Activation::ByWindowManager);

    QVERIFY2(form.Edit1()->hasFocus(), qPrintable(FocusName()));
    QCOMPARE(form.Edit1()->selectedText(), StartText("decimal"));
}

void DesktopTest::deactivationCorrectsNothing() {
    FormDriver form;
    form.Run({Click(names::kDecimal), SelectAll(), Type("$FF"), Click(names::kBase), SelectAll(),
              Type("20")});

    {
        OtherWindow other;
        QCOMPARE(form.SpinEditor()->text(), QStringLiteral("20"));
        QCOMPARE(form.Label2()->text(), QStringLiteral("Basis 20"));
        QCOMPARE(form.Edit2()->text(), QStringLiteral("CF"));
    }
    QVERIFY(ShowActive(form.Window()));
    QVERIFY2(form.SpinEdit1()->hasFocus(), qPrintable(FocusName()));
    QCOMPARE(form.SpinEditor()->text(), QStringLiteral("20"));

    // Leaving it for another control of the window still corrects it.
    form.Run(Click(names::kBaseN));
    QCOMPARE(form.SpinEditor()->text(), QStringLiteral("16"));
    QCOMPARE(form.Edit1()->text(), QStringLiteral("255"));
}

void DesktopTest::laterActivationKeepsSelection_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("focused");

    Row("decimal reached by Shift+Tab", Steps{Click(names::kBaseN), Backtab()}, names::kDecimal);
    Row("decimal clicked", Steps{Click(names::kDecimal)}, names::kDecimal);
    Row("base-N partly selected",
        Steps{Click(names::kBaseN), Key(Qt::Key_Home), Key(Qt::Key_Right, {}, Qt::ShiftModifier)},
        names::kBaseN);
    Row("base reached by Tab", Steps{Click(names::kBaseN), Tab()}, names::kBase);
}

void DesktopTest::laterActivationKeepsSelection() {
    QFETCH(Steps, steps);
    QFETCH(QString, focused);
    FormDriver form;
    form.Run(steps);
    auto* field = qobject_cast<QLineEdit*>(form.Control(focused));
    if (!field) {
        field = form.SpinEditor();
    }
    const QString selected = field->selectedText();
    const int cursor = field->cursorPosition();

    { OtherWindow other; }
    QVERIFY(ShowActive(form.Window()));

    QVERIFY2(form.Control(focused)->hasFocus(), qPrintable(FocusName()));
    QCOMPARE(field->selectedText(), selected);
    QCOMPARE(field->cursorPosition(), cursor);
}

void DesktopTest::laterShowKeepsPlace() {
    FormDriver form;
    const WId window = form.Window()->winId();
    QVERIFY(
        QTest::qWaitFor([&] { return OuterRect(window).size() == kOuterSize; }, kSettleTimeoutMs));
    QCOMPARE(OuterRect(window).topLeft(), CentredOnDesktop());

    RunTool("wmctrl", {"-i", "-r", HexId(window), "-e", "0,20,30,-1,-1"});
    QVERIFY(QTest::qWaitFor([&] { return OuterRect(window).topLeft() != CentredOnDesktop(); },
                            kSettleTimeoutMs));
    const QRect moved = OuterRect(window);

    form.Window()->hide();
    QTest::qWait(100);
    form.Window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Window()));
    QTest::qWait(200);

    QCOMPARE(OuterRect(window).topLeft(), moved.topLeft());
}

void DesktopTest::realKeyboard_data() {
    // Keys from the X server itself (XTEST), so the texts and modifiers are
    // the ones xcb really delivers, control characters included. Each entry
    // of the list is one xdotool command.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("xdotool");
    QTest::addColumn<QString>("text");

    Row("base: letter refused", names::kBase, "", QStringList{"key ctrl+a", "type 1g2"}, "12");
    Row("base: pasted letter taken", names::kBase, "g", QStringList{"key ctrl+a", "key ctrl+v"},
        "g");
    Row("base: BackSpace, Home, Delete", names::kBase, "",
        QStringList{"key ctrl+a", "type 123", "key BackSpace Home Delete"}, "2");
    Row("base: Return refused, nothing corrected", names::kBase, "",
        QStringList{"key ctrl+a", "type 20", "key Return"}, "20");
    Row("base-N: typed letters upper-cased", names::kBaseN, "",
        QStringList{"key ctrl+a", "type ab"}, "AB");
    Row("decimal: typed as it is", names::kDecimal, "", QStringList{"key ctrl+a", "type x1f"},
        "x1f");
}

void DesktopTest::realKeyboard() {
    QFETCH(QString, field);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, xdotool);
    QFETCH(QString, text);
    FormDriver form;
    form.Run(Click(field));
    if (!clipboard.isEmpty()) {
        QGuiApplication::clipboard()->setText(clipboard);
    }

    for (const QString& command : xdotool) {
        RunTool("xdotool", command.split(QLatin1Char(' ')));
    }

    QLineEdit* area = field == QLatin1String(names::kBase)
                          ? form.SpinEditor()
                          : qobject_cast<QLineEdit*>(form.Control(field));
    QVERIFY2(QTest::qWaitFor([&] { return area->text() == text; }), qPrintable(area->text()));
}

void DesktopTest::centredOnWholeDesktopOfTwoMonitors() {
    // Two monitors side by side on the one X screen; the left one is primary.
    // Centred on the primary monitor alone the window would lie at x 157.
    const QSize desktop = RootSize();
    const int half = desktop.width() / 2;
    const auto monitor = [&](const char* name, int left, const char* output) {
        const QString geometry =
            QStringLiteral("%1/100x%2/100+%3+0").arg(half).arg(desktop.height()).arg(left);
        RunTool("xrandr",
                {"--setmonitor", QString::fromLatin1(name), geometry, QString::fromLatin1(output)});
    };
    monitor("left", 0, "screen");
    monitor("right", half, "none");
    QVERIFY2(QTest::qWaitFor([] { return QGuiApplication::screens().size() == 2; }),
             qPrintable(QString::number(QGuiApplication::screens().size())));

    RunningProgram program;
    QVERIFY(program.WaitUntilFramed());
    QCOMPARE(OuterRect(program.Window()).topLeft(), CentredOnDesktop());

    RunTool("xrandr", {"--delmonitor", "right"});
    RunTool("xrandr", {"--delmonitor", "left"});
}

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
