// The program's entry. No argument, file or setting of its own is read; nothing
// is written.
#include <windows.h>

#include "run_program.h"

extern "C" int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
    return RunProgram(StartupShowState());
}
