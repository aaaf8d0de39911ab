#pragma once
#include <QByteArray>
#include <functional>

#include "embedded_assets.h"
#include "show_state.h"

class TApplication;

// Runs the program by the start-up sequence (startup_sequence.h): the
// arithmetic environment, no session bus of its own where none is announced
// (session_bus.h), the decimal separator, the application object, Form1 created
// hidden on backgroundPicture and shown in showState (the process's start-up
// show state, StartupShowState()), then the event loop; returns the exit code,
// 0 once the window is closed. A window that cannot be made (a picture whose
// header cannot be read) is one line on standard error, "<program>: <message>",
// and exit code kStartFailedExitCode.
// beforeShow, when given, runs once Form1 exists and before it is shown (the
// start-up benchmark watches for the first painted frame with it).
int RunProgram(int argc, char** argv, ShowState showState, const std::function<void(TApplication&)>& beforeShow = {},
               const QByteArray& backgroundPicture = BackgroundPictureData());
