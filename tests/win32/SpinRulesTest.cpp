// The rhythm of a held spin button and the base field's correction as the
// focus leaves it.

#include "TSpinEdit.h"
#include "internal/FocusCorrection.h"
#include "internal/SpinRepeat.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr int kDelay = TSpinEdit::kRepeatDelayMs;
constexpr int kInterval = TSpinEdit::kRepeatIntervalMs;

struct Held {
    int ms;
    int steps;
    int untilNext;
};

TEST(SpinRepeatTest, StepsAfterTheDelayAndThenEveryIntervalFromThePress) {
    const Held cases[] = {
        {0, 0, kDelay},
        {1, 0, kDelay - 1},
        {kDelay - 1, 0, 1},
        {kDelay, 1, kInterval},
        {kDelay + 1, 1, kInterval - 1},
        {kDelay + kInterval - 1, 1, 1},
        {kDelay + kInterval, 2, kInterval},
        // A timer 250 ms late: the steps due since the press, the next one
        // back on the rhythm.
        {kDelay + 250, 3, 50},
        {kDelay + 10 * kInterval, 11, kInterval},
    };
    for (const Held& c : cases) {
        EXPECT_EQ(StepsDue(c.ms), c.steps) << c.ms << " ms";
        EXPECT_EQ(MsUntilNextStep(c.ms), c.untilNext) << c.ms << " ms";
    }
}

// Following the timer as the field does, step by step, never drifts: after
// a minute of holding the steps are those of the rhythm, to the one.
TEST(SpinRepeatTest, FollowingTheTimerKeepsTheRhythm) {
    int ms = 0;
    int steps = 0;
    while (ms < 60'000) {
        ms += MsUntilNextStep(ms) + 3; // every delivery a little late
        ASSERT_EQ(StepsDue(ms), steps + 1) << ms << " ms";
        steps = StepsDue(ms);
    }
    EXPECT_EQ(steps, 1 + (ms - kDelay) / kInterval);
}

struct Leaving {
    bool staysInWindow;
    std::int32_t value;
    bool corrects;
};

TEST(FocusCorrectionTest, CorrectsAnOutOfRangeValueWhenTheFocusStaysInTheWindow) {
    const SpinRange range{2, 16};
    const Leaving cases[] = {
        {true, 20, true},   {true, 0, true},   {true, 1, true},   {true, 17, true},
        {true, -5, true},   {true, 2, false},  {true, 16, false}, {true, 8, false},
        {false, 20, false}, {false, 0, false}, // the window was deactivated
        {false, 8, false},
    };
    for (const Leaving& c : cases) {
        EXPECT_EQ(CorrectsOnFocusLoss(c.staysInWindow, c.value, range), c.corrects)
            << c.value << (c.staysInWindow ? " within the window" : " deactivated");
    }
}

TEST(FocusCorrectionTest, ARangeOfOneValueCorrectsNothing) {
    EXPECT_FALSE(CorrectsOnFocusLoss(true, std::numeric_limits<std::int32_t>::max(), {5, 5}));
}

} // namespace
