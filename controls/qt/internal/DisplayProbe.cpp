/*
 * Tests whether a display accepts a connection by opening one and closing it at once; nothing is
 * sent over the Wayland socket.
 */
#include "DisplayProbe.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

bool X11DisplayOpens(const char* display) {
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool opens = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even when it fails, never null, and that object has to be
    // released either way.
    xcb_disconnect(connection);
    return opens;
}

bool WaylandDisplayOpens(const char* display) {
    std::string path = display;
    // front() needs a non-empty value; ChoosePlatform passes no other.
    if (path.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (runtime == nullptr) {
            return false;
        }
        path = std::string(runtime) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Equal length is refused too: the copy below includes the terminating zero.
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    const bool opens =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return opens;
}
