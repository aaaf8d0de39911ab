#pragma once
// The floating-point state a caller may leave behind: the x87 control word
// (rounding, precision, trap masks), the x87 status flags and SSE's MXCSR
// (rounding, flush-to-zero, denormals-are-zero, flags). Read and written
// directly, so that a test can set each field and see every one come back.
#include <cstdint>
#include <ostream>

struct CallerEnvironment {
    std::uint16_t x87Control;
    std::uint16_t x87Flags;  // the six exception flags of the x87 status word
    std::uint32_t mxcsr;

    bool operator==(const CallerEnvironment&) const = default;

    static CallerEnvironment Current() {
        CallerEnvironment e{};
        std::uint16_t status;
        asm volatile("fnstcw %0" : "=m"(e.x87Control) : : "memory");
        asm volatile("fnstsw %0" : "=a"(status) : : "memory");
        asm volatile("stmxcsr %0" : "=m"(e.mxcsr) : : "memory");
        e.x87Flags = static_cast<std::uint16_t>(status & kFlags);
        return e;
    }

    // Makes this the current state; the x87 flags are set through the saved
    // environment, the only way to raise one without an operation.
    void Apply() const {
        struct {
            std::uint16_t control, unused1, status, unused2;
            std::uint32_t rest[5];
        } env;
        asm volatile("fnclex" : : : "memory");
        asm volatile("fnstenv %0" : "=m"(env) : : "memory");
        env.control = x87Control;
        env.status = static_cast<std::uint16_t>((env.status & ~kFlags) | (x87Flags & kFlags));
        asm volatile("fldenv %0" : : "m"(env) : "memory");
        asm volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory");
    }

    static constexpr std::uint16_t kFlags = 0x3f;
};

inline std::ostream& operator<<(std::ostream& os, const CallerEnvironment& e) {
    return os << std::hex << "x87 control 0x" << e.x87Control << ", x87 flags 0x" << e.x87Flags << ", mxcsr 0x"
              << e.mxcsr << std::dec;
}
