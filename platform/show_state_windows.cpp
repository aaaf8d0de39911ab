// The show state that the starting process asked for in this process's start-up
// information; without one the window is shown normally.
#include <windows.h>

#include "show_state.h"

ShowState StartupShowState() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if ((startup.dwFlags & STARTF_USESHOWWINDOW) == 0) return ShowState::Normal;
    switch (startup.wShowWindow) {
        case SW_SHOWMAXIMIZED: return ShowState::Maximized;
        case SW_SHOWMINNOACTIVE: return ShowState::MinimizedNoActivate;
        default: return ShowState::Normal;
    }
}
