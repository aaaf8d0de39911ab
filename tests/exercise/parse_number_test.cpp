#include <gtest/gtest.h>

#include <cfenv>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "bits.h"
#include "errors.h"
#include "extended.h"
#include "header_rules.h"
#include "nearest_extended.h"
#include "parse_number.h"
#include "with_separator.h"

namespace {

TEST(ParseNumber, FollowsEveryRuleOfItsHeader) {
    // "text" -> a C literal of the exact value, or -> invalid.
    const std::vector<HeaderRule> rules =
        ReadHeaderRules(PARSE_NUMBER_HEADER, std::regex(R"re(^//\s+"(.*)"\s+->\s+(\S+)\s*$)re"));
    ASSERT_FALSE(rules.empty()) << "no rule lines found in " << PARSE_NUMBER_HEADER;
    for (const HeaderRule& r : rules) {
        SCOPED_TRACE("line " + std::to_string(r.line) + ": \"" + r.left + "\" with '" + r.separator + "'");
        if (r.right == "invalid") {
            EXPECT_THROW(ParseNumber(r.left, r.separator), EConvertError);
        } else {
            const Extended expected = NearestExtended(r.right.c_str());
            EXPECT_EQ(BitsOf(ParseNumber(r.left, r.separator)), BitsOf(expected));
        }
    }
}

TEST(ParseNumber, MessageHoldsAndMarksTheWholeTextAsTyped) {
    const std::string texts[] = {"", "   ", "abc", " 1,5 x ", "<b>x</b>", "Пять", "\t1", "1\t",
                                 std::string("1\0", 2)};
    for (const std::string& text : texts) {
        try {
            ParseNumber(text, ',');
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
            EXPECT_EQ(e.Quoted(), (QuotedSpan{1, text.size()}));
        }
    }
}

TEST(ParseNumber, KeepsHalfwayValuesForTheCallersRounding) {
    // 7,3284802 lies exactly halfway between two doubles in extended; rounding to
    // double then goes to the even one, not to the double nearest 7.3284802.
    const Extended v = ParseNumber("7,3284802", ',');
    EXPECT_EQ(BitsOf(CheckedToDouble(v)), BitsOf(7.3284801999999995558709997567348182201385498046875));
    EXPECT_NE(BitsOf(CheckedToDouble(v)), BitsOf(7.3284802));
}

TEST(ParseNumber, ReadsEveryDigitIntoTheValue) {
    // Up to 19 significant digits D is exact.
    EXPECT_EQ(BitsOf(ParseNumber("9223372036854775807", ',')), BitsOf(9223372036854775807.0L));
    EXPECT_EQ(BitsOf(ParseNumber("1234567890123456789", ',')), BitsOf(1234567890123456789.0L));
    // Fraction digits count against the exponent: 0,000...01 with 40 zeros.
    EXPECT_EQ(BitsOf(ParseNumber("0," + std::string(40, '0') + "1E41", ',')), BitsOf(1.0L));
    // Leading zeros of any length cost nothing.
    EXPECT_EQ(BitsOf(ParseNumber(std::string(100000, '0') + "7", ',')), BitsOf(7.0L));
}

TEST(ParseNumber, RejectsOverflowOfTheDigitsAlone) {
    // 5000 digits overflow D before any scaling, even when the exponent would
    // bring the value back into range.
    EXPECT_THROW(ParseNumber("1" + std::string(4999, '0') + "E-4999", ','), EConvertError);
    EXPECT_THROW(ParseNumber("0," + std::string(4999, '9'), ','), EConvertError);
    // 4932 zeros still fit.
    EXPECT_NO_THROW(ParseNumber("1" + std::string(4932, '0') + "E-4932", ','));
}

// Where the processor has status flags and rounding modes (WebAssembly has neither).
#if defined(FE_DIVBYZERO) && defined(FE_UPWARD)
TEST(ParseNumber, LeavesTheCallersFloatingPointEnvironmentAsItWas) {
    ResetArithmeticEnvironment();
    std::feraiseexcept(FE_DIVBYZERO);
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
    ParseNumber("1,1", ',');                            // inexact inside
    EXPECT_THROW(ParseNumber("1E4999", ','), EConvertError);  // overflow inside
    // The inexact flag alone may stay raised, as after any rounded operation.
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT), FE_DIVBYZERO);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    // The parse itself rounded to nearest although the caller rounds upward.
    ResetArithmeticEnvironment();
    const Extended nearest = ParseNumber("0,1", ',');
    std::fesetround(FE_UPWARD);
    EXPECT_EQ(BitsOf(ParseNumber("0,1", ',')), BitsOf(nearest));
    ResetArithmeticEnvironment();
}
#endif

TEST(ParseNumber, ReadsWithTheSeparatorItIsGiven) {
    for (char s : {',', '.'}) {
        EXPECT_EQ(BitsOf(ParseNumber(WithSeparator("2,5", s), s)), BitsOf(2.5L)) << s;
        EXPECT_THROW(ParseNumber(WithSeparator("2,5", s == ',' ? '.' : ','), s), EConvertError) << s;
    }
}

}  // namespace
