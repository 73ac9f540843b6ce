#pragma once
// The value rule of the base field, apart from any widget.

#include <cstdint>
#include <string>
#include <string_view>

struct SpinRange {
    std::int32_t min = 0;
    std::int32_t max = 0;
};

// The value of a spin field's text: the text read by the decimal reading rule,
// or range.min when the text breaks that rule. Never fails.
std::int32_t SpinValueOf(std::string_view text, SpinRange range);

// The value a write of `value` stores: the nearest one within the range; no
// correction when min equals max.
std::int32_t ClampedSpinValue(std::int64_t value, SpinRange range);

// The text a write of `value` stores: that value in decimal writing.
std::string SpinTextOf(std::int64_t value, SpinRange range);

// The value that `steps` steps of `increment` from `value` write, before the
// write's clamp; never overflows.
std::int64_t SteppedValue(std::int32_t value, int steps, std::int32_t increment);
