/*
 * Checks how an error message is completed for display, and which part of it an exception reports
 * as quoted outside text.
 */
#include <gtest/gtest.h>

#include "errors.h"

namespace {

TEST(ErrorBoxText, AppendsAPeriodAfterCharactersAboveIt) {
    struct Case {
        const char* message;
        const char* shown;
    };
    // The cases straddle the period, byte 46: ',' (44) and '-' (45) get nothing, '/' (47) gets a
    // period. The Cyrillic ending is byte 0xB0, 176 unsigned but -80 as a signed char, so it needs
    // an unsigned comparison.
    const Case cases[] = {
        {"Invalid floating point operation", "Invalid floating point operation."},
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"ends in a digit 7", "ends in a digit 7."},
        {"Задача", "Задача."},  // a Cyrillic letter ends in a byte above 0x80
        {"ends in a period.", "ends in a period."},
        {"ends in a comma,", "ends in a comma,"},
        {"ends in !", "ends in !"},
        {"ends in -", "ends in -"},
        {"(ends in)", "(ends in)"},
        {"ends in '", "ends in '"},
        {"ends in a slash/", "ends in a slash/."},  // '/' is 47
        {"ends in a space ", "ends in a space "},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

TEST(Errors, KnowWhereTheyQuoteATextFromOutside) {
    const EConvertError quoting("'", "a' b", "' is not a valid floating point value");
    EXPECT_EQ(quoting.Message(), "'a' b' is not a valid floating point value");
    // The outside text fills indexes 1 to 4, its own quote included, so searching for the next
    // quote would cut it short.
    EXPECT_EQ(quoting.Quoted(), (QuotedSpan{1, 4}));
    // Quotes inside a ready-made message are not parsed.
    EXPECT_EQ(EConvertError("'x' is not a valid floating point value").Quoted(), std::nullopt);
    EXPECT_EQ(EOverflow().Quoted(), std::nullopt);
}

}  // namespace
