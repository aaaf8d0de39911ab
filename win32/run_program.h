#pragma once
// The program's run, by the start-up sequence (startup_sequence.h).
#include <cstdint>
#include <functional>
#include <span>

#include "show_state.h"

class TApplication;

// The background picture carried in the program's resources.
std::span<const std::uint8_t> BackgroundPictureResource();

// Runs the program: the arithmetic environment, the decimal separator, the
// application object, Form1 created hidden on picture and shown in showState,
// then the message loop; returns the exit code, 0 once the window is closed. A
// window that cannot be made (a picture whose header cannot be read) is told in
// a message box, and the exit code is kStartFailedExitCode. beforeShow, when
// given, runs once Form1 exists and before it is shown.
int RunProgram(ShowState showState, const std::function<void(TApplication&)>& beforeShow = {},
               std::span<const std::uint8_t> picture = BackgroundPictureResource());
