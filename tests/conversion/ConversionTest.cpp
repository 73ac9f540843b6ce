#include "Conversion.h"

#include <gtest/gtest.h>

TEST(IntToBase, WritesCommonValues) {
    EXPECT_EQ(IntToBase(23218, 16), "5AB2");
    EXPECT_EQ(IntToBase(-255, 16), "uu");
    EXPECT_EQ(BaseToInt("uu", 16), -255);
    EXPECT_EQ(DecimalToInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(IntToDecimal(-2147483647 - 1), "-2147483648");
}
