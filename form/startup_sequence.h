#pragma once
// The program's start, one sequence for every front end, each step the front
// end's own:
//   1. the arithmetic environment is set to the program's (extended.h), before
//      anything computes;
//   2. readSettings: what the window follows of the system's settings (the
//      decimal separator), and what the platform needs before its first call;
//   3. openApplication: the application object; where no screen can be used at
//      all, the front end may end the process there in its own way;
//   4. createWindow: the window, hidden, on its background picture. An
//      Exception of this step or the one before (a picture whose header cannot
//      be read, a window the system does not make) ends the start:
//      reportFailure says why, with ErrorBoxText of its message ("JPEG error
//      #55."), and the exit code is kStartFailedExitCode. There is no window
//      to show a result in, so the failure is no error box of the window's: on
//      Windows a message box, on Linux one line on standard error;
//   5. beforeShow (when given), show, then run: the event loop, whose result
//      is the exit code, 0 once the window is closed.
#include <functional>
#include <string>

// The exit code of a start that made no window.
inline constexpr int kStartFailedExitCode = 1;

struct StartupSteps {
    std::function<void()> readSettings;
    std::function<void()> openApplication;
    std::function<void()> createWindow;
    std::function<void(const std::string& message)> reportFailure;
    std::function<void()> beforeShow;
    std::function<void()> show;
    std::function<int()> run;
};

// Runs the steps in their order; returns the exit code.
int RunStartup(const StartupSteps& steps);
