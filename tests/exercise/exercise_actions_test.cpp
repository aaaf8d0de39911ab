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
    void TearDown() override { ResetArithmeticEnvironment(); }
    std::string T(const char* text) const { return WithSeparator(text, GetParam()); }
    void Judge(ExerciseFormState& form) { Button1Click(form, values, GetParam()); }
    void Hint(ExerciseFormState& form) { Button2Click(form, values, GetParam()); }

    ExerciseValues values;
};

using Action = void (*)(ExerciseFormState&, ExerciseValues&, char);

void SetGiven(ExerciseFormState& form, const char* r, const char* R, const char* V) {
    form.Edit1 = r;
    form.Edit3 = R;
    form.Edit5 = V;
}

TEST_P(ExerciseActionsTest, HintShowsTheComputedValuesAndDisablesJudging) {
    ExerciseFormState form;
    SetGiven(form, "1", "1", "1");
    Hint(form);

    ExerciseFormState expected;
    SetGiven(expected, "1", "1", "1");
    expected.Edit6 = T("14992503748,1259");
    expected.Edit8 = T("2,355");
    expected.Edit9 = T("6366243629,77747");
    expected.Label29 = "Подсказка!";
    expected.Button1Enabled = false;
    EXPECT_EQ(form, expected);
}

TEST_P(ExerciseActionsTest, AnotherHintRecomputesFromTheCurrentTexts) {
    ExerciseFormState form;
    SetGiven(form, "1", "1", "1");
    Hint(form);
    form.Edit3 = "2";
    form.Edit6 = "typed over";
    Hint(form);
    EXPECT_EQ(form.Edit6, T("14992503748,1259"));
    EXPECT_EQ(form.Edit8, T("18,84"));
    EXPECT_EQ(form.Edit9, T("795780453,722183"));
    EXPECT_EQ(form.Label29, "Подсказка!");
    EXPECT_EQ(form.Label22, "Задача не решена.");
}

TEST_P(ExerciseActionsTest, JudgesTheStudentsDensity) {
    struct Case {
        const char* density;
        const char* verdict;
    };
    const Case cases[] = {
        {"9700,12853843779", "Задача решена верно!"},
        {"9700", "Задача решена верно!"},
        {"9300", "Задача решена верно!"},
        {"10200", "Задача решена неверно!"},
        {"-9700", "Задача решена неверно!"},
        {" 9,7E3 ", "Задача решена верно!"},
    };
    for (const Case& c : cases) {
        ExerciseFormState form;
        SetGiven(form, "6400000", "6400000", "7900");
        form.Edit2 = T("5,98E24");
        form.Edit7 = T("6,17E20");
        form.Edit4 = T(c.density);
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
    const std::string other_separator = GetParam() == ',' ? "1.5" : "1,5";
    const std::string other_separator_message = "'" + other_separator + "' is not a valid floating point value";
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
        const char* Case::*message;
    } actions[] = {{"Button1Click", Button1Click, &Case::judge_message},
                   {"Button2Click", Button2Click, &Case::hint_message}};
    for (const Case& c : cases) {
        for (const auto& a : actions) {
            ExerciseFormState form;
            SetGiven(form, "1", "1", "1");
            form.Edit4 = T("6366243629,77747");
            c.edit(form);
            const ExerciseFormState before = form;
            const char* message = c.*a.message;
            std::string raised = "no error";
            try {
                a.action(form, values, GetParam());
            } catch (const Exception& e) {
                raised = e.Message();
            }
            EXPECT_EQ(raised, message != nullptr ? message : "no error") << a.name << ", " << c.what;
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
    form.Edit1 = form.Edit9;  // the hint density, still with the old separator
    EXPECT_THROW(Button2Click(form, values, other), EConvertError);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, ExerciseActionsTest, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "Point"; });

}  // namespace
