// What a screen reader is told: numbers and units in words, the hint's sentence
// and the buttons' descriptions.
#include <gtest/gtest.h>

#include "spoken_texts.h"

namespace {

// Compares spoken Russian wording with what the form's boxes and labels hold. SpokenNumber and
// SpokenUnit are tested on single texts through this pair; the later tests fill an
// ExerciseFormState and check the sentences and button descriptions made from it.
struct SpokenCase {
    const char* text;
    const char* spoken;
};

TEST(SpokenNumber, SaysTheSignSeparatorAndExponentInWordsAndLeavesTheDigits) {
    // A comma and a point are named differently, and a plus in the exponent is not spoken, so E+7
    // reads as E7 would.
    const SpokenCase cases[] = {
        {"0", "0"},
        {"14992503748", "14992503748"},
        {"2,355", "2 запятая 355"},
        {"2.355", "2 точка 355"},
        {"-0,5", "минус 0 запятая 5"},
        {"5,98836581709145E24", "5 запятая 98836581709145 умножить на десять в степени 24"},
        {"1E15", "1 умножить на десять в степени 15"},
        {"1,5E-7", "1 запятая 5 умножить на десять в степени минус 7"},
        {"1,5E+7", "1 запятая 5 умножить на десять в степени 7"},
        {"-1E-300", "минус 1 умножить на десять в степени минус 300"},
        {"1,18973149535723E4932", "1 запятая 18973149535723 умножить на десять в степени 4932"},
    };
    for (const SpokenCase& c : cases) EXPECT_EQ(SpokenNumber(c.text), c.spoken) << c.text;
}

// A box's text that is no number as the formatter writes one is said as it is.
TEST(SpokenNumber, LeavesOtherTextsAsTheyAre) {
    // Near misses: a digit missing beside the separator or after E, a lower-case e, a second sign
    // or separator, stray white space, and digits that are not ASCII.
    for (const char* text : {"", "-", " 1", "1 ", "1,", ",5", "1,5E", "1,5E-", "E5", "1,5e3", "1 000", "abc", "INF",
                             "NAN", "1,2,3", "--1", "1E5,5", "1,5\n", "١٢"})
        EXPECT_EQ(SpokenNumber(text), text) << text;
}

TEST(SpokenUnit, SaysTheBoxesUnitsInWords) {
    // A unit without a wording of its own, such as the last but one, comes back unchanged.
    const SpokenCase cases[] = {
        {"Гр", "грамм"},
        {"М³", "кубических метров"},
        {"Гр/м³", "грамм на кубический метр"},
        {"М", "метров"},
        {"М/с", "метров в секунду"},
        {"кг", "кг"},
        {"", ""},
    };
    for (const SpokenCase& c : cases) EXPECT_EQ(SpokenUnit(c.text), c.spoken) << c.text;
}

TEST(HintSentence, IsEmptyBeforeTheHintAndTellsTheThreeHintsAfter) {
    ExerciseFormState state;
    // Filled before any hint, to show that Label29 and not the boxes decides; a lone blank there
    // still counts as no hint.
    state.Edit6 = "-1,5E-7";
    EXPECT_EQ(HintSentence(state), "");
    state.Label29 = " ";
    EXPECT_EQ(HintSentence(state), "");
    state.Label29 = "Подсказка!";
    state.Edit8 = "2.5";
    // A box that holds no number goes into the sentence as typed.
    state.Edit9 = "abc";
    EXPECT_EQ(HintSentence(state),
              "Масса минус 1 запятая 5 умножить на десять в степени минус 7 грамм, объём 2 точка 5 кубических "
              "метров, плотность abc грамм на кубический метр.");
}

TEST(ActionAnnouncement, IsTheVerdictAfterButton1AndTheHintAfterButton2) {
    ExerciseFormState state;
    // The blanks around the verdict must not reach the spoken text.
    state.Label22 = " Задача решена верно! ";
    EXPECT_EQ(ActionAnnouncement(FormAction::Verdict, state), "Задача решена верно!");
    EXPECT_EQ(ActionAnnouncement(FormAction::Hint, state), "");
    EXPECT_EQ(Button1Description(state), "Задача решена верно!");
    EXPECT_EQ(Button2Description(state), "");
    state.Label29 = "Подсказка!";
    EXPECT_EQ(Button2Description(state), "Подсказка!");
    // rfind from position 0 tests only the start of the sentence; the boxes left untouched are
    // read as 0.
    EXPECT_EQ(ActionAnnouncement(FormAction::Hint, state).rfind("Масса 0 грамм, объём 0 кубических метров", 0), 0u);
}

}  // namespace
