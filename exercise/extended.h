#pragma once
// Extended-precision arithmetic: the 80-bit format with a 64-bit significand and
// a 15-bit exponent, rounding to nearest, ties to even.
//
// Every extended operation of the program goes through this header, so that a
// software implementation can stand in on a target whose long double is another
// format. Traps stay masked; the checked steps read the status flags after each
// operation and turn division by zero, invalid operation and overflow into
// EZeroDivide, EInvalidOp and EOverflow. Underflow and inexact stay silent:
// nothing reads them, and their flags stay raised as the operations leave them.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// The helpers below are alike for both representations:
// RoundToInteger(x): x rounded to an integer, ties to even.
// IsNan, IsInf, SignBit: classification by the bits.
// Abs(x): x with the sign bit clear.
// BinaryExponent(x): floor(log2 |x|) for a finite non-zero x, subnormals included.
#if PLANET_SOFT_EXTENDED

#include "soft_extended.h"

using Extended = SoftExtended;

inline bool IsNan(Extended x) { return x.IsNan(); }
inline bool IsInf(Extended x) { return x.IsInf(); }
inline bool SignBit(Extended x) { return x.SignBit(); }
inline Extended Abs(Extended x) { return x.SignBit() ? -x : x; }
inline int BinaryExponent(Extended x) {
    const int biased = x.SignExponent() & SoftExtended::kExponentMask;
    // A subnormal counts from the least normal exponent, as its leading bit tells.
    return biased != 0 ? biased - SoftExtended::kBias
                       : 1 - SoftExtended::kBias - __builtin_clzll(x.Significand());
}

#else

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::is_iec559,
              "long double is not the 80-bit extended format on this target: "
              "configure with PLANET_SOFT_EXTENDED=ON for the software type");

using Extended = long double;

// The environment of every caller rounds to nearest.
inline Extended RoundToInteger(Extended x) { return std::rint(x); }
inline bool IsNan(Extended x) { return std::isnan(x); }
inline bool IsInf(Extended x) { return std::isinf(x); }
inline bool SignBit(Extended x) { return std::signbit(x); }
inline Extended Abs(Extended x) { return std::fabs(x); }
// Read off the 80 bits (the significand, then sign and biased exponent), as the
// software type does: ilogbl is a call, and mingw's computes with fxtract.
inline int BinaryExponent(Extended x) {
    std::uint64_t significand;
    std::uint16_t sign_exponent;
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(&sign_exponent, reinterpret_cast<const char*>(&x) + sizeof significand, sizeof sign_exponent);
    constexpr int kBias = 16383;
    const int biased = sign_exponent & 0x7fff;
    // A subnormal counts from the least normal exponent, as its leading bit tells.
    return biased != 0 ? biased - kBias : 1 - kBias - std::countl_zero(significand);
}

#endif

// Sets the start-up environment: rounding to nearest, extended precision, every
// trap masked, every status flag clear.
void ResetArithmeticEnvironment();

// Clears every status flag, of the x87 unit and of SSE alike (and, with the
// software type, its own).
void ClearStatusFlags();

// For its lifetime, the start-up environment of the extended arithmetic:
// rounding to nearest, extended precision, every trap masked. On exit the
// caller's control settings and status flags are as they were, flags raised
// inside the scope gone, but for inexact: an inexact result inside may leave
// that flag raised, as any rounded operation does (clearing it would cost more
// than a short parse). A raised inexact flag of the caller stays raised. Only
// what differs is written: loading a whole environment costs as much as a
// short parse. The code inside computes in Extended and integers alone, so
// what double arithmetic reads and raises (SSE on x86) is left as it is. The
// software type always rounds to nearest with all its precision and never
// traps; for it the scope keeps its own status flags, and the processor's
// rounding to nearest and its status flags.
// The code inside hands what it computed to CompletedHere before the scope
// ends, so that no operation moves past the end into the caller's environment.
class DefaultEnvironmentScope {
public:
    DefaultEnvironmentScope();
    ~DefaultEnvironmentScope();
    DefaultEnvironmentScope(const DefaultEnvironmentScope&) = delete;
    DefaultEnvironmentScope& operator=(const DefaultEnvironmentScope&) = delete;

private:
#if PLANET_SOFT_EXTENDED
    int rounding_;        // the processor's rounding mode
    int hardware_flags_;  // the processor's status flags
    unsigned flags_;      // the software type's status flags
#else
    std::uint16_t control_;  // x87 control word
    std::uint16_t status_;   // x87 status word
#endif
};

// Marks *value as complete at this point: every operation that computes it is
// done, and it is in memory, before the call. An opaque call on the x87 unit;
// the software type's operations are calls, which stay in order by themselves.
#if PLANET_SOFT_EXTENDED
inline void CompletedHere(const void*) {}
#else
void CompletedHere(const void* value);
#endif

// Checked steps. Each returns the correctly rounded result, or raises the error
// that the operation's status flags show. On return no error flag is raised,
// stale ones from other code included; the silent flags (inexact, underflow)
// are as the step leaves them. After a raise every flag is clear.
// Flags of the double unit (SSE on x86) neither raise nor are cleared: the steps
// compute in Extended alone.
Extended CheckedMul(Extended a, Extended b);
Extended CheckedDiv(Extended a, Extended b);
Extended CheckedSub(Extended a, Extended b);

// Rounds x to double, as when a result is stored; raises EOverflow when x is
// beyond the double range. A value too small becomes a subnormal or zero silently.
double CheckedToDouble(Extended x);

// Unchecked steps, for a run of steps whose errors are rare: the same
// operations, correctly rounded, with no look at the flags after each. A run
// starts with BeginUncheckedSteps, which clears stale error flags, and ends
// with UncheckedStepsFailed: true when a step since raised division by zero,
// invalid operation or overflow, and then every flag is clear again; the silent
// flags stay as the steps left them otherwise. Reading the flags
// waits for the arithmetic before it, so one read for a run is much cheaper
// than one for each step.
void BeginUncheckedSteps();
bool UncheckedStepsFailed();
Extended UncheckedMul(Extended a, Extended b);
Extended UncheckedDiv(Extended a, Extended b);
double UncheckedToDouble(Extended x);
