// Number texts and units as the hint's sentence says them.
#include <gtest/gtest.h>

#include <QString>

#include "spoken_number.h"

namespace {

// Both members hold UTF-8, so a test decodes `text` with fromUtf8 and compares `spoken` with
// toStdString, which gives UTF-8 again.
struct SpokenCase {
    const char* text;
    const char* spoken;
};

// The sign and the exponent's sign are said separately: "-1E-300" has the word for minus before
// the 1 and again before the 300.
TEST(SpokenNumber, SaysTheSignSeparatorAndExponentInWordsAndLeavesTheDigits) {
    const SpokenCase cases[] = {
        {"0", "0"},
        {"14992503748", "14992503748"},
        {"2,355", "2 запятая 355"},
        {"2.355", "2 точка 355"},
        {"-0,5", "минус 0 запятая 5"},
        {"5,98836581709145E24", "5 запятая 98836581709145 умножить на десять в степени 24"},
        {"1E15", "1 умножить на десять в степени 15"},
        {"1,5E-7", "1 запятая 5 умножить на десять в степени минус 7"},
        {"-1E-300", "минус 1 умножить на десять в степени минус 300"},
        {"1,18973149535723E4932", "1 запятая 18973149535723 умножить на десять в степени 4932"},
    };
    for (const SpokenCase& c : cases)
        EXPECT_EQ(SpokenNumber(QString::fromUtf8(c.text)).toStdString(), c.spoken) << c.text;
}

// A box's text that is no number as the formatter writes one is said as it is.
TEST(SpokenNumber, LeavesOtherTextsAsTheyAre) {
    // Near misses of the number form: a separator or E lacking digits on one side, a small e, a
    // second separator. The last row catches a pattern whose end anchor lets a final line feed
    // pass.
    for (const char* text : {"", " 1", "1,", ",5", "1,5E", "E5", "1,5e3", "1 000", "abc", "INF", "NAN", "1,2,3",
                             "1,5\n"})
        EXPECT_EQ(SpokenNumber(QString::fromUtf8(text)).toStdString(), text) << text;
}

// "Гр/м³" needs its own wording, as joining the words for "Гр" and "М³" would give the wrong case
// ending; "М" alone and the empty text come back unchanged.
TEST(SpokenUnit, SaysTheHintBoxesUnitsInWords) {
    const SpokenCase cases[] = {
        {"Гр", "грамм"},
        {"М³", "кубических метров"},
        {"Гр/м³", "грамм на кубический метр"},
        {"М", "М"},
        {"", ""},
    };
    for (const SpokenCase& c : cases)
        EXPECT_EQ(SpokenUnit(QString::fromUtf8(c.text)).toStdString(), c.spoken);
}

}  // namespace
