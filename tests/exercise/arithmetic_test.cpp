// The checked extended steps: results, errors from the status flags, and the
// flags left clean, in every build (the optimized ones move code across flag tests).
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <typeinfo>

#include "bits.h"
#if defined(_WIN32)
#include "caller_environment.h"
#endif
#include "errors.h"
#include "extended.h"

namespace {

class ArithmeticTest : public ::testing::Test {
protected:
    void SetUp() override { ResetArithmeticEnvironment(); }
    void TearDown() override { ResetArithmeticEnvironment(); }
};

// Returns the class name of what f raised, or "none".
std::string RaisedBy(const std::function<void()>& f) {
    try {
        f();
    } catch (const EZeroDivide&) {
        return "EZeroDivide";
    } catch (const EInvalidOp&) {
        return "EInvalidOp";
    } catch (const EOverflow&) {
        return "EOverflow";
    }
    return "none";
}

const Extended kInf = std::numeric_limits<Extended>::infinity();

TEST_F(ArithmeticTest, RaisesTheErrorTheFlagsShowAndLeavesThemClear) {
    struct Case {
        const char* what;
        std::function<void()> step;
        const char* raised;
    };
    const Case cases[] = {
        {"1 / 0", [] { CheckedDiv(1.0L, 0.0L); }, "EZeroDivide"},
        {"-1 / 0", [] { CheckedDiv(-1.0L, 0.0L); }, "EZeroDivide"},
        {"0 / 0", [] { CheckedDiv(0.0L, 0.0L); }, "EInvalidOp"},
        {"inf - inf", [] { CheckedSub(kInf, kInf); }, "EInvalidOp"},
        {"0 * inf", [] { CheckedMul(0.0L, kInf); }, "EInvalidOp"},
        {"1e4000 * 1e4000", [] { CheckedMul(1e4000L, 1e4000L); }, "EOverflow"},
        {"1e4000 / 1e-4000", [] { CheckedDiv(1e4000L, 1e-4000L); }, "EOverflow"},
        {"1e309 to double", [] { CheckedToDouble(1e309L); }, "EOverflow"},
        {"-1e309 to double", [] { CheckedToDouble(-1e309L); }, "EOverflow"},
        {"1e-4000 * 1e-4000 underflows silently", [] { CheckedMul(1e-4000L, 1e-4000L); }, "none"},
        {"1e-400 to double underflows silently", [] { CheckedToDouble(1e-400L); }, "none"},
        {"1 / 3 is only inexact", [] { CheckedDiv(1.0L, 3.0L); }, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RaisedBy(c.step), c.raised) << c.what;
#if defined(FE_DIVBYZERO)  // a processor with status flags (WebAssembly has none)
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0) << c.what;
#endif
    }
}

TEST_F(ArithmeticTest, ResultsAreRoundedOnceToExtended) {
    // Worked out in exact rational arithmetic, rounded to 64 bits, ties to even.
    const Extended small = 4.9406564584124654e-324L;
    EXPECT_EQ(BitsOf(CheckedDiv(1.0L, 3.0L)), BitsOf(0x1.5555555555555556p-2L));
    EXPECT_EQ(BitsOf(CheckedMul(1e300L, 1e300L)), BitsOf(0x1.1d672e2852fdf65p+1993L));
    // 1 - 1e-19 is 1 - 2^-62 in extended; in double it would be 1.
    EXPECT_EQ(BitsOf(CheckedSub(1.0L, 1e-19L)), BitsOf(0x1.fffffffffffffffcp-1L));
    // Subnormal doubles come through unchanged; too small a value becomes zero.
    EXPECT_EQ(BitsOf(CheckedToDouble(small)), BitsOf(4.9406564584124654e-324));
    EXPECT_EQ(BitsOf(CheckedToDouble(1e-400L)), BitsOf(0.0));
    EXPECT_EQ(BitsOf(CheckedToDouble(-1e-400L)), BitsOf(-0.0));
}

#if defined(FE_DIVBYZERO)
TEST_F(ArithmeticTest, StaleFlagsDoNotFailTheNextStep) {
    std::feraiseexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    EXPECT_EQ(BitsOf(CheckedMul(2.0L, 3.0L)), BitsOf(6.0L));
    std::feraiseexcept(FE_OVERFLOW);
    EXPECT_EQ(BitsOf(CheckedToDouble(1.5L)), BitsOf(1.5));
}
#endif

TEST_F(ArithmeticTest, ResetMasksEveryTrapAndClearsTheFlags) {
    std::feraiseexcept(FE_ALL_EXCEPT);
    ResetArithmeticEnvironment();
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
#if defined(_WIN32)
    // No fegetexcept here: the control registers themselves, every trap masked
    // and the x87 unit at 64 bits.
    const CallerEnvironment environment = CallerEnvironment::Current();
    EXPECT_EQ(environment.x87Control, 0x037f);
    EXPECT_EQ(environment.mxcsr & ~std::uint32_t{0x3f}, 0x1f80U);
#elif defined(FE_DIVBYZERO)
    EXPECT_EQ(fegetexcept(), 0);  // no trap enabled
#endif
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

TEST_F(ArithmeticTest, RoundsTiesToEvenWhenStoringToDouble) {
    // 1 + 2^-53 lies halfway between 1 and the next double: it goes to the even 1;
    // 1 + 3 * 2^-53 goes up to 1 + 2^-51.
    EXPECT_EQ(BitsOf(CheckedToDouble(1.0L + std::ldexp(1.0L, -53))), BitsOf(1.0));
    EXPECT_EQ(BitsOf(CheckedToDouble(1.0L + 3 * std::ldexp(1.0L, -53))),
              BitsOf(1.0 + std::ldexp(1.0, -51)));
}

}  // namespace
