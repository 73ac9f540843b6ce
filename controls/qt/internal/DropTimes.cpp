/*
 * Watches native X events on their way into Qt and remembers the time carried by the latest drop
 * message, which Latest() hands out. Without an X connection no filter is installed and the time
 * stays 0.
 */
#include "DropTimes.h"

#include "XAtom.h"
#include "XConnection.h"

#include <QGuiApplication>

DropTimes::DropTimes() {
    xcb_connection_t* connection = XConnection();
    if (connection == nullptr) {
        return;
    }
    drop_ = AtomNamed(connection, "XdndDrop");
    qGuiApp->installNativeEventFilter(this);
    watching_ = true;
}

DropTimes::~DropTimes() {
    // qGuiApp is null once the application object is gone.
    if (watching_ && qGuiApp != nullptr) {
        qGuiApp->removeNativeEventFilter(this);
    }
}

bool DropTimes::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event as sent by another client, so it is masked off before
    // comparing.
    if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->type == drop_ && client->format == 32) {
            latest_ = client->data.data32[2];
        }
    }
    // False lets Qt handle the drop itself.
    return false;
}
