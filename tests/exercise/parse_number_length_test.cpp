// Texts of a million characters parse in time proportional to their length.
// Not a timed test: it compares the processor time of 1M characters with that
// of 100k of the same kind, each the least of several runs, against a wide bound
// that a quadratic parse (100x) cannot meet and a linear one (10x) meets even
// under the sanitizers. Processor time, not the clock on the wall, so that other
// work on a loaded machine does not count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <ostream>
#include <string>

#include "errors.h"
#include "parse_number.h"

namespace {

struct LongTextCase {
    const char* kind;
    char separator;
    std::function<std::string(std::size_t)> make;  // a text of the given length
    bool valid;
    Extended value;  // when valid
};

const LongTextCase kCases[] = {
    {"leading zeros", ',', [](std::size_t n) { return std::string(n - 1, '0') + "1"; }, true, 1},
    {"blanks around", '.',
     [](std::size_t n) { return std::string(n / 2, ' ') + "5" + std::string(n - n / 2 - 1, ' '); },
     true, 5},
    {"fraction zeros", ',', [](std::size_t n) { return "0," + std::string(n - 3, '0') + "1"; },
     true, 0},
    {"exponent zeros", '.', [](std::size_t n) { return "7E" + std::string(n - 2, '0'); }, true, 7},
    {"mantissa overflow", ',', [](std::size_t n) { return std::string(n, '9'); }, false, 0},
    {"junk at the end", '.', [](std::size_t n) { return std::string(n - 1, '0') + "x"; }, false, 0},
};

void PrintTo(const LongTextCase& c, std::ostream* os) { *os << c.kind; }

// Parses the text; checks the outcome when asked.
void Parse(const LongTextCase& c, const std::string& text, bool check) {
    bool valid = true;
    Extended value = 0;
    try {
        value = ParseNumber(text, c.separator);
    } catch (const EConvertError& e) {
        valid = false;
        if (check) {
            EXPECT_EQ(e.Message().size(), text.size() + 38);  // the whole text is in the message
        }
    }
    if (check) {
        EXPECT_EQ(valid, c.valid);
        if (valid) {
            EXPECT_EQ(value, c.value);
        }
    }
}

// The least span of the clock that one sample takes: the clock's steps are
// coarse on some systems (Windows counts milliseconds, and of the wall).
constexpr std::clock_t kLeastSample = CLOCKS_PER_SEC / 50;

// Checks the outcome of parsing the text; returns the processor seconds a parse
// takes, from as many parses as fill one sample.
double TimedParse(const LongTextCase& c, const std::string& text) {
    Parse(c, text, true);
    long parses = 0;
    const std::clock_t start = std::clock();
    std::clock_t stop;
    do {
        Parse(c, text, false);
        ++parses;
        stop = std::clock();
    } while (stop - start < kLeastSample);
    return static_cast<double>(stop - start) / CLOCKS_PER_SEC / static_cast<double>(parses);
}

class ParseNumberLength : public ::testing::TestWithParam<LongTextCase> {};

TEST_P(ParseNumberLength, MillionCharactersParseInLinearTime) {
    const LongTextCase& c = GetParam();
    const std::string shorter = c.make(100'000);
    const std::string longer = c.make(1'000'000);
    ASSERT_EQ(longer.size(), 1'000'000u);
    // The least of several alternating runs: interference only ever adds time.
    double fastest_shorter = INFINITY;
    double fastest_longer = INFINITY;
    for (int run = 0; run < 9; ++run) {
        fastest_shorter = std::min(fastest_shorter, TimedParse(c, shorter));
        fastest_longer = std::min(fastest_longer, TimedParse(c, longer));
    }
    RecordProperty("seconds_1M", std::to_string(fastest_longer));
    RecordProperty("seconds_100k", std::to_string(fastest_shorter));
    // Ten times the text: a linear parse takes 10 to some 35 times as long, the
    // longer text no longer fitting the caches; a quadratic one 100 times.
    EXPECT_LT(fastest_longer, 50 * fastest_shorter)
        << c.kind << ": 1M characters " << fastest_longer << " s, 100k " << fastest_shorter << " s";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ParseNumberLength, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LongTextCase>& info) {
                             std::string name;
                             for (const char* p = info.param.kind; *p; ++p)
                                 if (*p != ' ') name += *p;
                             return name;
                         });

}  // namespace
