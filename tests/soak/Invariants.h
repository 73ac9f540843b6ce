#pragma once
// The rules that every event must keep, each checked only where its
// precondition holds. Each function returns the rules the window broke, one
// line each, empty when it kept them all.

#include "EventDriver.h"
#include "EventMix.h"
#include "WindowProbe.h"

#include <QStringList>

namespace soak {

// Rules of every state of the open window.
QStringList BrokenStateRules(const WindowState& state);

// Rules of one event, from the state before it to the state after it.
QStringList BrokenEventRules(const WindowState& before, const SoakEvent& event,
                             const Observation& observation, const WindowState& after);

} // namespace soak
