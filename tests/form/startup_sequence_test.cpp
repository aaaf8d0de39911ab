// The start-up sequence: its steps in order, and a window that cannot be made
// ending the start with its message and exit code 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors.h"
#include "startup_sequence.h"

namespace {

// Stands in for the real start-up steps and notes the name of each one as RunStartup calls it, so
// the tests can compare the whole order as a list. Either creation step can be told to throw,
// which shows what is skipped afterwards and what message is reported.
struct Recorder {
    std::vector<std::string> steps;
    StartupSteps Steps(bool windowFails, bool applicationFails = false) {
        return {
            [this] { steps.push_back("settings"); },
            [this, applicationFails] {
                // Noted before the throw, so a failing step still appears in the list.
                steps.push_back("application");
                if (applicationFails) throw Exception("CreateWindowExW failed for the application window");
            },
            [this, windowFails] {
                steps.push_back("window");
                // Has no full stop, so the one in the expected report must come from RunStartup.
                if (windowFails) throw Exception("JPEG error #55");
            },
            [this](const std::string& message) { steps.push_back("failure: " + message); },
            [this] { steps.push_back("before show"); },
            [this] { steps.push_back("show"); },
            [this] {
                steps.push_back("run");
                return 0;
            },
        };
    }
};

TEST(RunStartup, RunsEveryStepInOrderAndEndsWithTheLoopsExitCode) {
    Recorder recorder;
    EXPECT_EQ(RunStartup(recorder.Steps(false)), 0);
    EXPECT_EQ(recorder.steps,
              (std::vector<std::string>{"settings", "application", "window", "before show", "show", "run"}));
}

// After a failure neither the show steps nor the loop may run, and the result is 1 whichever
// creation step threw.
TEST(RunStartup, AWindowThatCannotBeMadeIsReportedWithItsFullStopAndEndsWithOne) {
    Recorder recorder;
    EXPECT_EQ(RunStartup(recorder.Steps(true)), 1);
    EXPECT_EQ(recorder.steps,
              (std::vector<std::string>{"settings", "application", "window", "failure: JPEG error #55."}));
    // The second run writes to the same list, so the first run's steps must go.
    recorder.steps.clear();
    EXPECT_EQ(RunStartup(recorder.Steps(false, true)), 1);
    EXPECT_EQ(recorder.steps,
              (std::vector<std::string>{"settings", "application",
                                        "failure: CreateWindowExW failed for the application window."}));
}

}  // namespace
