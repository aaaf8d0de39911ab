// FormatNumber writes the same texts whatever floating-point state its caller
// is in, and gives that state back as it found it.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "caller_environment.h"
#include "extended.h"
#include "format_number.h"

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
            ASSERT_EQ(after, caller) << "after formatting value " << i << ", text " << text;
            if (text != expected[i] && ++wrong <= 3)
                ADD_FAILURE() << caller << ": value " << i << " gives " << text << ", not " << expected[i];
        }
        EXPECT_EQ(wrong, 0) << caller;
    }
    ResetArithmeticEnvironment();
}

}  // namespace
