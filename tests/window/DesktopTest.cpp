// The window under a real X server with a window manager: what the window
// manager sees of the running program (frame size, place, stacking, name,
// closing), and what activation and deactivation do to the focus. The X
// server's view is read with xprop and xwininfo, so these checks do not go
// through Qt's own idea of the window.

#include "FormDriver.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>

namespace {

constexpr int kToolTimeoutMs = 10'000;
constexpr int kSettleTimeoutMs = 5'000;
const QSize kOuterSize(326, 144);

QString runTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(kToolTimeoutMs))
        qFatal("%s did not finish", qPrintable(program));
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

QString hexId(WId window) {
    return QStringLiteral("0x%1").arg(window, 0, 16);
}

// The value part of one xprop line: "NAME(TYPE) = a, b" gives "a, b".
QString xProperty(WId window, const char* name) {
    const QString line = runTool("xprop", {"-id", hexId(window), QString::fromLatin1(name)});
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.mid(equals + 1).trimmed();
}

QStringList listProperty(WId window, const char* name) {
    return xProperty(window, name).split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

// The client window's place on the root window and its size, from xwininfo.
QRect clientRect(WId window) {
    const QString info = runTool("xwininfo", {"-id", hexId(window)});
    const auto field = [&info](const char* label) {
        const QRegularExpression pattern(QString::fromLatin1(label) +
                                         QStringLiteral(":\\s+(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
            field("Height")};
}

// The window with the frame the window manager put round it.
QRect outerRect(WId window) {
    const QStringList extents = listProperty(window, "_NET_FRAME_EXTENTS");
    if (extents.size() != 4)
        return {};
    return clientRect(window).adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(),
                                       extents[3].toInt());
}

QSize rootSize() {
    const QString info = runTool("xwininfo", {"-root"});
    const QRegularExpression pattern(QStringLiteral("-geometry (\\d+)x(\\d+)"));
    const auto match = pattern.match(info);
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

// Where a window of the outer size lies when centred on the whole desktop.
QPoint centredOnDesktop() {
    const QSize desktop = rootSize();
    return {std::max(0, (desktop.width() - kOuterSize.width()) / 2),
            std::max(0, (desktop.height() - kOuterSize.height()) / 2)};
}

// The window ids in a property of the root window, in their order.
QList<WId> rootWindows(const char* name) {
    const QString line = runTool("xprop", {"-root", QString::fromLatin1(name)});
    QList<WId> windows;
    const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const auto& match : id.globalMatch(line))
        windows.append(match.captured().toULongLong(nullptr, 16));
    return windows;
}

QList<WId> stackingBottomToTop() {
    return rootWindows("_NET_CLIENT_LIST_STACKING");
}

QList<WId> managedWindows() {
    return rootWindows("_NET_CLIENT_LIST");
}

// Whether the window manager marks the focused window in its _NET_WM_STATE.
bool supportsFocusedState() {
    return runTool("xprop", {"-root", "_NET_SUPPORTED"}).contains("_NET_WM_STATE_FOCUSED");
}

WId activeWindow() {
    return rootWindows("_NET_ACTIVE_WINDOW").value(0);
}

// The text of a quoted string in an xprop value; index 1 of WM_CLASS is the class.
QString quoted(const QString& value, int index) {
    const QRegularExpression pattern(QStringLiteral("\"([^\"]*)\""));
    auto matches = pattern.globalMatch(value);
    for (int i = 0; matches.hasNext(); ++i) {
        const auto match = matches.next();
        if (i == index)
            return match.captured(1);
    }
    return {};
}

// The real program, started from the given file, with its visible window.
class RunningProgram {
public:
    explicit RunningProgram(const QString& executable = QStringLiteral(UMRECHNEN_EXECUTABLE)) {
        process_.start(executable, {});
        QTEST_ASSERT(process_.waitForStarted(kToolTimeoutMs));
        window_ = findWindow();
    }
    // A killed program's windows go with its X connection, and the next
    // client gets the same ids. mutter cleans the state off a window it stops
    // managing, so when it gets there after the next program has set up a
    // window with the reused id, that window loses the keep-above state it
    // asked for before it was mapped. So wait until the window manager has
    // let go of the window.
    ~RunningProgram() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kToolTimeoutMs);
        }
        if (window_ != 0)
            (void)QTest::qWaitFor([this] { return !managedWindows().contains(window_); },
                                  kSettleTimeoutMs);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    WId window() const { return window_; }
    QProcess& process() { return process_; }

    // Waits until the window manager has framed the window and the program
    // has brought it to its outer size.
    bool waitUntilFramed() {
        return QTest::qWaitFor([this] { return outerRect(window_).size() == kOuterSize; },
                               kSettleTimeoutMs);
    }

    // Waits until the window manager has given the window the focus. mutter 48
    // holds a button grab on a new window until then, and a click that comes
    // before it may never reach the window.
    bool waitUntilActive() {
        return QTest::qWaitFor(
            [this] {
                return activeWindow() == window_ &&
                       (!supportsFocusedState() ||
                        listProperty(window_, "_NET_WM_STATE").contains("_NET_WM_STATE_FOCUSED"));
            },
            kSettleTimeoutMs);
    }

private:
    WId findWindow() {
        const QString pid = QString::number(process_.processId());
        WId found = 0;
        (void)QTest::qWaitFor( // found stays 0 when no window comes
            [&] {
                const QString ids = runTool("xdotool", {"search", "--onlyvisible", "--pid", pid});
                found = ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0).toULongLong();
                return found != 0;
            },
            kToolTimeoutMs);
        return found;
    }

    QProcess process_;
    WId window_ = 0;
};

