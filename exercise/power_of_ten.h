#pragma once
#include "extended.h"

// Returns v * 10^n, each of at most three table products or quotients rounded to
// extended; requires n < 5120; for n <= -5120 returns zero. Overflow gives an
// infinity and underflow a subnormal or zero; no flag is checked here.
Extended ScaleByPowerOfTen(Extended v, int n);
