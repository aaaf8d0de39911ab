/*
 * Puts the floating-point status flags into the state a benchmark case asks for and reads the
 * time-stamp counter around one call. CallTimer::Time runs Prepare, Start, the call and Stop in
 * that order and adds up raw ticks; Seconds later takes off the clock's own cost and converts the
 * rest. Both calibration constants are measured during static initialisation, before main runs.
 */
#include "caller_state.h"

#include <x86intrin.h>

#include <algorithm>
#include <cfenv>
#include <chrono>
#include <vector>

#include "extended.h"

#if !defined(__x86_64__)
#error "the benchmarks run on x86-64: the clock is its time-stamp counter"
#endif

namespace {

// An inexact quotient in the extended type: on x86 the x87 unit's own flag.
void RaiseInexact() {
    Extended one = 1;
    Extended three = 3;
    // Hides the operands from the compiler, so the division is carried out at run time and raises
    // the flag instead of being folded to a constant.
    benchmark::DoNotOptimize(one);
    benchmark::DoNotOptimize(three);
    benchmark::DoNotOptimize(UncheckedDiv(one, three));
}

std::uint64_t Ticks() { return __rdtsc(); }

// The counter's ticks per second, against the steady clock over 50 ms.
double TicksPerSecond() {
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    const std::uint64_t c0 = Ticks();
    while (Clock::now() - t0 < std::chrono::milliseconds(50)) {
    }
    const auto t1 = Clock::now();
    const std::uint64_t c1 = Ticks();
    return static_cast<double>(c1 - c0) / std::chrono::duration<double>(t1 - t0).count();
}

// What an empty timed stretch reads: the median of many.
std::uint64_t EmptyStretch() {
    std::vector<std::uint64_t> reads(10001);
    for (std::uint64_t& read : reads) {
        // The fences repeat those of Start and Stop with nothing between them; a change there must
        // be made here too.
        _mm_lfence();
        const std::uint64_t start = Ticks();
        _mm_lfence();
        _mm_lfence();
        read = Ticks() - start;
    }
    // Of 10001 reads, index 5000 holds the median, which a few interrupted reads cannot shift.
    std::nth_element(reads.begin(), reads.begin() + reads.size() / 2, reads.end());
    return reads[reads.size() / 2];
}

const double kTicksPerSecond = TicksPerSecond();
const std::uint64_t kEmptyStretch = EmptyStretch();

}  // namespace

const char* CallerFlagsName(CallerFlags flags) {
    return flags == CallerFlags::Clear ? "clear_flags" : "raised_inexact";
}

void EnterStartUpState() { ResetArithmeticEnvironment(); }

void CallTimer::Prepare() const {
    ClearStatusFlags();
    if (flags_ == CallerFlags::Raised) RaiseInexact();
}

std::uint64_t CallTimer::Start() {
    _mm_lfence();
    const std::uint64_t start = Ticks();
    _mm_lfence();
    return start;
}

std::uint64_t CallTimer::Stop() {
    _mm_lfence();
    return Ticks();
}

double CallTimer::Seconds() const {
    const std::uint64_t empty = kEmptyStretch * calls_;
    // The ticks are unsigned, so a negative difference would wrap to a huge time: 50 ticks over 2
    // calls with an empty stretch of 30 give 0.
    return static_cast<double>(ticks_ > empty ? ticks_ - empty : 0) / kTicksPerSecond;
}
