#pragma once
// A window's icons from one icon resource of the program, each size loaded when
// first needed: the small one that the caption draws, the large one when the
// shell asks for it (WM_GETICON), so that an icon nobody shows is never made.
#include <windows.h>

#include "owned_handles.h"

class WindowIcons {
public:
    explicit WindowIcons(int resource) : resource_(resource) {}

    // The icon of kind ICON_BIG, or ICON_SMALL (ICON_SMALL2 too), loaded on the
    // first request; null where the resource has none.
    HICON Get(WPARAM kind);

    // Gives window its small icon, which its caption draws, as WM_SETICON.
    void SetSmallIcon(HWND window);

private:
    int resource_;
    OwnedIcon big_;
    OwnedIcon small_;
};
