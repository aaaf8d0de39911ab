#include <gtest/gtest.h>

#include <functional>

#include "errors.h"
#include "exercise_actions.h"
#include "format_number.h"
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

TEST_P(ExerciseActionsTest, FailureLeavesTheWindowStateUnchanged) {
    struct Case {
        const char* what;
        std::function<void(ExerciseFormState&)> edit;
        const char* message;
    };
    auto good = [this](ExerciseFormState& f) {
        SetGiven(f, "1", "1", "1");
        f.Edit4 = T("6366243629,77747");
    };
    const Case cases[] = {
        {"fresh window", [](ExerciseFormState&) {}, "Invalid floating point operation"},
        {"R = 0", [&](ExerciseFormState& f) { good(f); f.Edit3 = "0"; }, "Floating point division by zero"},
        {"V overflows the mass", [&](ExerciseFormState& f) { good(f); f.Edit5 = "1E150"; },
         "Floating point overflow"},
        {"r beyond the double range, R not a number",
         [&](ExerciseFormState& f) { good(f); f.Edit1 = "1E500"; f.Edit3 = "abc"; }, "Floating point overflow"},
        {"r not a number", [&](ExerciseFormState& f) { good(f); f.Edit1 = " 1 x "; },
         "' 1 x ' is not a valid floating point value"},
        {"R empty", [&](ExerciseFormState& f) { good(f); f.Edit3 = ""; }, "'' is not a valid floating point value"},
        {"V with the other separator", [&](ExerciseFormState& f) {
             good(f);
             f.Edit5 = GetParam() == ',' ? "1.5" : "1,5";
         },
         GetParam() == ',' ? "'1.5' is not a valid floating point value" : "'1,5' is not a valid floating point value"},
        {"V beyond the extended range", [&](ExerciseFormState& f) { good(f); f.Edit5 = "1E4999"; },
         "'1E4999' is not a valid floating point value"},
    };
    const struct {
        const char* name;
        Action action;
    } actions[] = {{"Button1Click", Button1Click}, {"Button2Click", Button2Click}};
    for (const auto& a : actions) {
        for (const Case& c : cases) {
            ExerciseFormState form;
            c.edit(form);
            const ExerciseFormState before = form;
            try {
                a.action(form, values, GetParam());
                ADD_FAILURE() << a.name << ", " << c.what << ": no error";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), c.message) << a.name << ", " << c.what;
            }
            EXPECT_EQ(form, before) << a.name << ", " << c.what;
        }
    }
}

TEST_P(ExerciseActionsTest, JudgingReadsTheStudentsMassAndVolumeToo) {
    struct Case {
        const char* what;
        std::function<void(ExerciseFormState&)> edit;
        const char* message;
    };
    const Case cases[] = {
        {"mass not a number", [](ExerciseFormState& f) { f.Edit2 = "abc"; }, "'abc' is not a valid floating point value"},
        {"volume beyond the double range", [](ExerciseFormState& f) { f.Edit7 = "-1E400"; }, "Floating point overflow"},
        {"density empty", [](ExerciseFormState& f) { f.Edit4 = ""; }, "'' is not a valid floating point value"},
        {"density beside a zero computed density", [](ExerciseFormState& f) { f.Edit1 = "0"; f.Edit4 = "5"; },
         "Floating point division by zero"},
        {"zero density beside a zero computed one", [](ExerciseFormState& f) { f.Edit5 = "0"; f.Edit4 = "0"; },
         "Invalid floating point operation"},
    };
    for (const Case& c : cases) {
        ExerciseFormState form;
        SetGiven(form, "1", "1", "1");
        form.Edit4 = "6366243629";
        c.edit(form);
        const ExerciseFormState before = form;
        try {
            Judge(form);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message) << c.what;
        }
        EXPECT_EQ(form, before) << c.what;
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
