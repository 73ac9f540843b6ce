/*
 * Asks the X server which window holds the input focus, waits for the reply and compares it with
 * the window's own id.
 */
#include "WindowSystemFocus.h"

#include "XConnection.h"

#include <cstdlib>

bool HasWindowSystemFocus(const QWidget& window) {
    xcb_connection_t* connection = XConnection();
    if (connection == nullptr) {
        return true;
    }
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool focused =
        reply != nullptr && reply->focus == static_cast<xcb_window_t>(window.winId());
    // The reply belongs to the caller; free takes null as well.
    std::free(reply);
    return focused;
}
