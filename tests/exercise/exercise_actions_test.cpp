/*
 * Drives the judge and hint handlers, Button1Click and Button2Click, on a plain ExerciseFormState
 * and compares the whole state afterwards, so a change to a field that should have stayed alone
 * fails too. A test fills the edit texts, runs an action through the fixture and checks the
 * labels, edits and button flag, or the message raised. The form belongs to the test, while the
 * ExerciseValues is the fixture's and carries over from one action to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "errors.h"
#include "exercise_actions.h"
#include "with_separator.h"

namespace {

// Both actions run with "," and with "." as the separator; texts below are
// written with "," and rewritten for the separator in force.
class ExerciseActionsTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { ResetArithmeticEnvironment(); }
    // Runs even when a test body ends early, so the next test in the process does not inherit its
    // floating-point state.
    void TearDown() override { ResetArithmeticEnvironment(); }
    std::string T(const char* text) const { return WithSeparator(text, GetParam()); }
    void Judge(ExerciseFormState& form) { Button1Click(form, values, GetParam()); }
    void Hint(ExerciseFormState& form) { Button2Click(form, values, GetParam()); }

    // GoogleTest builds a new fixture for each test and separator, so results last across the
    // actions of one test but not beyond it.
    ExerciseValues values;
};

using Action = void (*)(ExerciseFormState&, ExerciseValues&, char);

// Writes the texts unchanged: a number with a fraction must go through T first, or it won't read
// under one of the separators.
void SetGiven(ExerciseFormState& form, const char* r, const char* R, const char* V) {
    form.Edit1 = r;
    form.Edit3 = R;
    form.Edit5 = V;
}

TEST_P(ExerciseActionsTest, HintShowsTheComputedValuesAndDisablesJudging) {
    ExerciseFormState form;
    SetGiven(form, "1", "1", "1");
    Hint(form);

    // Starts from a default form, so any field the hint changes beyond those set below shows up as
    // a difference.
    ExerciseFormState expected;
    SetGiven(expected, "1", "1", "1");
    // With r = R = V = 1 the mass is 1 / 6.67e-11, the volume 4/3 * 3.14, and the density their
    // quotient.
    expected.Edit6 = T("14992503748,1259");
    expected.Edit8 = T("4,18666666666667");
    expected.Edit9 = T("3581012041,74983");
    expected.Label29 = "Подсказка!";
    expected.Button1Enabled = false;
    EXPECT_EQ(form, expected);
}

TEST_P(ExerciseActionsTest, AnotherHintRecomputesFromTheCurrentTexts) {
    ExerciseFormState form;
    SetGiven(form, "1", "1", "1");
    Hint(form);
    // Doubling R multiplies the volume by 8 and divides the density by 8; the mass does not depend
    // on R and stays.
    form.Edit3 = "2";
    form.Edit6 = "typed over";
    Hint(form);
    EXPECT_EQ(form.Edit6, T("14992503748,1259"));
    EXPECT_EQ(form.Edit8, T("33,4933333333333"));
    EXPECT_EQ(form.Edit9, T("447626505,218728"));
    EXPECT_EQ(form.Label29, "Подсказка!");
    EXPECT_EQ(form.Label22, "Задача не решена.");
}

// The densities a student works out by the window's solution, the sphere's
// volume 4/3 * 3,14 * R^3 among them, and others near and far.
TEST_P(ExerciseActionsTest, JudgesTheStudentsDensity) {
    struct Case {
        const char *r, *R, *V, *density;
        const char* verdict;
    };
    // The verdict depends on entered / computed lying within 0.05 of 1: 5200 / 5456.32 is about
    // 0.953 and passes, 5750 / 5456.32 is about 1.054 and fails, and -5456 gives about -1.
    const Case cases[] = {
        {"6400000", "6400000", "7900", "5456,32230287126", "Задача решена верно!"},
        {"6400000", "6400000", "7900", "5456", "Задача решена верно!"},
        {"6400000", "6400000", "7900", "5200", "Задача решена верно!"},
        {"6400000", "6400000", "7900", "5750", "Задача решена неверно!"},
        {"6400000", "6400000", "7900", "-5456", "Задача решена неверно!"},
        {"6400000", "6400000", "7900", " 5,456E3 ", "Задача решена верно!"},
        // By the sphere's formula, rounded as a student writes it down.
        {"7000000", "6400000", "7500", "5378,81", "Задача решена верно!"},
        // With 3/4 * 3,14 in place of 4/3 * 3,14.
        {"7000000", "6400000", "7500", "9562,33", "Задача решена неверно!"},
        {"6400000", "6400000", "7900", "9700,12853843779", "Задача решена неверно!"},
    };
    for (const Case& c : cases) {
        ExerciseFormState form;
        SetGiven(form, c.r, c.R, c.V);
        // Judging parses the student's mass and volume too, so they need readable texts, although
        // the verdict compares only the density.
        form.Edit2 = T("5,98E24");
        form.Edit7 = T("1,1E21");
        form.Edit4 = T(c.density);
        // Copied before judging, so the verdict label is the only field allowed to change.
        ExerciseFormState expected = form;
        expected.Label22 = c.verdict;
        Judge(form);
        EXPECT_EQ(form, expected) << c.density;
        // Judging again is allowed while Button1 is enabled.
        Judge(form);
        EXPECT_EQ(form, expected) << c.density;
    }
}

// Each case edits a window that both actions accept; the judge and the hint then
// either fail with the message given, leaving the window state as it was, or,
// with no message, complete.
TEST_P(ExerciseActionsTest, FailureLeavesTheWindowStateUnchanged) {
    struct Case {
        const char* what;
        std::function<void(ExerciseFormState&)> edit;
        const char* judge_message;
        const char* hint_message;
    };
    // Both strings must outlive the cases table, which keeps c_str() pointers into them and a
    // lambda that captures by reference.
    const std::string other_separator = GetParam() == ',' ? "1.5" : "1,5";
    const std::string other_separator_message = "'" + other_separator + "' is not a valid floating point value";
    // A null message means the action must complete. The row with two bad texts fixes the order:
    // 1E500 reads as an extended value but overflows as a double before "abc" is reached. For V =
    // 1E150 the square, 1E300, still fits a double; dividing by 6.67e-11 takes the mass past its
    // range.
    const Case cases[] = {
        {"fresh window", [](ExerciseFormState& f) { f = ExerciseFormState(); },
         "Invalid floating point operation", "Invalid floating point operation"},
        {"R = 0", [](ExerciseFormState& f) { f.Edit3 = "0"; },
         "Floating point division by zero", "Floating point division by zero"},
        {"V overflows the mass", [](ExerciseFormState& f) { f.Edit5 = "1E150"; },
         "Floating point overflow", "Floating point overflow"},
        {"r beyond the double range, R not a number", [](ExerciseFormState& f) { f.Edit1 = "1E500"; f.Edit3 = "abc"; },
         "Floating point overflow", "Floating point overflow"},
        {"r not a number", [](ExerciseFormState& f) { f.Edit1 = " 1 x "; },
         "' 1 x ' is not a valid floating point value", "' 1 x ' is not a valid floating point value"},
        {"R empty", [](ExerciseFormState& f) { f.Edit3 = ""; },
         "'' is not a valid floating point value", "'' is not a valid floating point value"},
        {"V with the other separator", [&](ExerciseFormState& f) { f.Edit5 = other_separator; },
         other_separator_message.c_str(), other_separator_message.c_str()},
        {"V beyond the extended range", [](ExerciseFormState& f) { f.Edit5 = "1E4999"; },
         "'1E4999' is not a valid floating point value", "'1E4999' is not a valid floating point value"},
        // The student's texts: judging reads all three, the hint none.
        {"mass not a number", [](ExerciseFormState& f) { f.Edit2 = "abc"; },
         "'abc' is not a valid floating point value", nullptr},
        {"volume beyond the double range", [](ExerciseFormState& f) { f.Edit7 = "-1E400"; },
         "Floating point overflow", nullptr},
        {"density empty", [](ExerciseFormState& f) { f.Edit4 = ""; },
         "'' is not a valid floating point value", nullptr},
        {"density beside a zero computed density", [](ExerciseFormState& f) { f.Edit1 = "0"; f.Edit4 = "5"; },
         "Floating point division by zero", nullptr},
        {"zero density beside a zero computed one", [](ExerciseFormState& f) { f.Edit5 = "0"; f.Edit4 = "0"; },
         "Invalid floating point operation", nullptr},
    };
    const struct {
        const char* name;
        Action action;
        // A pointer to member picks the message column of Case that belongs to the action, so one
        // loop serves both.
        const char* Case::*message;
    } actions[] = {{"Button1Click", Button1Click, &Case::judge_message},
                   {"Button2Click", Button2Click, &Case::hint_message}};
    for (const Case& c : cases) {
        for (const auto& a : actions) {
            ExerciseFormState form;
            SetGiven(form, "1", "1", "1");
            form.Edit4 = T("3581012041,74983");
            c.edit(form);
            // Taken after the edit, so the comparison covers the bad text itself as well as the
            // untouched fields.
            const ExerciseFormState before = form;
            const char* message = c.*a.message;
            // Stands for completion, so the single comparison below catches a missing error, an
            // unexpected one and a wrong message.
            std::string raised = "no error";
            try {
                a.action(form, values, GetParam());
            } catch (const Exception& e) {
                raised = e.Message();
            }
            EXPECT_EQ(raised, message != nullptr ? message : "no error") << a.name << ", " << c.what;
            // An action that completes writes its results to the form, so only failures are held
            // to the earlier state.
            if (message != nullptr) {
                EXPECT_EQ(form, before) << a.name << ", " << c.what;
            }
        }
    }
}

TEST_P(ExerciseActionsTest, HintsWrittenBeforeASeparatorChangeNoLongerRead) {
    ExerciseFormState form;
    SetGiven(form, "1", "1", "1");
    Hint(form);
    const char other = GetParam() == ',' ? '.' : ',';
    // R and V are still "1", which reads under either separator, so this text alone can cause the
    // error.
    form.Edit1 = form.Edit9;  // the hint density, still with the old separator
    EXPECT_THROW(Button2Click(form, values, other), EConvertError);
}

// The suffixes are spelled out because GoogleTest does not accept punctuation such as ',' or '.'
// in parameter names.
INSTANTIATE_TEST_SUITE_P(BothSeparators, ExerciseActionsTest, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "Point"; });

}  // namespace
