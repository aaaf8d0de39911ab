#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "bits.h"
#include "nearest_extended.h"
#include "power_of_ten.h"

namespace {

TEST(ScaleByPowerOfTen, IsExactUpToTenToThe27) {
    Extended exact = 1;  // 10^k, exact in extended while 5^k < 2^64
    for (int k = 0; k <= 27; ++k) {
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1.0L, k)), BitsOf(exact)) << k;
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(exact, -k)), BitsOf(1.0L)) << k;
        exact *= 10;
    }
}

// Scaling 1 by 10^(32 j) or 10^(512 i) gives the middle or coarse entry alone:
// each must be the extended value nearest its power, rounded once.
TEST(ScaleByPowerOfTen, TableEntriesAreTheNearestExtendedValues) {
    for (int k = 28; k < 32; ++k) {
        const std::string power = "1e" + std::to_string(k);
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1.0L, k)), BitsOf(NearestExtended(power.c_str()))) << power;
    }
    for (int k = 32; k <= 480; k += 32) {
        const std::string power = "1e" + std::to_string(k);
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1.0L, k)), BitsOf(NearestExtended(power.c_str()))) << power;
    }
    for (int k = 512; k <= 4608; k += 512) {
        const std::string power = "1e" + std::to_string(k);
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1.0L, k)), BitsOf(NearestExtended(power.c_str()))) << power;
    }
}

// Every binary exponent an extended value can have, against log10 in the C library.
TEST(DecimalExponentOfPowerOfTwo, IsTheFloorOfTheExponentTimesLog10Of2) {
    const long double log10_of_2 = std::log10(2.0L);
    for (int b = -16500; b <= 16500; ++b) {
        const auto expected = static_cast<int>(std::floor(static_cast<long double>(b) * log10_of_2));
        ASSERT_EQ(DecimalExponentOfPowerOfTwo(b), expected) << b;
    }
}

TEST(ScaleByPowerOfTen, ReturnsZeroExponentUnchanged) {
    for (Extended v : {0.0L, -0.0L, 3.5L, -1e4000L, 1e-4940L})
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(v, 0)), BitsOf(v));
}

// The factors come in the order fine, middle, coarse, each product or quotient
// rounded. Expected values worked out in exact rational arithmetic: each table
// entry and each step rounded to 64 bits, ties to even.
TEST(ScaleByPowerOfTen, AppliesFineThenMiddleThenCoarse) {
    struct Case {
        Extended v;
        int n;
        Extended up, down;  // v * 10^n and v * 10^-n
        const char* note;
    };
    const Case cases[] = {
        {3.0L, 545, 0x1.066d66185df5480ep+1812L, 0x1.18f2433abaff7eep-1809L,
         "up: the coarse factor first gives another value; down: not the exact quotient rounded"},
        {7.0L, 4931, 0x1.2d3e93b9e7e4f31ep+16383L, 0x1.4d1ff41e4a894176p-16378L,
         "down: the coarse factor first gives another value"},
        {1.1L, 4931, 0x1.7ab5117bfef3efcep+16380L, 0x1.a2c915a26c54c752p-16381L,
         "up: not the exact product rounded; down: coarse first differs"},
        {9.0L, 511, 0x1.98c7bad3f7b3d33p+1700L, 0x1.95cfedef0854befp-1695L,
         "the last fine and middle entries; up: not the exact product rounded; down: middle first differs"},
        {5.0L, 1024, 0x1.f7a825d043a49e3ap+3403L, 0x1.96a0469ea1db61dap-3400L, "a coarse factor alone"},
        {123456789.0L, 340, 0x1.42e8aabbd43bfb5ap+1156L, 0x1.576e78802e85fbb6p-1103L, "fine and middle"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(c.v, c.n)), BitsOf(c.up)) << c.n << ": " << c.note;
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(c.v, -c.n)), BitsOf(c.down)) << -c.n << ": " << c.note;
    }
}

TEST(ScaleByPowerOfTen, OverflowsToInfinityAndUnderflowsToZero) {
    EXPECT_FALSE(IsInf(ScaleByPowerOfTen(1.0L, 4932)));
    EXPECT_TRUE(IsInf(ScaleByPowerOfTen(1.0L, 4933)));
    EXPECT_TRUE(IsInf(ScaleByPowerOfTen(1e4000L, 1000)));
    EXPECT_TRUE(ScaleByPowerOfTen(1.0L, -4950) > 0);  // subnormal
    EXPECT_TRUE(ScaleByPowerOfTen(1.0L, -4960) == 0);
    EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1e4900L, -5120)), BitsOf(0.0L));
    EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1.0L, -1000000)), BitsOf(0.0L));
}

TEST(ScaleByPowerOfTen, GoesBeyondTheTableTenToThe4608AtATime) {
    // 1e-4940 (a subnormal) * 10^4608, then * 10^592 from the table.
    EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1e-4940L, 5200)), BitsOf(0x1.a03fde2145a0b84ap+863L));
    EXPECT_TRUE(IsInf(ScaleByPowerOfTen(1.0L, 5120)));
    EXPECT_TRUE(IsInf(ScaleByPowerOfTen(-1e-4940L, std::numeric_limits<int>::max())));
    EXPECT_EQ(BitsOf(ScaleByPowerOfTen(0.0L, std::numeric_limits<int>::max())), BitsOf(0.0L));
}

}  // namespace
