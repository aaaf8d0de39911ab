#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "extended.h"
#include "format_number.h"
#include "parse_number.h"
#include "with_separator.h"

namespace {

class FormatNumberTest : public ::testing::TestWithParam<char> {
protected:
    char s() const { return GetParam(); }
};

TEST_P(FormatNumberTest, WritesTheGeneralFormatWith15Digits) {
    struct Case {
        double value;
        const char* text;  // with "," as separator
    };
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {100, "100"},
        {-2.5, "-2,5"},
        {1234.5678, "1234,5678"},
        {0.1 + 0.2, "0,3"},
        {2.0 / 3, "0,666666666666667"},
        {1.0 / 3, "0,333333333333333"},
        {0.05, "0,05"},
        {0.0001, "0,0001"},
        {0.00015, "0,00015"},
        {0.00001, "1E-5"},
        {0.00009999, "9,999E-5"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {123456789012345678.0, "1,23456789012346E17"},
        {6.67e-11, "6,67E-11"},
        {5.98836581709145e24, "5,98836581709145E24"},
        {1e21, "1E21"},
        {std::numeric_limits<double>::max(), "1,79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {-1e-300, "-1E-300"},
        {1e100, "1E100"},
        {12345678901234.5, "12345678901234,5"},
        {0.000123, "0,000123"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, s()), WithSeparator(c.text, s())) << c.text;
}

TEST_P(FormatNumberTest, RoundsByTheSixteenthDigitOfTheExtendedScaledValue) {
    // The double nearest 63.81641106580215 is 63.8164110658021499489...; scaled in
    // extended it becomes ...499.5, an integer ...500, and the 16th digit 5 rounds up.
    EXPECT_EQ(FormatNumber(63.81641106580215, s()), WithSeparator("63,8164110658022", s()));
    // A 16th digit of 4 is cut, whatever follows.
    EXPECT_EQ(FormatNumber(1.0000000000000049, s()), WithSeparator("1", s()));
    EXPECT_EQ(FormatNumber(2.0000000000000053, s()), WithSeparator("2,00000000000001", s()));
}

TEST_P(FormatNumberTest, ChoosesTheNotationAfterRounding) {
    EXPECT_EQ(FormatNumber(999999999999999.5, s()), "1E15");
    EXPECT_EQ(FormatNumber(0.00009999999999999999, s()), WithSeparator("0,0001", s()));
    EXPECT_EQ(FormatNumber(9.9999999999999999e22, s()), "1E23");
    EXPECT_EQ(FormatNumber(-9.99999999999999999e-5, s()), WithSeparator("-0,0001", s()));
}

TEST_P(FormatNumberTest, NeverWritesALeadingZeroDigit) {
    EXPECT_EQ(FormatNumber(std::ldexp(1.0, -681), s()), WithSeparator("9,96719495109757E-206", s()));
    // A hair above and below every power of ten and of two of the double range.
    auto check = [this](double x) {
        if (x == 0) return;
        const std::string text = FormatNumber(x, s());
        const std::size_t first = text.find_first_not_of("-0" + std::string(1, s()));
        ASSERT_NE(first, std::string::npos) << text;
        EXPECT_NE(text[first], '0') << text;
        // Scientific texts start with their first digit, which is not zero.
        if (text.find('E') != std::string::npos) {
            EXPECT_NE(text[text[0] == '-' ? 1 : 0], '0') << text;
        }
        // At most 15 significant digits, and the text reads back close to x.
        std::size_t significant = 0;
        for (std::size_t i = first; i < text.size() && text[i] != 'E'; ++i)
            significant += (text[i] >= '0' && text[i] <= '9');
        EXPECT_LE(significant, 15u) << text;
        const double back = static_cast<double>(ParseNumber(text, s()));
        EXPECT_LE(std::fabs(back - x), std::fabs(x) * 5e-15) << text;
    };
    for (int k = -323; k <= 308; ++k) {
        const double p = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
        check(std::nextafter(p, 0.0));
        check(p);
        check(std::nextafter(p, INFINITY));
        check(-p);
    }
    for (int k = -1074; k <= 1023; ++k) {
        const double p = std::ldexp(1.0, k);
        check(p);
        check(std::nextafter(p, 0.0));
        check(std::nextafter(p, INFINITY));
    }
}

TEST_P(FormatNumberTest, WritesInfinitiesAndNaN) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<Extended>::infinity(), s()), "INF");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<Extended>::infinity(), s()), "-INF");
    EXPECT_EQ(FormatNumber(std::numeric_limits<Extended>::quiet_NaN(), s()), "NAN");
}

TEST_P(FormatNumberTest, ReachesTheEndsOfTheExtendedRange) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<Extended>::max(), s()), WithSeparator("1,18973149535723E4932", s()));
    EXPECT_EQ(FormatNumber(std::numeric_limits<Extended>::min(), s()), WithSeparator("3,36210314311209E-4932", s()));
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, FormatNumberTest, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "Point"; });

}  // namespace
