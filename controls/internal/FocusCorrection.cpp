/*
 * Compares the value with its clamped self, so equal bounds never call for a correction.
 */
#include "FocusCorrection.h"

bool CorrectsOnFocusLoss(bool focusStaysInWindow, std::int32_t value, SpinRange range) {
    return focusStaysInWindow && ClampedSpinValue(value, range) != value;
}
