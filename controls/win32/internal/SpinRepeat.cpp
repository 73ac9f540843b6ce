/*
 * Works out repeat steps from the time held alone, keeping no state between calls.
 */
#include "SpinRepeat.h"

#include "TSpinEdit.h"

int StepsDue(int msSincePress) {
    if (msSincePress < TSpinEdit::kRepeatDelayMs) {
        return 0;
    }
    return 1 + (msSincePress - TSpinEdit::kRepeatDelayMs) / TSpinEdit::kRepeatIntervalMs;
}

int MsUntilNextStep(int msSincePress) {
    // Before the first step the product is zero, leaving the delay itself.
    const int nextStepAt =
        TSpinEdit::kRepeatDelayMs + StepsDue(msSincePress) * TSpinEdit::kRepeatIntervalMs;
    return nextStepAt - msSincePress;
}
