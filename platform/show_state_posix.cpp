#include "show_state.h"

ShowState StartupShowState() { return ShowState::Normal; }
