#pragma once
// What the tests expect of the program, written here once as numbers of the
// tests' own. None is read from the code under test: a changed constant
// there is a failed test here.

#include <QSize>

namespace expected {

// The base field's range.
inline constexpr int kLowestBase = 2;
inline constexpr int kHighestBase = 16;

// A held spin button steps 400 ms after the press, then every 100 ms.
inline constexpr int kFirstRepeatMs = 400;
inline constexpr int kRepeatMs = 100;

// How exactly a held button keeps that rhythm. A precise timer is never
// early, so the lower bounds are tight; the upper ones leave room for a
// loaded machine's late delivery, which moves single steps but barely the
// mean spacing over ten of them. Load only ever delays, so a test may take
// the best of a few trials.
inline constexpr int kRepeatEarlyMs = 2;
inline constexpr int kFirstRepeatLateMs = 45;
inline constexpr int kMeanRepeatLateMs = 10;
inline constexpr int kRepeatTrials = 3;

// The window's outer size, frame included, on a desktop.
inline constexpr QSize kOuterSize(326, 144);

} // namespace expected
