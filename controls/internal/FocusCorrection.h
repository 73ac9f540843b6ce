#pragma once
// When the base field corrects its value as it loses the focus.

#include "internal/SpinValue.h"

#include <cstdint>

// True when the focus has gone to another control of the same window and the
// value lies outside the range; deactivating the window corrects nothing.
bool CorrectsOnFocusLoss(bool focusStaysInWindow, std::int32_t value, SpinRange range);
