#pragma once
#include <functional>

#include "show_state.h"

class TApplication;

// Runs the program: the arithmetic environment, no session bus of its own where
// none is announced (session_bus.h), the decimal separator, the
// application object, Form1 created hidden and shown in showState (the process's
// start-up show state, StartupShowState()), then the event loop; returns the exit
// code, 0 once the window is closed.
// beforeShow, when given, runs once Form1 exists and before it is shown (the
// start-up benchmark watches for the first painted frame with it).
int RunProgram(int argc, char** argv, ShowState showState,
               const std::function<void(TApplication&)>& beforeShow = {});
