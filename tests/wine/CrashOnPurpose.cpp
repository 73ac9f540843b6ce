// GoogleTest cases that end their program the ways a fault can, for the
// tests that show such an end fails a Windows test (tests/wine/CMakeLists.txt
// runs each alone, by GTEST_FILTER, and expects it to fail), and one case that
// passes, which shows that the same command passes a sound program.

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Read at run time, so that the compiler can neither fold the faults away
// nor see them coming.
volatile int zero = 0;
volatile std::intptr_t nowhere = 0;
volatile int depth = 0;

int Recurse(int level) {
    volatile char frame[4096];
    frame[0] = static_cast<char>(level);
    if (level < 0 || level == depth - 1) {
        return frame[0];
    }
    return Recurse(level + 1) + frame[0];
}

} // namespace

TEST(Fault, None) {
    EXPECT_EQ(zero, 0);
}

TEST(Fault, DivisionByZero) {
    EXPECT_EQ(10 / zero, 0);
}

TEST(Fault, AccessViolation) {
    *reinterpret_cast<volatile int*>(nowhere) = 1;
}

TEST(Fault, Abort) {
    std::abort();
}

// depth stays 0, so the recursion ends only where the stack does.
TEST(Fault, StackOverflow) {
    EXPECT_NE(Recurse(0), 0);
}

// Status 0, with the rest of the tests undone.
TEST(Fault, ExitMidway) {
    std::exit(0);
}

TEST(Fault, After) {
    SUCCEED();
}
