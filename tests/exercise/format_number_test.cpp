#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "extended.h"
#include "format_number.h"
#include "header_rules.h"
#include "parse_number.h"

namespace {

TEST(FormatNumber, FollowsEveryRuleOfItsHeader) {
    // value -> "text": a C literal, of an extended value when it ends in L.
    const std::vector<HeaderRule> rules =
        ReadHeaderRules(FORMAT_NUMBER_HEADER, std::regex(R"re(^//\s+(\S+)\s+->\s+"(.*)"\s*$)re"));
    ASSERT_FALSE(rules.empty()) << "no rule lines found in " << FORMAT_NUMBER_HEADER;
    for (const HeaderRule& r : rules) {
        SCOPED_TRACE("line " + std::to_string(r.line) + ": " + r.left + " with '" + r.separator + "'");
        const bool extended = r.left.back() == 'L';
        char* end = nullptr;
        const Extended value = extended ? std::strtold(r.left.c_str(), &end)  // C locale
                                        : std::strtod(r.left.c_str(), &end);
        ASSERT_EQ(end, r.left.c_str() + r.left.size() - (extended ? 1 : 0)) << "not a literal";
        EXPECT_EQ(FormatNumber(value, r.separator), r.right);
    }
}

class FormatNumberTest : public ::testing::TestWithParam<char> {
protected:
    char s() const { return GetParam(); }
};

TEST_P(FormatNumberTest, NeverWritesALeadingZeroDigit) {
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

INSTANTIATE_TEST_SUITE_P(BothSeparators, FormatNumberTest, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "Point"; });

}  // namespace
