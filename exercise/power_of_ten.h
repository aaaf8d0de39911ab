#pragma once
#include "extended.h"

// Returns v * 10^n, for any int n, as at most three products by table entries
// (fine, middle, coarse) or quotients by them, each rounded to extended. For
// n >= 5120 products by 10^4608 come first, until the rest of n is below 5120;
// n <= -5120 gives zero, whatever v is. Overflow gives an infinity and
// underflow a subnormal or zero; no flag is checked here.
Extended ScaleByPowerOfTen(Extended v, int n);

// floor(b * log10(2)), the decimal exponent of 2^b, for -16500 <= b <= 16500
// (every binary exponent of an extended value, subnormals included). In
// integers: 1292913986 is log10(2) * 2^32 rounded down, and over this range the
// product's error stays below 4e-6, less than any b * log10(2) comes to an integer.
constexpr int DecimalExponentOfPowerOfTwo(int b) {
    return static_cast<int>((static_cast<long long>(b) * 1292913986) >> 32);
}
