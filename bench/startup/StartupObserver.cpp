// Starts a program on the X server in DISPLAY and reports, on one line:
//   paint_ms  time from just before exec until the program first draws into a
//             mapped top-level window of its own (seen through X DAMAGE),
//   hwm_kb    its peak resident memory (VmHWM) SETTLE_MS after that paint,
//   libs      the number of distinct shared objects mapped into it then.
// Then it stops the program with SIGTERM.
//
//   startup_observer [--settle MS] [--timeout MS] PROGRAM [ARGS...]
//
// One damage object on the root window, made before the program starts, sees
// all drawing on the screen, so no frame can slip past it. Damage alone does
// not tell that the program drew: a window manager's reparenting and the
// program's own resize to its frame move and uncover the window's pixels too.
// So after each damage, once a window whose _NET_WM_PID names the started
// process is mapped, the screen's pixels in that window's area are read back.
// Qt gives its windows no background for the server to paint, so until the
// program draws, the area shows what lies beneath: the bare root or the window
// manager's frame, one plain colour on this otherwise empty screen. The first
// damage after which the area holds more than one colour is the program's
// first frame.

#include "internal/XAtom.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int settleMs = 1000;
    int timeoutMs = 10000;
    char** command = nullptr;
};

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "startup_observer: %s\n", why.c_str());
    std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    int at = 1;
    for (; at + 1 < argc && std::strncmp(argv[at], "--", 2) == 0; at += 2) {
        const std::string name = argv[at];
        const int value = std::atoi(argv[at + 1]);
        if (name == "--settle") {
            options.settleMs = value;
        } else if (name == "--timeout") {
            options.timeoutMs = value;
        } else {
            Fail("unknown option " + name);
        }
    }
    if (at >= argc) {
        Fail("usage: startup_observer [--settle MS] [--timeout MS] PROGRAM [ARGS...]");
    }
    options.command = argv + at;
    return options;
}

