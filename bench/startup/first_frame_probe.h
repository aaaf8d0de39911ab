#pragma once
#include <optional>
#include <utility>
#include <vector>

class QApplication;

// What the latency probe does once the first frame is out: it types "5" into the
// edit box `editBox` (which has the focus) and clicks the button `button`, each
// through the X server's test extension as a user's input, and waits each time
// for the paint of the control that shows the result (the edit box itself, and
// `paintedByClick`). Controls are found by object name; `presetTexts` (edit box,
// text) are written before the window is shown.
struct InputLatencyProbe {
    const char* editBox;
    const char* button;
    const char* paintedByClick;
    std::vector<std::pair<const char*, const char*>> presetTexts;
};

// Watches for the first painted frame of any window of application: once that
// frame has been drawn and sent to the display, writes "frame" on the standard
// output. Without a latency probe it then ends the event loop; with one it goes
// on to write "key <seconds>" and "click <seconds>", each the time from sending
// the input to its painted and flushed result, and then ends the loop. Only the
// start-up benchmark's builds use it.
void InstallFirstFrameProbe(QApplication& application, std::optional<InputLatencyProbe> latency = std::nullopt);
