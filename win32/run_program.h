#pragma once
// The program's run, from the arithmetic environment to the end of the loop.
#include <cstdint>
#include <functional>
#include <span>

#include "show_state.h"

class TApplication;

// The background picture carried in the program's resources.
std::span<const std::uint8_t> BackgroundPictureResource();

// Runs the program: the arithmetic environment, the decimal separator, the
// application object, Form1 created hidden and shown in showState, then the
// message loop; returns the exit code, 0 once the window is closed. beforeShow,
// when given, runs once Form1 exists and before it is shown.
int RunProgram(ShowState showState, const std::function<void(TApplication&)>& beforeShow = {});
