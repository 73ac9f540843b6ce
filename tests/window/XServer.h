#pragma once
// The X server's own view of windows, read with xprop and xwininfo apart from
// Qt's idea of them, and the requests a desktop's other programs send to the
// window manager. For the tests that check what the window manager does with
// the running program.

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <qwindowdefs.h>

namespace xserver {

// How long one tool may take, and how long the window manager may take to
// act on a window.
constexpr int kToolTimeoutMs = 10'000;
constexpr int kSettleTimeoutMs = 5'000;

// Runs a tool to its end and returns what it printed.
QString RunTool(const QString& program, const QStringList& arguments);

// A window id as the X tools write it: 0x1a00007.
QString HexId(WId window);

// The value part of one xprop line: "NAME(TYPE) = a, b" gives "a, b".
QString XProperty(WId window, const char* name);
QStringList ListProperty(WId window, const char* name);
// The text of a quoted string in an xprop value; index 1 of WM_CLASS is the class.
QString Quoted(const QString& value, int index);

// The client window's place on the root window and its size.
QRect ClientRect(WId window);
// The window with the frame the window manager put round it; empty while
// it has none.
QRect OuterRect(WId window);
QSize RootSize();

QList<WId> StackingBottomToTop();
QList<WId> ManagedWindows();
WId ActiveWindow();
// Whether the window manager marks the focused window in its _NET_WM_STATE.
bool SupportsFocusedState();

// The visible window of the process with that name, 0 while there is none,
// by the rule the scripts use (scripts/lib/session.sh).
WId WindowOfProcess(qint64 processId, const QString& name);

// Asks the window manager to close a window the way a pager or a task bar
// does; false when the request could not be sent.
bool RequestCloseAsPager(WId window);

} // namespace xserver
