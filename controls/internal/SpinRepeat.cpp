/*
 * Works from the time since the press; only HeldRepeat keeps state, the count of steps reached.
 */
#include "SpinRepeat.h"

int StepsDue(int msSincePress) {
    if (msSincePress < kRepeatDelayMs) {
        return 0;
    }
    // At 650 ms this gives 1 + 250 / 100 = 3, and the next step falls at 700.
    return 1 + (msSincePress - kRepeatDelayMs) / kRepeatIntervalMs;
}

int MsUntilNextStep(int msSincePress) {
    const int nextStepAt = kRepeatDelayMs + StepsDue(msSincePress) * kRepeatIntervalMs;
    return nextStepAt - msSincePress;
}

bool HeldRepeat::StepFallsDue(int msSincePress) {
    const int due = StepsDue(msSincePress);
    if (due <= stepsMade_) {
        return false;
    }
    // Takes the whole count at once, so a late delivery yields one step.
    stepsMade_ = due;
    return true;
}
