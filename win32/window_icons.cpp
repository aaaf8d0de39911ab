#include "window_icons.h"

HICON WindowIcons::Get(WPARAM kind) {
    const bool big = kind == ICON_BIG;
    OwnedIcon& icon = big ? big_ : small_;
    if (!icon) {
        const int side = GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON);
        icon.Reset(static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource_), IMAGE_ICON, side, side, LR_DEFAULTCOLOR)));
    }
    return icon.Get();
}

void WindowIcons::SetSmallIcon(HWND window) {
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Get(ICON_SMALL)));
}
