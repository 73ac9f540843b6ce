/*
 * Reads, steps and writes a spin field's value. Stepping stays in 64 bits, so that the clamp sees
 * the true sum before it is narrowed.
 */
#include "SpinValue.h"

#include "Conversion.h"

#include <algorithm>
#include <limits>

std::int32_t SpinValueOf(std::string_view text, SpinRange range) {
    try {
        // A number that reads well is returned unclamped, even outside the range.
        return conversion::DecimalToInt(text);
    } catch (const conversion::ConversionError&) {
        return range.min;
    }
}

std::string SpinTextOf(std::int64_t value, SpinRange range) {
    return conversion::IntToDecimal(ClampedSpinValue(value, range));
}

std::int64_t SteppedValue(std::int32_t value, int steps, std::int32_t increment) {
    // Both operands are widened first: 2147483647 plus one step of 1 gives 2147483648 instead of
    // overflowing.
    return std::int64_t{value} + std::int64_t{steps} * increment;
}

std::int32_t ClampedSpinValue(std::int64_t value, SpinRange range) {
    // Tested one bound after the other, so that a range with min above max
    // still gives a defined value.
    if (range.min != range.max) {
        // With min 10 and max 5, 7 gives 10 and 12 gives 5.
        if (value < range.min) {
            value = range.min;
        } else if (value > range.max) {
            value = range.max;
        }
    }
    // Equal bounds skip the range, so a value beyond 32 bits can still get here; it stops at the
    // nearest limit instead of wrapping.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
