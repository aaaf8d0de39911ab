#pragma once
class QApplication;

// Watches for the first painted frame of any window of application: once that
// frame has been drawn and sent to the display, writes "frame" on the standard
// output and ends the event loop. Only the start-up benchmark's builds use it.
void InstallFirstFrameProbe(QApplication& application);
