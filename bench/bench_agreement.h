#pragma once
// Start-up checks that both sides of each benchmark pair handle the same
// numbers, so a ratio compares equal work. Each prints what disagrees.
#include "bits.h"
#include "extended.h"

// The long double with the bits of x: the C library's side computes in the
// x87 format, which the software type holds bit for bit on the machines that
// run the benchmarks (x86).
inline long double LongDoubleOf(Extended x) {
#if PLANET_SOFT_EXTENDED
    static_assert(std::numeric_limits<long double>::digits == 64, "the benchmarks run on x86");
    return X87FromBits({x.Significand(), x.SignExponent()});
#else
    return x;
#endif
}

// The decimal separator of our side: the C locale's, as strtold and snprintf use.
inline constexpr char kBenchSeparator = '.';

// ParseNumber and strtold read every benchmark text to values within 1e-18.
bool ParseTextsAgree();
// FormatNumber and snprintf("%.15Lg") write every benchmark value in the same
// notation, to texts that read back within 1e-14 of each other.
bool FormattedValuesAgree();
// Button2Click and its C-library counterpart write the same hints.
bool Button2ClickBaselineAgrees();
