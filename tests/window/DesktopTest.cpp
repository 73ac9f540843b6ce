// The window under a real X server with a window manager: what the window
// manager sees of the running program (frame size, place, stacking, name,
// closing), and what activation and deactivation do to the focus. The X
// server's view is read with xprop and xwininfo, so these checks do not go
// through Qt's own idea of the window.

#include "Expectations.h"
#include "FormDriver.h"
#include "Table.h"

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
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

constexpr int kToolTimeoutMs = 10'000;
constexpr int kSettleTimeoutMs = 5'000;
using expected::kOuterSize;

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(kToolTimeoutMs)) {
        qFatal("%s did not finish", qPrintable(program));
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

QString HexId(WId window) {
    return QStringLiteral("0x%1").arg(window, 0, 16);
}

// The value part of one xprop line: "NAME(TYPE) = a, b" gives "a, b".
QString XProperty(WId window, const char* name) {
    const QString line = RunTool("xprop", {"-id", HexId(window), QString::fromLatin1(name)});
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.mid(equals + 1).trimmed();
}

QStringList ListProperty(WId window, const char* name) {
    return XProperty(window, name).split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

// The client window's place on the root window and its size, from xwininfo.
QRect ClientRect(WId window) {
    const QString info = RunTool("xwininfo", {"-id", HexId(window)});
    const auto field = [&info](const char* label) {
        const QRegularExpression pattern(QString::fromLatin1(label) +
                                         QStringLiteral(":\\s+(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
            field("Height")};
}

// The window with the frame the window manager put round it.
QRect OuterRect(WId window) {
    const QStringList extents = ListProperty(window, "_NET_FRAME_EXTENTS");
    if (extents.size() != 4) {
        return {};
    }
    return ClientRect(window).adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(),
                                       extents[3].toInt());
}

QSize RootSize() {
    const QString info = RunTool("xwininfo", {"-root"});
    const QRegularExpression pattern(QStringLiteral("-geometry (\\d+)x(\\d+)"));
    const auto match = pattern.match(info);
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

// Where a window of the outer size lies when centred on the whole desktop.
QPoint CentredOnDesktop() {
    const QSize desktop = RootSize();
    return {std::max(0, (desktop.width() - kOuterSize.width()) / 2),
            std::max(0, (desktop.height() - kOuterSize.height()) / 2)};
}

// The window ids in a property of the root window, in their order.
QList<WId> RootWindows(const char* name) {
    const QString line = RunTool("xprop", {"-root", QString::fromLatin1(name)});
    QList<WId> windows;
    const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const auto& match : id.globalMatch(line)) {
        windows.append(match.captured().toULongLong(nullptr, 16));
    }
    return windows;
}

QList<WId> StackingBottomToTop() {
    return RootWindows("_NET_CLIENT_LIST_STACKING");
}

QList<WId> ManagedWindows() {
    return RootWindows("_NET_CLIENT_LIST");
}

// Whether the window manager marks the focused window in its _NET_WM_STATE.
bool SupportsFocusedState() {
    return RunTool("xprop", {"-root", "_NET_SUPPORTED"}).contains("_NET_WM_STATE_FOCUSED");
}

WId ActiveWindow() {
    return RootWindows("_NET_ACTIVE_WINDOW").value(0);
}

// The text of a quoted string in an xprop value; index 1 of WM_CLASS is the class.
QString Quoted(const QString& value, int index) {
    const QRegularExpression pattern(QStringLiteral("\"([^\"]*)\""));
    auto matches = pattern.globalMatch(value);
    for (int i = 0; matches.hasNext(); ++i) {
        const auto match = matches.next();
        if (i == index) {
            return match.captured(1);
        }
    }
    return {};
}

// Asks the window manager to close a window the way a pager or a task bar
// does: a _NET_CLOSE_WINDOW message to the root window that carries the X
// server's current time and the source "pager". The window manager then
// closes it as with its own close button, with WM_DELETE_WINDOW. A request
// with time 0 (as wmctrl sends it) is one no real desktop sends; mutter warns
// about it and refuses to ping the window. The test's own connection to the
// server keeps the events it reads here away from Qt's.
bool RequestCloseAsPager(WId window) {
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0) {
        return false;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return false;
    }
    const xcb_window_t root = screens.data->root;

    // The server's time: the time of the PropertyNotify that appending
    // nothing to a property of a window of our own brings.
    const xcb_window_t clock = xcb_generate_id(connection.get());
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection.get(), XCB_COPY_FROM_PARENT, clock, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    xcb_change_property(connection.get(), XCB_PROP_MODE_APPEND, clock, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection.get());
    xcb_timestamp_t now = XCB_CURRENT_TIME;
    while (now == XCB_CURRENT_TIME) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            xcb_wait_for_event(connection.get()), &std::free);
        if (!event) {
            return false;
        }
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (notify->window == clock) {
                now = notify->time;
            }
        }
    }
    xcb_destroy_window(connection.get(), clock);

    static constexpr char kName[] = "_NET_CLOSE_WINDOW";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection.get(),
                              xcb_intern_atom(connection.get(), 0, sizeof kName - 1, kName),
                              nullptr),
        &std::free);
    if (!atom) {
        return false;
    }
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = atom->atom;
    message.data.data32[0] = now;
    message.data.data32[1] = 2; // source indication: a pager
    const xcb_void_cookie_t sent = xcb_send_event_checked(connection.get(), 0, root,
                                                          XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                                                              XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                                                          reinterpret_cast<const char*>(&message));
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection.get(), sent), &std::free);
    return !error;
}

