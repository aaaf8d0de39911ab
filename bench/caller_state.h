#pragma once
// The floating-point state each timed call starts from, and the timing of one
// call at a time from it. The program starts with the start-up control word and
// every flag clear; the raised case is the same with the x87 inexact flag
// already raised, as a rounded result leaves it.
//
// Each call is timed alone: its state is set up before the clock starts, and
// the processor has finished everything before it (lfence), so a flag cleared
// or raised for it costs neither side anything, and nothing of one call runs
// on in the next one's time. The clock is the time-stamp counter; what an empty
// timed stretch reads is taken off every call.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

enum class CallerFlags { Clear, Raised };
inline constexpr CallerFlags kCallerFlags[] = {CallerFlags::Clear, CallerFlags::Raised};

// The last part of a case's name: "clear_flags" or "raised_inexact".
const char* CallerFlagsName(CallerFlags flags);

// The start-up environment: the start-up control word, every flag clear.
void EnterStartUpState();

// Times calls, each from the state of its case, for one benchmark iteration.
class CallTimer {
public:
    explicit CallTimer(CallerFlags flags) : flags_(flags) {}

    template <typename Call>
    void Time(Call&& call) {
        Prepare();
        const std::uint64_t start = Start();
        call();
        ticks_ += Stop() - start;
        ++calls_;
    }

    // Ends the iteration: the calls' time, less the clock's own for each, in
    // seconds, to benchmark::State::SetIterationTime.
    double Seconds() const;

private:
    void Prepare() const;
    static std::uint64_t Start();
    static std::uint64_t Stop();

    CallerFlags flags_;
    std::uint64_t ticks_ = 0;
    std::uint64_t calls_ = 0;
};

// Registers SIDE/INPUTS/FLAGS for both caller states, run(state, flags), timed
// by the calls' own time (CallTimer).
template <typename Run>
void RegisterForEachState(const std::string& side_and_inputs, Run run) {
    for (CallerFlags flags : kCallerFlags)
        benchmark::RegisterBenchmark((side_and_inputs + "/" + CallerFlagsName(flags)).c_str(),
                                     [run, flags](benchmark::State& state) { run(state, flags); })
            ->UseManualTime();
}
