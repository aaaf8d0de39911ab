// The arithmetic environment and the checked steps of the software extended
// type: its status flags are MPFR's, which no other code of the program uses.
#include <mpfr.h>

#include <cfenv>
#include <functional>

#include "errors.h"
#include "extended.h"

static_assert(sizeof(mpfr_flags_t) <= sizeof(unsigned), "the scope keeps MPFR's flags in an unsigned");

namespace {

// Raises the error that MPFR's flags show, after clearing every flag. Invalid
// operation comes first: 0/0 raises it alone, as on the x87 unit.
[[gnu::noinline]] void RaiseFromFlags() {
    const bool invalid = mpfr_nanflag_p() != 0;
    const bool zero_divide = mpfr_divby0_p() != 0;
    ClearStatusFlags();
    if (invalid) throw EInvalidOp();
    if (zero_divide) throw EZeroDivide();
    throw EOverflow();
}

inline void CheckFlags() {
    if (mpfr_flags_test(MPFR_FLAGS_NAN | MPFR_FLAGS_DIVBY0 | MPFR_FLAGS_OVERFLOW) != 0) RaiseFromFlags();
}

template <typename Op>
inline Extended CheckedStep(Extended a, Extended b, Op op) {
    mpfr_clear_flags();
    const Extended r = op(a, b);
    CheckFlags();
    return r;
}

}  // namespace

void ClearStatusFlags() {
    mpfr_clear_flags();
    std::feclearexcept(FE_ALL_EXCEPT);
}

// MPFR keeps its own flags; the processor's rounding mode and status flags are
// kept as well, so that no hardware arithmetic inside the library reaches the
// caller. Each is read or set alone: a whole environment costs as much as a
// short parse.
DefaultEnvironmentScope::DefaultEnvironmentScope()
    : rounding_(std::fegetround()), hardware_flags_(std::fetestexcept(FE_ALL_EXCEPT)), flags_(mpfr_flags_save()) {
    if (rounding_ != FE_TONEAREST) std::fesetround(FE_TONEAREST);
}

DefaultEnvironmentScope::~DefaultEnvironmentScope() {
    mpfr_flags_restore(static_cast<mpfr_flags_t>(flags_), MPFR_FLAGS_ALL);
    if (const int raised = std::fetestexcept(FE_ALL_EXCEPT) & ~hardware_flags_; raised != 0)
        std::feclearexcept(raised);
    if (rounding_ != FE_TONEAREST) std::fesetround(rounding_);
}

void ResetArithmeticEnvironment() {
    // The hardware's too, for what other code computes in double.
    std::fesetenv(FE_DFL_ENV);
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
    mpfr_clear_flags();
}

Extended CheckedMul(Extended a, Extended b) { return CheckedStep(a, b, std::multiplies<Extended>()); }
Extended CheckedDiv(Extended a, Extended b) { return CheckedStep(a, b, std::divides<Extended>()); }
Extended CheckedSub(Extended a, Extended b) { return CheckedStep(a, b, std::minus<Extended>()); }

double CheckedToDouble(Extended x) {
    mpfr_clear_flags();
    const auto r = static_cast<double>(x);
    CheckFlags();
    return r;
}

void BeginUncheckedSteps() { mpfr_clear_flags(); }

bool UncheckedStepsFailed() {
    const bool failed = mpfr_flags_test(MPFR_FLAGS_NAN | MPFR_FLAGS_DIVBY0 | MPFR_FLAGS_OVERFLOW) != 0;
    mpfr_clear_flags();
    return failed;
}

Extended UncheckedMul(Extended a, Extended b) { return a * b; }
Extended UncheckedDiv(Extended a, Extended b) { return a / b; }
double UncheckedToDouble(Extended x) { return static_cast<double>(x); }
