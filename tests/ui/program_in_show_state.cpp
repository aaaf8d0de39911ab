// The program as it ships, shown in the start-up show state named by its one
// argument ("maximized" or "minimized-no-activate"; anything else is normal). This
// system starts no process in a show state, so the end-to-end tests pass one so.
#include <string_view>

#include "program.h"

int main(int argc, char** argv) {
    const std::string_view asked = argc > 1 ? argv[1] : "";
    ShowState state = ShowState::Normal;
    if (asked == "maximized") state = ShowState::Maximized;
    if (asked == "minimized-no-activate") state = ShowState::MinimizedNoActivate;
    return RunProgram(argc, argv, state);
}
