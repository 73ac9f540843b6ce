#pragma once
// The rhythm of a held spin button, counted from its press, so that a timer
// that fires late does not push every later step back.

// How many steps a button held for `msSincePress` has made: none before
// TSpinEdit::kRepeatDelayMs, one then, and one more every kRepeatIntervalMs.
int StepsDue(int msSincePress);

// The time from `msSincePress` to the next step; always above zero.
int MsUntilNextStep(int msSincePress);
