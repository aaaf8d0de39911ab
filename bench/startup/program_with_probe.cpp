// The program as it ships, with the first-frame probe installed before its
// window is shown.
#include "application.h"
#include "first_frame_probe.h"
#include "program.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv, StartupShowState(),
                      [](TApplication& application) { InstallFirstFrameProbe(application); });
}