// The real program, started from the given file, with its visible window.
class RunningProgram {
public:
    explicit RunningProgram(const QString& executable = QStringLiteral(UMRECHNEN_EXECUTABLE)) {
        process_.start(executable, {});
        QTEST_ASSERT(process_.waitForStarted(kToolTimeoutMs));
        window_ = FindWindow();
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
        if (window_ != 0) {
            (void)QTest::qWaitFor([this] { return !ManagedWindows().contains(window_); },
                                  kSettleTimeoutMs);
        }
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    WId Window() const { return window_; }
    QProcess& Process() { return process_; }

    // Waits until the window manager has framed the window and the program
    // has brought it to its outer size.
    bool WaitUntilFramed() {
        return QTest::qWaitFor([this] { return OuterRect(window_).size() == kOuterSize; },
                               kSettleTimeoutMs);
    }

    // Waits until the window manager has given the window the focus. mutter 48
    // holds a button grab on a new window until then, and a click that comes
    // before it may never reach the window.
    bool WaitUntilActive() {
        return QTest::qWaitFor(
            [this] {
                return ActiveWindow() == window_ &&
                       (!SupportsFocusedState() ||
                        ListProperty(window_, "_NET_WM_STATE").contains("_NET_WM_STATE_FOCUSED"));
            },
            kSettleTimeoutMs);
    }

private:
    WId FindWindow() {
        const QString pid = QString::number(process_.processId());
        WId found = 0;
        (void)QTest::qWaitFor( // found stays 0 when no window comes
            [&] {
                const QString ids = RunTool("xdotool", {"search", "--onlyvisible", "--pid", pid});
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
    QCOMPARE(Quoted(XProperty(program.Window(), "_NET_WM_NAME"), 0), QStringLiteral("Umrechnen"));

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
    QCOMPARE(Quoted(XProperty(program.Window(), "_NET_WM_NAME"), 0), QStringLiteral("Umrechnen"));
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
    QCOMPARE(form.Edit1()->selectedText(), QStringLiteral("23218"));
}

void DesktopTest::deactivationCorrectsNothing() {
    FormDriver form;
    form.Run(
        {Click("Edit1"), SelectAll(), Type("$FF"), Click("SpinEdit1"), SelectAll(), Type("20")});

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
    form.Run(Click("Edit2"));
    QCOMPARE(form.SpinEditor()->text(), QStringLiteral("16"));
    QCOMPARE(form.Edit1()->text(), QStringLiteral("255"));
}

void DesktopTest::laterActivationKeepsSelection_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("focused");

    Row("decimal reached by Shift+Tab", Steps{Click("Edit2"), Backtab()}, "Edit1");
    Row("decimal clicked", Steps{Click("Edit1")}, "Edit1");
    Row("base-N partly selected",
        Steps{Click("Edit2"), Key(Qt::Key_Home), Key(Qt::Key_Right, {}, Qt::ShiftModifier)},
        "Edit2");
    Row("base reached by Tab", Steps{Click("Edit2"), Tab()}, "SpinEdit1");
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

    Row("base: letter refused", "SpinEdit1", "", QStringList{"key ctrl+a", "type 1g2"}, "12");
    Row("base: pasted letter taken", "SpinEdit1", "g", QStringList{"key ctrl+a", "key ctrl+v"},
        "g");
    Row("base: BackSpace, Home, Delete", "SpinEdit1", "",
        QStringList{"key ctrl+a", "type 123", "key BackSpace Home Delete"}, "2");
    Row("base: Return refused, nothing corrected", "SpinEdit1", "",
        QStringList{"key ctrl+a", "type 20", "key Return"}, "20");
    Row("base-N: typed letters upper-cased", "Edit2", "", QStringList{"key ctrl+a", "type ab"},
        "AB");
    Row("decimal: typed as it is", "Edit1", "", QStringList{"key ctrl+a", "type x1f"}, "x1f");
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

    QLineEdit* area = field == QLatin1String("SpinEdit1")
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
