#pragma once
// What the tests expect of the program, written here once as numbers and
// names of the tests' own. None is read from the code under test: a changed
// constant there is a failed test here.

#include "ExpectedNumbers.h"

#include <QSize>
#include <QtGlobal>

namespace expected {

// When a held button makes its third step: a wait in which a button that
// should keep still would have stepped three times.
inline constexpr int kThirdRepeatMs = kFirstRepeatMs + 2 * kRepeatMs;

// How exactly a held button keeps that rhythm. A precise timer is never
// early, so the lower bounds only allow for the clocks' rounding; the upper
// ones leave room for a loaded machine's late delivery, which moves single
// steps but barely the mean spacing over ten of them. Load only ever delays,
// so a test may take the best of a few trials.
inline constexpr int kRepeatEarlyMs = 2;
inline constexpr int kFirstRepeatLateMs = 45;
inline constexpr int kMeanRepeatLateMs = 10;
inline constexpr int kRepeatTrials = 3;
// By this time after the press the first repeat is due even on a machine
// loaded by sanitizers, so a pass of the event loop after it has made it.
inline constexpr int kFirstRepeatSurelyDueMs = kFirstRepeatMs + 70;
// Back on a held button after a pause, the next step comes within one
// interval, where a new first delay would take 400 ms; a step sooner than
// this tells the two apart and leaves 250 ms for a late timer.
inline constexpr int kResumedStepBeforeMs = kFirstRepeatMs - 50;

// The most repeat steps a button can have made while held on it for
// `heldMs`: every step as early as a timer may come.
constexpr int MostRepeatsWithin(qint64 heldMs) {
    constexpr qint64 kEarliestFirst = kFirstRepeatMs - kRepeatEarlyMs;
    constexpr qint64 kEarliestSpacing = kRepeatMs - kRepeatEarlyMs;
    return heldMs < kEarliestFirst
               ? 0
               : 1 + static_cast<int>((heldMs - kEarliestFirst) / kEarliestSpacing);
}

// The window's outer size, frame included, on a desktop: its designed width
// and height.
inline constexpr QSize kOuterSize(326, 144);

} // namespace expected
