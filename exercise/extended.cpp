#include "extended.h"

#include <cfenv>
#include <cstdint>
#include <functional>

#include "errors.h"

namespace {

// Keeps the optimizer from moving a floating-point operation across the status
// flag calls around it: the value must be in memory, unchanged, at this point.
template <typename T>
inline void Pin(T& value) {
    asm volatile("" : "+m"(value) : : "memory");
}

constexpr int kErrorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The x87 start-up settings: every trap masked, a 64-bit significand, rounding
// to nearest. Flags are the low six bits of the x87 status word and of MXCSR.
constexpr std::uint16_t kDefaultX87Control = 0x037f;
constexpr std::uint16_t kX87Flags = 0x3f;
constexpr std::uint16_t kX87Inexact = 0x20;
// Every flag but inexact: what the environment scope gives back bit for bit.
constexpr std::uint16_t kX87KeptFlags = kX87Flags & ~kX87Inexact;
constexpr std::uint32_t kMxcsrFlags = 0x3f;

// The control and status registers, each read or written alone, a few cycles
// each; fegetenv, fesetenv and feclearexcept store and reload the whole x87
// environment instead. The memory clobber keeps every access in its place
// among the arithmetic around it. Clearing the flags (fnclex) waits for the
// arithmetic before it and costs some 60 ns: only an error pays for it.
inline std::uint16_t X87Control() {
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw) : : "memory");
    return cw;
}
inline void SetX87Control(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw) : "memory"); }
inline std::uint16_t X87Status() {
    std::uint16_t sw;
    asm volatile("fnstsw %0" : "=a"(sw) : : "memory");
    return sw;
}
inline void ClearX87Flags() { asm volatile("fnclex" : : : "memory"); }
inline std::uint32_t Mxcsr() {
    std::uint32_t m;
    asm volatile("stmxcsr %0" : "=m"(m) : : "memory");
    return m;
}
inline void SetMxcsr(std::uint32_t m) { asm volatile("ldmxcsr %0" : : "m"(m) : "memory"); }

// Sets the x87 flags to those of status. Raising a flag without an operation
// needs the whole environment; only a caller that had flags of its own pays.
void RestoreX87Flags(std::uint16_t status) {
    ClearX87Flags();
    if ((status & kX87Flags) == 0) return;
    struct {
        std::uint16_t control, unused1, status, unused2;
        std::uint32_t rest[5];
    } env;
    asm volatile("fnstenv %0" : "=m"(env) : : "memory");
    env.status = static_cast<std::uint16_t>(env.status | (status & kX87Flags));
    asm volatile("fldenv %0" : : "m"(env) : "memory");
}

// Raises the error that the status flags show, after clearing every flag.
// Invalid operation comes first: 0/0 raises it alone, and an infinite operand
// is never produced by the steps before.
[[gnu::noinline]] void RaiseFromFlags(int flags) {
    ClearStatusFlags();
    if (flags & FE_INVALID) throw EInvalidOp();
    if (flags & FE_DIVBYZERO) throw EZeroDivide();
    throw EOverflow();
}

// The x87 exception bits are those of <fenv.h> on x86.
static_assert((FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) == 0x0d, "x87 status bits");
static_assert(FE_INEXACT == kX87Inexact, "x87 status bits");

// Clears the x87 flags, if an error flag is raised: one left by other code
// must not fail the next step. The silent flags alone are left as they are.
inline void ClearStaleX87Errors() {
    if ((X87Status() & kErrorFlags) != 0) ClearX87Flags();
}

// Raises what the x87 flags show of the error flags, after clearing every flag.
inline void CheckX87Flags() {
    const int flags = X87Status() & kErrorFlags;
    if (flags != 0) RaiseFromFlags(flags);
}

}  // namespace

void ClearStatusFlags() {
    if ((X87Status() & kX87Flags) != 0) ClearX87Flags();
    if (const std::uint32_t m = Mxcsr(); (m & kMxcsrFlags) != 0) SetMxcsr(m & ~kMxcsrFlags);
}

DefaultEnvironmentScope::DefaultEnvironmentScope() : control_(X87Control()), status_(X87Status()) {
    if (control_ != kDefaultX87Control) SetX87Control(kDefaultX87Control);
}

DefaultEnvironmentScope::~DefaultEnvironmentScope() {
    // An inexact result inside leaves the inexact flag raised, as any rounded
    // operation does; only another flag raised inside (an error, an underflow,
    // a subnormal operand, all rare) pays for putting the caller's back.
    if (((X87Status() ^ status_) & kX87KeptFlags) != 0) RestoreX87Flags(status_);
    if (control_ != kDefaultX87Control) SetX87Control(control_);
}

// The call itself is the fence: its caller cannot see that it does nothing.
void CompletedHere(const void*) {}

void ResetArithmeticEnvironment() {
    // The default environment of this platform is extended precision, rounding
    // to nearest and every trap masked; make sure of each.
    std::fesetenv(FE_DFL_ENV);
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

namespace {

// One checked step: clear stale error flags, run op with its operands and
// result pinned in place, then raise what the error flags show.
template <typename Op>
inline Extended CheckedStep(Extended a, Extended b, Op op) {
    ClearStaleX87Errors();
    Pin(a);
    Pin(b);
    Extended r = op(a, b);
    Pin(r);
    CheckX87Flags();
    return r;
}

}  // namespace

Extended CheckedMul(Extended a, Extended b) { return CheckedStep(a, b, std::multiplies<Extended>()); }
Extended CheckedDiv(Extended a, Extended b) { return CheckedStep(a, b, std::divides<Extended>()); }
Extended CheckedSub(Extended a, Extended b) { return CheckedStep(a, b, std::minus<Extended>()); }

double CheckedToDouble(Extended x) {
    // The x87 unit stores the double (fstp): its flags alone tell.
    ClearStaleX87Errors();
    Pin(x);
    double r = static_cast<double>(x);
    Pin(r);
    CheckX87Flags();
    return r;
}

void BeginUncheckedSteps() { ClearStaleX87Errors(); }

bool UncheckedStepsFailed() {
    if ((X87Status() & kErrorFlags) == 0) return false;
    ClearX87Flags();
    return true;
}

// Each result is pinned, so that no operation moves past the run's flag read.
Extended UncheckedMul(Extended a, Extended b) {
    Extended r = a * b;
    Pin(r);
    return r;
}

Extended UncheckedDiv(Extended a, Extended b) {
    Extended r = a / b;
    Pin(r);
    return r;
}

double UncheckedToDouble(Extended x) {
    double r = static_cast<double>(x);
    Pin(r);
    return r;
}
