// The base field's rules: its value read from its text, the nearest value in
// range that a write stores, the rhythm of a held button and the correction
// as the focus leaves the field.

#include "ExpectedNumbers.h"
#include "RuleTable.h"
#include "internal/FocusCorrection.h"
#include "internal/SpinRepeat.h"
#include "internal/SpinValue.h"

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

namespace {

using expected::kFirstRepeatMs;
using expected::kHighestBase;
using expected::kLowestBase;
using expected::kRepeatMs;

constexpr SpinRange kBases{kLowestBase, kHighestBase};
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

using ReadValue = Row<std::string, std::int32_t>;

TEST(SpinValueTest, ReadsTheDecimalRuleAndTheMinimumWhereTheTextBreaksIt) {
    const ReadValue cases[] = {
        {"in range", "16", 16},
        {"leading zero", "016", 16},
        {"plus sign", "+16", 16},
        {"above the range is read as it is", "20", 20},
        {"zero is read as it is", "0", 0},
        {"negative", "-3", -3},
        {"hexadecimal prefix", "$10", 16},
        {"leading blank", " 5", 5},
        {"empty reads as the minimum", "", kLowestBase},
        {"letter reads as the minimum", "g", kLowestBase},
        {"trailing blank reads as the minimum", "5 ", kLowestBase},
        {"sign alone reads as the minimum", "-", kLowestBase},
        {"out of 32 bits reads as the minimum", "2147483648", kLowestBase},
    };
    ExpectRows(cases, [](const std::string& text) { return SpinValueOf(text, kBases); });
}

// The value written and the range; the value stored.
using Written = Row<std::pair<std::int64_t, SpinRange>, std::int32_t>;

TEST(SpinValueTest, AWriteStoresTheNearestValueInRange) {
    constexpr std::int64_t kAboveInt = std::int64_t{kIntMax} + 1;
    constexpr std::int64_t kBelowInt = std::int64_t{kIntMin} - 1;
    const Written cases[] = {
        {"inside", {10, kBases}, 10},
        {"the upper limit", {16, kBases}, 16},
        {"above", {17, kBases}, 16},
        {"below", {1, kBases}, 2},
        {"far below", {kIntMin, kBases}, 2},
        {"equal limits correct nothing", {99, {0, 0}}, 99},
        {"equal limits, beyond 32 bits saturates", {kAboveInt, {5, 5}}, kIntMax},
        {"equal limits, below 32 bits saturates", {kBelowInt, {5, 5}}, kIntMin},
        {"reversed limits, below min", {1, {16, 2}}, 16},
        {"reversed limits, between", {10, {16, 2}}, 16},
        {"reversed limits, above both", {20, {16, 2}}, 2},
    };
    ExpectRows(cases,
               [](const auto& write) { return ClampedSpinValue(write.first, write.second); });
}

// The value written and the range; the text stored.
using WrittenText = Row<std::pair<std::int64_t, SpinRange>, std::string>;

TEST(SpinValueTest, AWriteStoresTheValueInDecimalWriting) {
    const WrittenText cases[] = {
        {"inside", {10, kBases}, "10"},
        {"above", {17, kBases}, "16"},
        {"below", {0, kBases}, "2"},
        {"negative, equal limits", {-5, {0, 0}}, "-5"},
        {"beyond 32 bits, equal limits", {std::int64_t{kIntMax} + 1, {5, 5}}, "2147483647"},
    };
    ExpectRows(cases, [](const auto& write) { return SpinTextOf(write.first, write.second); });
}

// The value, the steps and the increment; the value they write.
using Stepped = Row<std::tuple<std::int32_t, int, std::int32_t>, std::int64_t>;

TEST(SpinValueTest, AStepAddsItsIncrementWithoutOverflow) {
    const Stepped cases[] = {
        {"up from the top", {16, 1, 1}, 17},
        {"down from the bottom", {2, -1, 1}, 1},
        {"three steps of two", {4, 3, 2}, 10},
        {"beyond 32 bits upwards", {kIntMax, 1, kIntMax}, 4294967294},
        {"beyond 32 bits downwards", {kIntMin, -1, kIntMax}, -4294967295},
    };
    ExpectRows(cases, [](const auto& step) {
        const auto [value, steps, increment] = step;
        return SteppedValue(value, steps, increment);
    });
}

// The time held; the steps due by then and the time to the next one.
using Held = Row<int, std::pair<int, int>>;

TEST(SpinRepeatTest, StepsAfterTheDelayAndThenEveryIntervalFromThePress) {
    const Held cases[] = {
        {"the press", 0, {0, kFirstRepeatMs}},
        {"just after the press", 1, {0, kFirstRepeatMs - 1}},
        {"just before the first step", kFirstRepeatMs - 1, {0, 1}},
        {"the first step", kFirstRepeatMs, {1, kRepeatMs}},
        {"just after it", kFirstRepeatMs + 1, {1, kRepeatMs - 1}},
        {"just before the second", kFirstRepeatMs + kRepeatMs - 1, {1, 1}},
        {"the second step", kFirstRepeatMs + kRepeatMs, {2, kRepeatMs}},
        // The steps due since the press, the next one back on the rhythm.
        {"a timer 250 ms late", kFirstRepeatMs + 250, {3, 50}},
        {"the eleventh step", kFirstRepeatMs + 10 * kRepeatMs, {11, kRepeatMs}},
    };
    ExpectRows(cases, [](int ms) { return std::pair(StepsDue(ms), MsUntilNextStep(ms)); });
}

// Following the timer as the fields do, step by step, never drifts: after a
// minute of holding the steps are those of the rhythm, to the one.
TEST(SpinRepeatTest, FollowingTheTimerKeepsTheRhythm) {
    int ms = 0;
    int steps = 0;
    while (ms < 60'000) {
        ms += MsUntilNextStep(ms) + 3; // every delivery a little late
        ASSERT_EQ(StepsDue(ms), steps + 1) << ms << " ms";
        steps = StepsDue(ms);
    }
    EXPECT_EQ(steps, 1 + (ms - kFirstRepeatMs) / kRepeatMs);
}

struct Delivery {
    int ms;
    bool steps;
};

// The deliveries of one hold: one step for each delivery at or after a step's
// time, none for an early one, and one, not three, for a delivery that comes
// when three steps have fallen due.
TEST(SpinRepeatTest, ADeliveryMakesOneStepWhenOneHasFallenDue) {
    const Delivery deliveries[] = {
        {kFirstRepeatMs - 1, false},
        {kFirstRepeatMs, true},
        {kFirstRepeatMs + 1, false},
        {kFirstRepeatMs + kRepeatMs - 1, false},
        {kFirstRepeatMs + kRepeatMs + 2, true},
        {kFirstRepeatMs + 4 * kRepeatMs + 50, true},
        {kFirstRepeatMs + 5 * kRepeatMs - 1, false},
        {kFirstRepeatMs + 5 * kRepeatMs, true},
    };
    HeldRepeat hold;
    for (const Delivery& d : deliveries) {
        EXPECT_EQ(hold.StepFallsDue(d.ms), d.steps) << d.ms << " ms";
    }
    HeldRepeat nextHold;
    EXPECT_FALSE(nextHold.StepFallsDue(kFirstRepeatMs - 1)) << "a new press starts anew";
    EXPECT_TRUE(nextHold.StepFallsDue(kFirstRepeatMs));
}

// Whether the focus stays in the window, and the value; whether it corrects.
using Leaving = Row<std::pair<bool, std::int32_t>, bool>;

TEST(FocusCorrectionTest, CorrectsAnOutOfRangeValueWhenTheFocusStaysInTheWindow) {
    const Leaving cases[] = {
        {"above the range", {true, 20}, true},
        {"zero", {true, 0}, true},
        {"just below", {true, 1}, true},
        {"just above", {true, 17}, true},
        {"negative", {true, -5}, true},
        {"the lower limit", {true, 2}, false},
        {"the upper limit", {true, 16}, false},
        {"inside", {true, 8}, false},
        {"above, the window deactivated", {false, 20}, false},
        {"zero, the window deactivated", {false, 0}, false},
        {"inside, the window deactivated", {false, 8}, false},
    };
    ExpectRows(cases, [](const auto& leaving) {
        return CorrectsOnFocusLoss(leaving.first, leaving.second, kBases);
    });
}

TEST(FocusCorrectionTest, ARangeOfOneValueCorrectsNothing) {
    EXPECT_FALSE(CorrectsOnFocusLoss(true, kIntMax, {5, 5}));
}

} // namespace
