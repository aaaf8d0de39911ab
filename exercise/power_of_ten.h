#pragma once
#include "extended.h"

// Returns v * 10^n, for any int n, as at most three products by table entries
// (fine, middle, coarse) or quotients by them, each rounded to extended. For
// n >= 5120 products by 10^4608 come first, until the rest of n is below 5120;
// n <= -5120 gives zero, whatever v is. Overflow gives an infinity and
// underflow a subnormal or zero; no flag is checked here.
Extended ScaleByPowerOfTen(Extended v, int n);
