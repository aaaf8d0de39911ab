// show_state_probe: ends with the start-up show state it was given as exit code
// (0 normal, 1 maximized, 2 minimized without activation).
#include "show_state.h"

int main() { return static_cast<int>(StartupShowState()); }
