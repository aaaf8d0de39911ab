#pragma once
// Extended-precision arithmetic: the 80-bit format with a 64-bit significand and
// a 15-bit exponent, rounding to nearest, ties to even.
//
// Every extended operation of the program goes through this header, so that a
// software implementation can stand in on a target whose long double is another
// format. Traps stay masked; the checked steps read the status flags after each
// operation and turn division by zero, invalid operation and overflow into
// EZeroDivide, EInvalidOp and EOverflow. Underflow and inexact stay silent.
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::is_iec559,
              "planet-exercise needs long double in the 80-bit extended format "
              "(x86 or x86-64 with GCC or Clang); on another target, put a software "
              "extended type behind exercise/extended.h");

using Extended = long double;

// Sets the start-up environment: rounding to nearest, extended precision, every
// trap masked, every status flag clear.
void ResetArithmeticEnvironment();

// Clears every status flag, of the x87 unit and of SSE alike.
void ClearStatusFlags();

// For its lifetime, the start-up environment: rounding to nearest, extended
// precision, every trap masked. On exit the caller's control settings and status
// flags are as they were, flags raised inside the scope gone. Only what differs
// is written: loading a whole environment costs as much as a short parse.
class DefaultEnvironmentScope {
public:
    DefaultEnvironmentScope();
    ~DefaultEnvironmentScope();
    DefaultEnvironmentScope(const DefaultEnvironmentScope&) = delete;
    DefaultEnvironmentScope& operator=(const DefaultEnvironmentScope&) = delete;

private:
    std::uint16_t control_;  // x87 control word
    std::uint16_t status_;   // x87 status word
    std::uint32_t mxcsr_;    // SSE control and status
};

// Checked steps. Each returns the correctly rounded result, or raises the error
// that the operation's status flags show; the flags are clear again on return or raise.
Extended CheckedMul(Extended a, Extended b);
Extended CheckedDiv(Extended a, Extended b);
Extended CheckedSub(Extended a, Extended b);

// Rounds x to double, as when a result is stored; raises EOverflow when x is
// beyond the double range. A value too small becomes a subnormal or zero silently.
double CheckedToDouble(Extended x);
