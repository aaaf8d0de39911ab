/*
 * Runs the front end's steps in a fixed order, turning an Exception while the window is being made
 * into an exit code.
 */
#include "startup_sequence.h"

#include "errors.h"
#include "extended.h"

int RunStartup(const StartupSteps& steps) {
    ResetArithmeticEnvironment();
    steps.readSettings();
    try {
        steps.openApplication();
        steps.createWindow();
    } catch (const Exception& error) {
        steps.reportFailure(ErrorBoxText(error.Message()));
        return kStartFailedExitCode;
    }
    // Only this step may be left empty.
    if (steps.beforeShow) steps.beforeShow();
    steps.show();
    return steps.run();
}
