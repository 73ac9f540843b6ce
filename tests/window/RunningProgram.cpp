#include "RunningProgram.h"

#include "Expectations.h"
#include "Tables.h"
#include "XServer.h"

#include <QTest>

using namespace xserver;

RunningProgram::RunningProgram(const QString& executable) {
    process_.start(executable, {});
    QTEST_ASSERT(process_.waitForStarted(kToolTimeoutMs));
    window_ = WaitForWindow();
}

// A killed program's windows go with its X connection, and the next client
// gets the same ids. mutter cleans the state off a window it stops managing,
// so when it gets there after the next program has set up a window with the
// reused id, that window loses the keep-above state it asked for before it
// was mapped. So wait until the window manager has let go of the window.
RunningProgram::~RunningProgram() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(kToolTimeoutMs);
    }
    if (window_ != 0) {
        (void)QTest::qWaitFor([this] { return !ManagedWindows().contains(window_); },
                              kSettleTimeoutMs);
    }
}

bool RunningProgram::WaitUntilFramed() {
    return QTest::qWaitFor([this] { return OuterRect(window_).size() == expected::kOuterSize; },
                           kSettleTimeoutMs);
}

// mutter 48 holds a button grab on a new window until it has the focus, and
// a click that comes before it may never reach the window.
bool RunningProgram::WaitUntilActive() {
    return QTest::qWaitFor(
        [this] {
            return ActiveWindow() == window_ &&
                   (!SupportsFocusedState() ||
                    ListProperty(window_, "_NET_WM_STATE").contains("_NET_WM_STATE_FOCUSED"));
        },
        kSettleTimeoutMs);
}

WId RunningProgram::WaitForWindow() {
    WId found = 0;
    (void)QTest::qWaitFor( // found stays 0 when no window comes
        [&] {
            found = WindowOfProcess(process_.processId(),
                                    QString::fromStdString(tables::ControlByKey("form").text));
            return found != 0;
        },
        kToolTimeoutMs);
    return found;
}