class Display {
public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            Fail("cannot connect to the X server in DISPLAY");
        }
        // The started program must not inherit our connection.
        fcntl(xcb_get_file_descriptor(connection_), F_SETFD, FD_CLOEXEC);
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        root_ = screen_->root;
        RequireWordPixels();
        damageEvent_ = InitDamage();
        pidAtom_ = AtomNamed(connection_, "_NET_WM_PID");
        Watch(root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
        xcb_damage_create(connection_, xcb_generate_id(connection_), root_,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // A round trip: the watch and the damage object are in place before
        // the program starts.
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Waits for the first frame that process `pid` paints into a mapped window.
    std::optional<Clock::time_point> AwaitFirstPaint(pid_t pid, Clock::time_point deadline) {
        Watched watched{pid, {}, std::nullopt};
        while (Clock::now() < deadline) {
            // Everything that has arrived is taken in before the pixels are
            // read, so that they are read after the latest damage.
            for (Event event = NextEvent(deadline); event; event = PolledEvent()) {
                Take(*event, watched);
            }
            if (watched.damagedAt && AnyDrawn(watched.windows)) {
                return watched.damagedAt;
            }
            watched.damagedAt.reset();
        }
        return std::nullopt;
    }

private:
    using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

    // The started process's mapped windows, and when the screen was last
    // damaged since their pixels were last read.
    struct Watched {
        pid_t pid;
        std::set<xcb_window_t> windows;
        std::optional<Clock::time_point> damagedAt;
    };

    void Take(const xcb_generic_event_t& event, Watched& watched) {
        const auto type = static_cast<std::uint8_t>(event.response_type & 0x7F);
        if (type == XCB_CREATE_NOTIFY) {
            WatchNewWindow(reinterpret_cast<const xcb_create_notify_event_t&>(event).window,
                           watched);
        } else if (type == XCB_MAP_NOTIFY) {
            const xcb_window_t window =
                reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
            if (OwnedBy(window, watched.pid)) {
                Shown(window, watched);
            }
        } else if (type == damageEvent_ && !watched.windows.empty()) {
            watched.damagedAt = Clock::now();
        }
    }

    // A window manager may reparent the window, so its map is watched on the
    // window itself, not only on the root. A window that was mapped before
    // that watch took effect is found by asking for its state afterwards.
    void WatchNewWindow(xcb_window_t window, Watched& watched) {
        Watch(window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr);
        const bool mapped =
            attributes != nullptr && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
        std::free(attributes);
        if (mapped && OwnedBy(window, watched.pid)) {
            Shown(window, watched);
        }
    }

    // Its pixels are read at the next look, since its first frame may already
    // have been drawn when its map is learnt of.
    static void Shown(xcb_window_t window, Watched& watched) {
        watched.windows.insert(window);
        watched.damagedAt = Clock::now();
    }

    bool AnyDrawn(const std::set<xcb_window_t>& windows) {
        return std::any_of(windows.begin(), windows.end(),
                           [this](xcb_window_t window) { return Drawn(AreaOnScreen(window)); });
    }

    // Whether the screen's pixels in `area` hold more than one colour.
    bool Drawn(const xcb_rectangle_t& area) {
        if (area.width == 0 || area.height == 0) {
            return false;
        }
        xcb_get_image_reply_t* image =
            xcb_get_image_reply(connection_,
                                xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, area.x,
                                              area.y, area.width, area.height, ~0U),
                                nullptr);
        if (image == nullptr) {
            return false;
        }
        const std::uint32_t* pixels =
            reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
        const std::size_t count = static_cast<std::size_t>(xcb_get_image_data_length(image)) / 4;
        const bool drawn =
            std::any_of(pixels, pixels + count,
                        [first = pixels[0]](std::uint32_t pixel) { return pixel != first; });
        std::free(image);
        return drawn;
    }

    std::uint8_t InitDamage() {
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0) {
            Fail("the X server has no DAMAGE extension");
        }
        std::free(xcb_damage_query_version_reply(connection_,
                                                 xcb_damage_query_version(connection_,
                                                                          XCB_DAMAGE_MAJOR_VERSION,
                                                                          XCB_DAMAGE_MINOR_VERSION),
                                                 nullptr));
        return static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
    }

    void Watch(xcb_window_t window, std::uint32_t mask) {
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
    }

    // The part of the window's area that lies on the screen, in root
    // coordinates: all of the screen that its pixels can be read from.
    xcb_rectangle_t AreaOnScreen(xcb_window_t window) {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
        xcb_rectangle_t area{};
        if (geometry != nullptr && origin != nullptr) {
            area = Clip(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        }
        std::free(geometry);
        std::free(origin);
        return area;
    }

    xcb_rectangle_t Clip(int x, int y, int width, int height) const {
        const int left = std::max(x, 0);
        const int top = std::max(y, 0);
        const int right = std::min(x + width, static_cast<int>(screen_->width_in_pixels));
        const int bottom = std::min(y + height, static_cast<int>(screen_->height_in_pixels));
        if (right <= left || bottom <= top) {
            return {};
        }
        return {static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
                static_cast<std::uint16_t>(right - left), static_cast<std::uint16_t>(bottom - top)};
    }

    bool OwnedBy(xcb_window_t window, pid_t pid) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        bool owned = false;
        if (reply != nullptr && xcb_get_property_value_length(reply) == 4) {
            std::uint32_t owner = 0;
            std::memcpy(&owner, xcb_get_property_value(reply), sizeof owner);
            owned = owner == static_cast<std::uint32_t>(pid);
        }
        std::free(reply);
        return owned;
    }

    // The next event, waiting for it until `deadline`; null when none came.
    Event NextEvent(Clock::time_point deadline) {
        if (Event queued = PolledEvent()) {
            return queued;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&descriptor, 1, static_cast<int>(std::max<long>(left.count(), 0)));
        return PolledEvent();
    }

    // An event that has already arrived, or null.
    Event PolledEvent() {
        Event event(xcb_poll_for_event(connection_), &std::free);
        if (xcb_connection_has_error(connection_) != 0) {
            Fail("lost the X server");
        }
        return event;
    }

    // The pixels are compared as 32-bit words, as the screen of the
    // benchmarks' Xvfb (depth 24) stores them.
    void RequireWordPixels() const {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem != 0;
             xcb_format_next(&format)) {
            if (format.data->depth == screen_->root_depth && format.data->bits_per_pixel == 32) {
                return;
            }
        }
        Fail("the screen does not store its pixels as 32-bit words");
    }

    xcb_connection_t* connection_;
    const xcb_screen_t* screen_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    std::uint8_t damageEvent_ = 0;
};

pid_t Start(char** command) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    if (pid < 0) {
        Fail("fork failed");
    }
    return pid;
}

long PeakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::atol(line.c_str() + 6);
        }
    }
    return -1;
}

std::size_t SharedObjectCount(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> objects;
    for (std::string line; std::getline(maps, line);) {
        const std::size_t path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos) {
            objects.insert(line.substr(path));
        }
    }
    return objects.size();
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    Display display;
    const Clock::time_point started = Clock::now();
    const pid_t pid = Start(options.command);
    const auto painted =
        display.AwaitFirstPaint(pid, started + std::chrono::milliseconds(options.timeoutMs));
    if (!painted) {
        Stop(pid);
        Fail(std::string(options.command[0]) + " painted no window in time");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    const long peakKb = PeakResidentKb(pid);
    const std::size_t libraries = SharedObjectCount(pid);
    Stop(pid);
    const double paintMs = std::chrono::duration<double, std::milli>(*painted - started).count();
    std::printf("paint_ms=%.2f hwm_kb=%ld libs=%zu\n", paintMs, peakKb, libraries);
    return 0;
}
