// The program as it ships, with the first-frame probe installed before its
// window is shown. Started with "latency", the probe also times a key typed into
// Edit1 and a click on Button2 to its painted hints (Edit9 is the last of them),
// with R and V set to 1 so that the hints can be computed.
#include <string_view>

#include "application.h"
#include "first_frame_probe.h"
#include "program.h"

int main(int argc, char** argv) {
    const bool latency = argc > 1 && std::string_view(argv[1]) == "latency";
    return RunProgram(argc, argv, StartupShowState(), [latency](TApplication& application) {
        if (!latency) {
            InstallFirstFrameProbe(application);
            return;
        }
        InstallFirstFrameProbe(application, InputLatencyProbe{"Edit1", "Button2", "Edit9", {{"Edit3", "1"}, {"Edit5", "1"}}});
    });
}