// A plain window of this test process that takes the activation away.
class OtherWindow {
public:
    OtherWindow() {
        widget_.setWindowTitle(QStringLiteral("other"));
        widget_.resize(400, 300);
        widget_.show();
        activate();
    }
    void activate() {
        widget_.activateWindow();
        QTEST_ASSERT(QTest::qWaitForWindowActive(&widget_));
    }
    WId id() { return widget_.winId(); }

private:
    QWidget widget_;
};

void activate(QWidget* window) {
    window->activateWindow();
    QTEST_ASSERT(QTest::qWaitForWindowActive(window));
}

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
    QVERIFY(program.window() != 0);
    QVERIFY2(program.waitUntilFramed(), qPrintable(QStringLiteral("outer size %1x%2")
                                                       .arg(outerRect(program.window()).width())
                                                       .arg(outerRect(program.window()).height())));

    QCOMPARE(outerRect(program.window()).topLeft(), centredOnDesktop());
    QCOMPARE(quoted(xProperty(program.window(), "_NET_WM_NAME"), 0), QStringLiteral("Umrechnen"));

    const QStringList allowed = listProperty(program.window(), "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(allowed.contains("_NET_WM_ACTION_RESIZE"), qPrintable(allowed.join(' ')));
    QVERIFY2(allowed.contains("_NET_WM_ACTION_MAXIMIZE_HORZ"), qPrintable(allowed.join(' ')));
    QVERIFY2(allowed.contains("_NET_WM_ACTION_MINIMIZE"), qPrintable(allowed.join(' ')));
}

void DesktopTest::programWindowStaysAbove() {
    RunningProgram program;
    QVERIFY(program.waitUntilFramed());
    QVERIFY(QTest::qWaitFor([&program] {
        return listProperty(program.window(), "_NET_WM_STATE").contains("_NET_WM_STATE_ABOVE");
    }));

    // A window activated later still lies below it.
    OtherWindow other;
    // QTest::qWaitFor rather than QTRY_*: from Qt 6.8 on, the QTRY_ macros
    // narrow their std::chrono timeout to int in the caller's code, which
    // -Wconversion rejects.
    QVERIFY(QTest::qWaitFor([&] { return stackingBottomToTop().contains(other.id()); }));
    const QList<WId> stacking = stackingBottomToTop();
    QVERIFY(stacking.contains(other.id()));
    QVERIFY(stacking.indexOf(program.window()) > stacking.indexOf(other.id()));
}

