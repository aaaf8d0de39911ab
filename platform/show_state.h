#pragma once
// How the window is first shown: the show state that the process was started with.

enum class ShowState {
    Normal,               // at its stored position and size
    Maximized,            // filling the screen
    MinimizedNoActivate,  // minimized, without taking the activation
};

// The start-up show state of this process. Defined once per operating system.
ShowState StartupShowState();
