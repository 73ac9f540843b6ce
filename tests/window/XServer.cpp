#include "XServer.h"

#include "internal/XAtom.h"

#include <QProcess>
#include <QRegularExpression>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace xserver {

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

QString XProperty(WId window, const char* name) {
    const QString line = RunTool("xprop", {"-id", HexId(window), QString::fromLatin1(name)});
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.mid(equals + 1).trimmed();
}

QStringList ListProperty(WId window, const char* name) {
    return XProperty(window, name).split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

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

namespace {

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

} // namespace

QList<WId> StackingBottomToTop() {
    return RootWindows("_NET_CLIENT_LIST_STACKING");
}

QList<WId> ManagedWindows() {
    return RootWindows("_NET_CLIENT_LIST");
}

WId ActiveWindow() {
    return RootWindows("_NET_ACTIVE_WINDOW").value(0);
}

bool SupportsFocusedState() {
    return RunTool("xprop", {"-root", "_NET_SUPPORTED"}).contains("_NET_WM_STATE_FOCUSED");
}

WId WindowOfProcess(qint64 processId, const QString& name) {
    return RunTool(QStringLiteral(UMRECHNEN_SESSION_LIB),
                   {"window_of_process", QString::number(processId), name})
        .trimmed()
        .toULongLong();
}

namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// The root window of the connection's screen, 0 when there is none.
xcb_window_t RootOf(xcb_connection_t* connection, int screenNumber) {
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    return screens.rem == 0 ? 0 : screens.data->root;
}

// The server's time: the time of the PropertyNotify that appending nothing
// to a property of a window of our own brings. XCB_CURRENT_TIME when the
// connection breaks first.
xcb_timestamp_t ServerTime(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_window_t clock = xcb_generate_id(connection);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, clock, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, clock, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                        8, 0, nullptr);
    xcb_flush(connection);
    xcb_timestamp_t now = XCB_CURRENT_TIME;
    while (now == XCB_CURRENT_TIME) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            xcb_wait_for_event(connection), &std::free);
        if (!event) {
            break;
        }
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (notify->window == clock) {
                now = notify->time;
            }
        }
    }
    xcb_destroy_window(connection, clock);
    return now;
}

} // namespace

// A _NET_CLOSE_WINDOW message to the root window that carries the X server's
// current time and the source "pager". The window manager then closes the
// window as with its own close button, with WM_DELETE_WINDOW. A request with
// time 0 (as wmctrl sends it) is one no real desktop sends; mutter warns
// about it and refuses to ping the window. The test's own connection to the
// server keeps the events it reads here away from Qt's.
bool RequestCloseAsPager(WId window) {
    int screenNumber = 0;
    const Connection connection(xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0) {
        return false;
    }
    const xcb_window_t root = RootOf(connection.get(), screenNumber);
    if (root == 0) {
        return false;
    }
    const xcb_timestamp_t now = ServerTime(connection.get(), root);
    if (now == XCB_CURRENT_TIME) {
        return false;
    }

    const xcb_atom_t closeWindow = AtomNamed(connection.get(), "_NET_CLOSE_WINDOW");
    if (closeWindow == XCB_ATOM_NONE) {
        return false;
    }
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = closeWindow;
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

} // namespace xserver