void DesktopTest::programEnds_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");

    // %1 stands for the window id.
    QTest::newRow("close through the frame") << "wmctrl" << QStringList{"-i", "-c", "%1"};
    QTest::newRow("close button clicked")
        << "xdotool" << QStringList{"mousemove", "--window", "%1", "221", "20", "click", "1"};
}

void DesktopTest::programEnds() {
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    RunningProgram program;
    QVERIFY(program.waitUntilFramed());
    QVERIFY(program.waitUntilActive());
    arguments.replaceInStrings(QStringLiteral("%1"), hexId(program.window()));

    runTool(tool, arguments);

    QVERIFY(program.process().waitForFinished(kToolTimeoutMs));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
}

void DesktopTest::taskBarNameFollowsFileName_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << "umrechnen"
                           << "umrechnen";
    QTest::newRow("cut at the first dot, rest lower case") << "UMRECHNEN.Test.bin"
                                                           << "Umrechnen";
    QTest::newRow("first letter kept as it is") << "taschenRechner"
                                                << "taschenrechner";
}

void DesktopTest::taskBarNameFollowsFileName() {
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString copy = dir.filePath(fileName);
    QVERIFY(QFile::copy(QStringLiteral(UMRECHNEN_EXECUTABLE), copy));

    RunningProgram program(copy);
    QVERIFY(program.window() != 0);

    QCOMPARE(quoted(xProperty(program.window(), "WM_CLASS"), 1), name);
    QCOMPARE(quoted(xProperty(program.window(), "_NET_WM_NAME"), 0), QStringLiteral("Umrechnen"));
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
    QVERIFY(program.window() != 0);
    QCOMPARE(quoted(xProperty(program.window(), "WM_CLASS"), 1),
             captured(entryText, QStringLiteral("^StartupWMClass=(.*)$")));
}

void DesktopTest::firstActivationFocusesDecimal() {
    FormDriver form(FormDriver::Activation::ByWindowManager);

    QVERIFY2(form.edit1()->hasFocus(), qPrintable(focusName()));
    QCOMPARE(form.edit1()->selectedText(), QStringLiteral("23218"));
}

void DesktopTest::deactivationCorrectsNothing() {
    FormDriver form;
    form.run(
        {click("Edit1"), selectAll(), type("$FF"), click("SpinEdit1"), selectAll(), type("20")});

    {
        OtherWindow other;
        QCOMPARE(form.spinEditor()->text(), QStringLiteral("20"));
        QCOMPARE(form.label2()->text(), QStringLiteral("Basis 20"));
        QCOMPARE(form.edit2()->text(), QStringLiteral("CF"));
    }
    activate(form.window());
    QVERIFY2(form.spinEdit1()->hasFocus(), qPrintable(focusName()));
    QCOMPARE(form.spinEditor()->text(), QStringLiteral("20"));

    // Leaving it for another control of the window still corrects it.
    form.run(click("Edit2"));
    QCOMPARE(form.spinEditor()->text(), QStringLiteral("16"));
    QCOMPARE(form.edit1()->text(), QStringLiteral("255"));
}

void DesktopTest::laterActivationKeepsSelection_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("focused");

    QTest::newRow("decimal reached by Shift+Tab") << Steps{click("Edit2"), backtab()} << "Edit1";
    QTest::newRow("decimal clicked") << Steps{click("Edit1")} << "Edit1";
    QTest::newRow("base-N partly selected")
        << Steps{click("Edit2"), key(Qt::Key_Home), key(Qt::Key_Right, {}, Qt::ShiftModifier)}
        << "Edit2";
    QTest::newRow("base reached by Tab") << Steps{click("Edit2"), tab()} << "SpinEdit1";
}

void DesktopTest::laterActivationKeepsSelection() {
    QFETCH(Steps, steps);
    QFETCH(QString, focused);
    FormDriver form;
    form.run(steps);
    auto* field = qobject_cast<QLineEdit*>(form.control(focused));
    if (!field)
        field = form.spinEditor();
    const QString selected = field->selectedText();
    const int cursor = field->cursorPosition();

    { OtherWindow other; }
    activate(form.window());

    QVERIFY2(form.control(focused)->hasFocus(), qPrintable(focusName()));
    QCOMPARE(field->selectedText(), selected);
    QCOMPARE(field->cursorPosition(), cursor);
}

