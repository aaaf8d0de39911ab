#include "extended.h"

#include <cfenv>

#include "errors.h"

namespace {

// Keeps the optimizer from moving a floating-point operation across the status
// flag calls around it: the value must be in memory, unchanged, at this point.
template <typename T>
inline void Pin(T& value) {
    asm volatile("" : "+m"(value) : : "memory");
}

constexpr int kErrorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Raises the error that the status flags show, after clearing every flag.
// Invalid operation comes first: 0/0 raises it alone, and an infinite operand
// is never produced by the steps before.
[[gnu::noinline]] void RaiseFromFlags(int flags) {
    std::feclearexcept(FE_ALL_EXCEPT);
    if (flags & FE_INVALID) throw EInvalidOp();
    if (flags & FE_DIVBYZERO) throw EZeroDivide();
    throw EOverflow();
}

inline void CheckFlags() {
    const int flags = std::fetestexcept(kErrorFlags);
    if (flags != 0) RaiseFromFlags(flags);
}

}  // namespace

void ResetArithmeticEnvironment() {
    // The default environment of this platform is extended precision, rounding
    // to nearest and every trap masked; make sure of each.
    std::fesetenv(FE_DFL_ENV);
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

Extended CheckedMul(Extended a, Extended b) {
    std::feclearexcept(FE_ALL_EXCEPT);
    Pin(a);
    Pin(b);
    Extended r = a * b;
    Pin(r);
    CheckFlags();
    return r;
}

Extended CheckedDiv(Extended a, Extended b) {
    std::feclearexcept(FE_ALL_EXCEPT);
    Pin(a);
    Pin(b);
    Extended r = a / b;
    Pin(r);
    CheckFlags();
    return r;
}

Extended CheckedSub(Extended a, Extended b) {
    std::feclearexcept(FE_ALL_EXCEPT);
    Pin(a);
    Pin(b);
    Extended r = a - b;
    Pin(r);
    CheckFlags();
    return r;
}

double CheckedToDouble(Extended x) {
    std::feclearexcept(FE_ALL_EXCEPT);
    Pin(x);
    double r = static_cast<double>(x);
    Pin(r);
    CheckFlags();
    return r;
}
