// A POSIX system passes no show state to a process: the window is shown normally.
#include "show_state.h"

ShowState StartupShowState() { return ShowState::Normal; }
