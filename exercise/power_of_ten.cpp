#include "power_of_ten.h"

#include <cmath>

namespace {

// Each entry is the extended value nearest to its power of ten, as the compiler
// rounds the decimal literal; up to 1e27 the entries are exact (5^27 < 2^64).
// Where long double is wider than extended, the literal is rounded a second
// time by SoftExtended; a test checks every entry against a single rounding.

// fine[k] = 10^k, k = 0 .. 31: the exponent modulo 32.
constexpr Extended kFine[32] = {
    1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L,
    1e8L, 1e9L, 1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
    1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
    1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};

// middle[j] = 10^(32 j), j = 1 .. 15 (index 0 unused): the exponent's bits 5 to 8.
constexpr Extended kMiddle[16] = {
    0.0L, 1e32L, 1e64L, 1e96L, 1e128L, 1e160L,
    1e192L, 1e224L, 1e256L, 1e288L, 1e320L,
    1e352L, 1e384L, 1e416L, 1e448L, 1e480L};

// coarse[i] = 10^(512 i), i = 1 .. 9 (index 0 unused): the exponent divided by 512.
constexpr Extended kCoarse[10] = {
    0.0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L,
    1e3072L, 1e3584L, 1e4096L, 1e4608L};

constexpr int kLimit = 5120;        // 10 * 512: no coarse entry reaches further
constexpr int kLargestStep = 4608;  // the last coarse entry, 10^(512 * 9)

}  // namespace

Extended ScaleByPowerOfTen(Extended v, int n) {
    // Nothing to scale.
    if (n == 0) return v;
    if (n > 0) {
        // Beyond the table, 10^4608 at a time until the rest is in it. Three such
        // steps take any value but zero out of the extended range: the loop ends.
        while (n >= kLimit) {
            v *= kCoarse[9];
            n -= kLargestStep;
            if (v == 0 || IsNan(v) || IsInf(v)) return v;
        }
        // Multiply by the fine, middle and coarse factors, in that order.
        v *= kFine[n % 32];
        if (const int j = (n / 32) % 16; j != 0) v *= kMiddle[j];
        if (const int i = n / 512; i != 0) v *= kCoarse[i];
        return v;
    }
    // Divide by the same factors, in the same order; beyond the table, zero.
    const long m = -static_cast<long>(n);
    if (m >= kLimit) return 0.0L;
    v /= kFine[m % 32];
    if (const long j = (m / 32) % 16; j != 0) v /= kMiddle[j];
    if (const long i = m / 512; i != 0) v /= kCoarse[i];
    // Overflow and underflow are left in the value (infinity, subnormal, zero).
    return v;
}
