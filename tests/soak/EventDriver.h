#pragma once
// Sends one soak event to the window the way the windowing system would: keys
// and mouse buttons through the window handle, pastes through the clipboard,
// deactivation by activating another top-level window.

#include "EventMix.h"
#include "WindowProbe.h"

#include <QWidget>
#include <optional>

namespace soak {

// What the driver saw while an event was under way.
struct Observation {
    std::optional<WindowState> pressed;  // a spin press: right after the press
    std::optional<WindowState> inactive; // a deactivation: while the other window was active
    // A spin press: at most this long the pointer was on the button ...
    qint64 onButtonAtMostMs = 0;
    // ... and at least this long before the event loop ran once more with the
    // button still held, so every repeat due by then has been handled.
    qint64 heldBeforeLastPassMs = 0;
    QString trouble; // a step the driver could not take, such as an activation
};

class EventDriver {
public:
    explicit EventDriver(const WindowProbe& probe) : probe_(probe) {}

    Observation Perform(const SoakEvent& event);

private:
    void SendKey(const SoakEvent& event);
    void PressSpinButton(const SoakEvent& event, Observation& observation);
    void SwitchAway(const SoakEvent& event, Observation& observation);
    void Drop(const SoakEvent& event);

    const WindowProbe& probe_;
    QWidget otherWindow_; // "another program" that takes the activation
};

} // namespace soak
