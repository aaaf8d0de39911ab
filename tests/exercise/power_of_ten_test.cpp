#include <gtest/gtest.h>

#include <cmath>

#include "bits.h"
#include "power_of_ten.h"

namespace {

TEST(ScaleByPowerOfTen, IsExactUpToTenToThe27) {
    long double exact = 1;  // 10^k, exact in extended while 5^k < 2^64
    for (int k = 0; k <= 27; ++k) {
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1.0L, k)), BitsOf(exact)) << k;
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(exact, -k)), BitsOf(1.0L)) << k;
        exact *= 10;
    }
}

TEST(ScaleByPowerOfTen, ReturnsZeroExponentUnchanged) {
    for (long double v : {0.0L, -0.0L, 3.5L, -1e4000L, 1e-4940L})
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(v, 0)), BitsOf(v));
}

// The factors come in the order fine, middle, coarse, each product rounded.
TEST(ScaleByPowerOfTen, AppliesFineThenMiddleThenCoarse) {
    struct Case {
        long double v;
        int n;
        long double fine, middle, coarse;  // 1 where a factor is absent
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
        volatile long double up = c.v;
        up = up * c.fine;
        up = up * c.middle;
        up = up * c.coarse;
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(c.v, c.n)), BitsOf(up)) << c.n;
        volatile long double down = c.v;
        down = down / c.fine;
        down = down / c.middle;
        down = down / c.coarse;
        EXPECT_EQ(BitsOf(ScaleByPowerOfTen(c.v, -c.n)), BitsOf(down)) << -c.n;
    }
}

TEST(ScaleByPowerOfTen, OverflowsToInfinityAndUnderflowsToZero) {
    EXPECT_TRUE(std::isfinite(ScaleByPowerOfTen(1.0L, 4932)));
    EXPECT_TRUE(std::isinf(ScaleByPowerOfTen(1.0L, 4933)));
    EXPECT_TRUE(std::isinf(ScaleByPowerOfTen(1e4000L, 1000)));
    EXPECT_GT(ScaleByPowerOfTen(1.0L, -4950), 0.0L);  // subnormal
    EXPECT_EQ(ScaleByPowerOfTen(1.0L, -4960), 0.0L);
    EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1e4900L, -5120)), BitsOf(0.0L));
    EXPECT_EQ(BitsOf(ScaleByPowerOfTen(1.0L, -1000000)), BitsOf(0.0L));
}

}  // namespace
