#include "ActivateNow.h"

#include "XAtom.h"
#include "XConnection.h"

#include <QApplication>
#include <cstdlib>

namespace {

xcb_window_t RootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

bool WindowManagerActivates(xcb_connection_t* connection, xcb_atom_t activeWindow) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, RootOf(connection), AtomNamed(connection, "_NET_SUPPORTED"),
                         XCB_ATOM_ATOM, 0, 4096),
        nullptr);
    bool supported = false;
    if (reply != nullptr && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count && !supported; ++i) {
            supported = atoms[i] == activeWindow;
        }
    }
    std::free(reply);
    return supported;
}

// What the toolkit's own request sends, but with the user's time: the time
// it would send is that of the last event the window itself saw, older than
// the other program's latest, and a window manager refuses focus to so old a
// request.
bool AskX(QWidget& window, std::uint32_t userTime) {
    xcb_connection_t* connection = XConnection();
    if (connection == nullptr || window.windowHandle() == nullptr) {
        return false;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t activeWindow = AtomNamed(connection, "_NET_ACTIVE_WINDOW");
    if (activeWindow != XCB_ATOM_NONE && WindowManagerActivates(connection, activeWindow)) {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = id;
        request.type = activeWindow;
        request.data.data32[0] = 1; // from an application
        request.data.data32[1] = userTime;
        request.data.data32[2] = XCB_NONE;
        xcb_send_event(connection, 0, RootOf(connection),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
    } else {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, userTime);
    }
    xcb_flush(connection);
    return true;
}

} // namespace

void ActivateNow(QWidget& window, std::uint32_t userTime) {
    if (userTime == 0 || !AskX(window, userTime)) {
        window.activateWindow();
    }
    // Qt 6.5 deprecates the call for applications in favour of
    // activateWindow(), which only asks; the toolkit's own state is what the
    // focus test reads, and the window manager's answer confirms it later.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(&window);
    QT_WARNING_POP
}
