// The errors that the exercise raises, as the window's click dispatch receives them.
#include <gtest/gtest.h>

#include <functional>

#include "errors.h"
#include "exercise_actions.h"
#include "extended.h"
#include "parse_number.h"

namespace {

// What the click dispatch receives from each failing step: the class it catches
// by (EMathError for the arithmetic, whose environment it then resets), the
// message in the error box, and the same text from what().
TEST(RaisedErrors, CarryTheirMessageAndKind) {
    struct Case {
        const char* what;
        std::function<void()> fail;
        const char* message;
        bool math_error;
    };
    const Case cases[] = {
        {"a text that is not a number", [] { ParseNumber("1,5x", ','); },
         "'1,5x' is not a valid floating point value", false},
        {"a division by zero", [] { CheckedDiv(1.0L, 0.0L); }, "Floating point division by zero", true},
        {"0 / 0", [] { CheckedDiv(0.0L, 0.0L); }, "Invalid floating point operation", true},
        {"a value beyond the double range", [] { CheckedToDouble(1e400L); }, "Floating point overflow", true},
        {"a hint for a fresh window", [] {
             ExerciseFormState form;
             ExerciseValues values;
             Button2Click(form, values, ',');
         },
         "Invalid floating point operation", true},
    };
    for (const Case& c : cases) {
        ResetArithmeticEnvironment();
        try {
            c.fail();
            ADD_FAILURE() << c.what << ": nothing raised";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message) << c.what;
            EXPECT_STREQ(e.what(), c.message) << c.what;
            EXPECT_EQ(dynamic_cast<const EMathError*>(&e) != nullptr, c.math_error) << c.what;
            EXPECT_EQ(dynamic_cast<const EAbort*>(&e), nullptr) << c.what;
        }
    }
    ResetArithmeticEnvironment();
}

}  // namespace