void DesktopTest::laterShowKeepsPlace() {
    FormDriver form;
    const WId window = form.window()->winId();
    QVERIFY(
        QTest::qWaitFor([&] { return outerRect(window).size() == kOuterSize; }, kSettleTimeoutMs));
    QCOMPARE(outerRect(window).topLeft(), centredOnDesktop());

    runTool("wmctrl", {"-i", "-r", hexId(window), "-e", "0,20,30,-1,-1"});
    QVERIFY(QTest::qWaitFor([&] { return outerRect(window).topLeft() != centredOnDesktop(); },
                            kSettleTimeoutMs));
    const QRect moved = outerRect(window);

    form.window()->hide();
    QTest::qWait(100);
    form.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.window()));
    QTest::qWait(200);

    QCOMPARE(outerRect(window).topLeft(), moved.topLeft());
}

void DesktopTest::realKeyboard_data() {
    // Keys from the X server itself (XTEST), so the texts and modifiers are
    // the ones xcb really delivers, control characters included. Each entry
    // of the list is one xdotool command.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("xdotool");
    QTest::addColumn<QString>("text");

    QTest::newRow("base: letter refused") << "SpinEdit1"
                                          << "" << QStringList{"key ctrl+a", "type 1g2"} << "12";
    QTest::newRow("base: pasted letter taken")
        << "SpinEdit1"
        << "g" << QStringList{"key ctrl+a", "key ctrl+v"} << "g";
    QTest::newRow("base: BackSpace, Home, Delete")
        << "SpinEdit1"
        << "" << QStringList{"key ctrl+a", "type 123", "key BackSpace Home Delete"} << "2";
    QTest::newRow("base: Return refused, nothing corrected")
        << "SpinEdit1"
        << "" << QStringList{"key ctrl+a", "type 20", "key Return"} << "20";
    QTest::newRow("base-N: typed letters upper-cased")
        << "Edit2"
        << "" << QStringList{"key ctrl+a", "type ab"} << "AB";
    QTest::newRow("decimal: typed as it is")
        << "Edit1"
        << "" << QStringList{"key ctrl+a", "type x1f"} << "x1f";
}

void DesktopTest::realKeyboard() {
    QFETCH(QString, field);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, xdotool);
    QFETCH(QString, text);
    FormDriver form;
    form.run(click(qPrintable(field)));
    if (!clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(clipboard);

    for (const QString& command : xdotool)
        runTool("xdotool", command.split(QLatin1Char(' ')));

    QLineEdit* area = field == QLatin1String("SpinEdit1")
                          ? form.spinEditor()
                          : qobject_cast<QLineEdit*>(form.control(field));
    QVERIFY2(QTest::qWaitFor([&] { return area->text() == text; }), qPrintable(area->text()));
}

void DesktopTest::centredOnWholeDesktopOfTwoMonitors() {
    // Two monitors side by side on the one X screen; the left one is primary.
    // Centred on the primary monitor alone the window would lie at x 157.
    const QSize desktop = rootSize();
    const int half = desktop.width() / 2;
    const auto monitor = [&](const char* name, int left, const char* output) {
        const QString geometry =
            QStringLiteral("%1/100x%2/100+%3+0").arg(half).arg(desktop.height()).arg(left);
        runTool("xrandr",
                {"--setmonitor", QString::fromLatin1(name), geometry, QString::fromLatin1(output)});
    };
    monitor("left", 0, "screen");
    monitor("right", half, "none");
    QVERIFY2(QTest::qWaitFor([] { return QGuiApplication::screens().size() == 2; }),
             qPrintable(QString::number(QGuiApplication::screens().size())));

    RunningProgram program;
    QVERIFY(program.waitUntilFramed());
    QCOMPARE(outerRect(program.window()).topLeft(), centredOnDesktop());

    runTool("xrandr", {"--delmonitor", "right"});
    runTool("xrandr", {"--delmonitor", "left"});
}

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
