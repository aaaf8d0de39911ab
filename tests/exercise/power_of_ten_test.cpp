#include <gtest/gtest.h>

#include <cmath>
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

TEST(ScaleByPowerOfTen, ReturnsZeroExponentUnchanged) {
    for (Extended v : {0.0L, -0.0L, 3.5L, -1e4000L, 1e-4940L})
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(v, 0)), BitsOf(v));
}

// The factors come in the order fine, middle, coarse, each product rounded.
TEST(ScaleByPowerOfTen, AppliesFineThenMiddleThenCoarse) {
    struct Case {
        Extended v;
        int n;
        Extended fine, middle, coarse;  // 1 where a factor is absent
    };
    const Case cases[] = {
        {3.0L, 545, 1e1L, 1e32L, 1e512L},
        {7.0L, 4931, 1e3L, 1e320L, 1e4608L},
        {1.1L, 4931, 1e3L, 1e320L, 1e4608L},
        {9.0L, 511, 1e31L, 1e480L, 1.0L},
        {5.0L, 1024, 1.0L, 1.0L, 1e1024L},
        {123456789.0L, 340, 1e20L, 1e320L, 1.0L},
    };
    for (const Case& c : cases) {
        Extended up = Opaque(c.v);
        up = up * c.fine;
        up = up * c.middle;
        up = up * c.coarse;
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(c.v, c.n)), BitsOf(up)) << c.n;
        Extended down = Opaque(c.v);
        down = down / c.fine;
        down = down / c.middle;
        down = down / c.coarse;
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(c.v, -c.n)), BitsOf(down)) << -c.n;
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

}  // namespace
