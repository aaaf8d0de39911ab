// The conversions give the same results whatever floating-point state their
// caller is in, and give that state back as they found it (an inexact flag may
// stay raised); the formulas' steps raise only for their own errors, not for
// flags other code left behind.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "caller_environment.h"
#include "errors.h"
#include "exercise_values.h"
#include "extended.h"
#include "format_number.h"
#include "parse_number.h"

namespace {

// x87 control word fields: every trap masked (bits 0-5, bit 6 reserved as 1),
// precision in bits 8-9, rounding in bits 10-11.
constexpr std::uint16_t kX87Masks = 0x007f;
constexpr std::uint16_t kX87Precisions[] = {0x0000, 0x0200, 0x0300};  // 24, 53, 64 bits
constexpr std::uint16_t kX87Roundings[] = {0x0000, 0x0400, 0x0800, 0x0c00};  // nearest, down, up, zero
// MXCSR: every trap masked (bits 7-12), rounding in bits 13-14, flush-to-zero
// bit 15, denormals-are-zero bit 6.
constexpr std::uint32_t kSseMasks = 0x1f80;
constexpr std::uint32_t kSseRoundings[] = {0x0000, 0x2000, 0x4000, 0x6000};
constexpr std::uint32_t kSseFlushAndDenormalsZero = 0x8040;
constexpr std::uint32_t kSseFlags = 0x003f;

// Every caller state: the four roundings (x87 and SSE alike), the three x87
// precisions, with and without every flag raised, with and without SSE's
// flush-to-zero and denormals-are-zero.
std::vector<CallerEnvironment> CallerEnvironments() {
    std::vector<CallerEnvironment> all;
    for (int r = 0; r < 4; ++r)
        for (std::uint16_t precision : kX87Precisions)
            for (bool flags : {false, true})
                for (bool flush : {false, true})
                    all.push_back({static_cast<std::uint16_t>(kX87Masks | precision | kX87Roundings[r]),
                                   static_cast<std::uint16_t>(flags ? CallerEnvironment::kFlags : 0),
                                   kSseMasks | kSseRoundings[r] | (flush ? kSseFlushAndDenormalsZero : 0) |
                                       (flags ? kSseFlags : 0)});
    return all;
}

// What the conversions promise of their caller's state: the x87 control word,
// MXCSR and every x87 flag but inexact come back as they were. The inexact flag
// is the one exception: a raised one stays raised, and a clear one may come back
// raised, as after any rounded operation.
constexpr std::uint16_t kX87Inexact = 0x20;
::testing::AssertionResult GaveTheStateBack(const CallerEnvironment& after, const CallerEnvironment& caller) {
    CallerEnvironment expected = caller;
    expected.x87Flags = static_cast<std::uint16_t>(expected.x87Flags | (after.x87Flags & kX87Inexact));
    if (after == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "state after " << after << ", caller's " << caller;
}

// The values of the formatter's own table and its hard cases, the ends of both
// ranges, an extended subnormal, and random finite doubles of every magnitude.
std::vector<Extended> Values() {
    std::vector<Extended> values = {
        0.0, -0.0, 100, -2.5, 1234.5678, 0.1 + 0.2, 2.0 / 3, 0.00009999, 999999999999999.0, 999999999999999.5,
        1e15, 123456789012345678.0, 6.67e-11, 63.81641106580215, 0.00009999999999999999,
        std::ldexp(1.0, -681), std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<Extended>::max(), std::numeric_limits<Extended>::min(),
        std::numeric_limits<Extended>::denorm_min(), std::numeric_limits<Extended>::infinity(),
        std::numeric_limits<Extended>::quiet_NaN(),
    };
    std::mt19937_64 random(20261222);
    while (values.size() < 2000) {
        const double x = std::bit_cast<double>(random());
        if (std::isfinite(x)) values.push_back(x);
    }
    return values;
}

TEST(FormatNumberEnvironment, WritesTheDefaultTextsAndGivesTheCallersStateBack) {
    const std::vector<Extended> values = Values();
    ResetArithmeticEnvironment();
    std::vector<std::string> expected;
    for (Extended x : values) expected.push_back(FormatNumber(x, ','));
    ASSERT_EQ(expected[9], "1E15");  // 999999999999999.5

    for (const CallerEnvironment& caller : CallerEnvironments()) {
        int wrong = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            caller.Apply();
            const std::string text = FormatNumber(values[i], ',');
            const CallerEnvironment after = CallerEnvironment::Current();
            ResetArithmeticEnvironment();
            ASSERT_TRUE(GaveTheStateBack(after, caller)) << "after formatting value " << i << ", text " << text;
            if (text != expected[i] && ++wrong <= 3)
                ADD_FAILURE() << caller << ": value " << i << " gives " << text << ", not " << expected[i];
        }
        EXPECT_EQ(wrong, 0) << caller;
    }
    ResetArithmeticEnvironment();
}

TEST(ParseNumberEnvironment, ReadsTheDefaultValuesAndGivesTheCallersStateBack) {
    const char* const texts[] = {"0", "-0", "7900", "6400000", "6,67E-11", "0,1", "2,5E-7",
                                 "1,79769313486232E308", "4,94065645841247E-324", "1E4932",
                                 "1E-4940", "12345678901234567890123", "3,14159265358979"};
    ResetArithmeticEnvironment();
    std::vector<Extended> expected;
    for (const char* text : texts) expected.push_back(ParseNumber(text, ','));

    for (const CallerEnvironment& caller : CallerEnvironments()) {
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            caller.Apply();
            const Extended value = ParseNumber(texts[i], ',');
            const CallerEnvironment after = CallerEnvironment::Current();
            ResetArithmeticEnvironment();
            ASSERT_TRUE(GaveTheStateBack(after, caller)) << "after parsing " << texts[i];
            EXPECT_EQ(BitsOf(value), BitsOf(expected[i])) << caller << ": " << texts[i];
        }
    }
    ResetArithmeticEnvironment();
}

// SSE's flags belong to other code's double arithmetic: raised, they neither
// make a step of the formulas fail nor are they lost.
TEST(ExerciseValuesEnvironment, StepsIgnoreTheDoubleUnitsFlags) {
    ResetArithmeticEnvironment();
    ExerciseValues expected;
    expected.OrbitRadius = 7000000;
    expected.PlanetRadius = 6400000;
    expected.SatelliteSpeed = 7500;
    ExerciseValues values = expected;
    ComputeExerciseValues(expected);

    CallerEnvironment caller = CallerEnvironment::Current();
    caller.mxcsr |= kSseFlags;
    caller.Apply();
    bool correct = false;
    try {
        ComputeExerciseValues(values);
        values.EnteredDensity = values.PlanetDensity;
        correct = JudgeDensity(values);
    } catch (const EMathError& e) {
        ADD_FAILURE() << "raised " << e.Message();
    }
    const std::uint32_t flags_after = CallerEnvironment::Current().mxcsr & kSseFlags;
    ResetArithmeticEnvironment();
    EXPECT_EQ(flags_after, kSseFlags);
    EXPECT_TRUE(correct);
    EXPECT_EQ(BitsOf(values.PlanetMass), BitsOf(expected.PlanetMass));
    EXPECT_EQ(BitsOf(values.PlanetVolume), BitsOf(expected.PlanetVolume));
    EXPECT_EQ(BitsOf(values.PlanetDensity), BitsOf(expected.PlanetDensity));
}

}  // namespace
