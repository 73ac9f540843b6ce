/*
 * Borrows the connection from Qt's application object; Qt keeps owning it, so callers must not
 * close it.
 */
#include "XConnection.h"

#include <QGuiApplication>

xcb_connection_t* XConnection() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}
