#pragma once
// The numbers the tests expect of the controls' rules, on the standard
// library alone, so that the rule tables run wherever the rules are built
// (under Wine too). Part of the tests' vocabulary (Expectations.h); none is
// read from the code under test.

namespace expected {

// The base field's range.
inline constexpr int kLowestBase = 2;
inline constexpr int kHighestBase = 16;

// A held spin button steps 400 ms after the press, then every 100 ms.
inline constexpr int kFirstRepeatMs = 400;
inline constexpr int kRepeatMs = 100;

} // namespace expected
