#pragma once
// The rhythm of a held spin button, counted from its press, so that a timer
// that fires late pushes no later step back.

// From the press to the first repeated step, and between the later ones.
inline constexpr int kRepeatDelayMs = 400;
inline constexpr int kRepeatIntervalMs = 100;

// How many steps a button held for `msSincePress` has made: none before
// kRepeatDelayMs, one then, and one more every kRepeatIntervalMs.
int StepsDue(int msSincePress);

// The time from `msSincePress` to the next step; always above zero.
int MsUntilNextStep(int msSincePress);

// The repeat of one hold, fed by a timer that each delivery sets anew to
// MsUntilNextStep.
class HeldRepeat {
public:
    // At a delivery `msSincePress` after the press: true when a step has
    // fallen due since the last delivery that made one. Steps that a late
    // timer missed are not made up.
    bool StepFallsDue(int msSincePress);

private:
    int stepsMade_ = 0;
};
