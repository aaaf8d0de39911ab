#pragma once
#include <functional>

class TApplication;

// Runs the program: the arithmetic environment, the decimal separator, the
// application object, Form1 created hidden and shown by the start-up show state,
// then the event loop; returns the exit code, 0 once the window is closed.
// beforeShow, when given, runs once Form1 exists and before it is shown (the
// start-up benchmark watches for the first painted frame with it).
int RunProgram(int argc, char** argv, const std::function<void(TApplication&)>& beforeShow = {});
