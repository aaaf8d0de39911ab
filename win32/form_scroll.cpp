// Form1's scrolling: a scroll bar on a side where the client area is shorter
// than the content's extent, a line step of 8 pixels, a page step of the visible
// part, the content moved when a dragged thumb is released, and a control that
// gets the focus scrolled into view.
#include <algorithm>

#include "form1.h"


// Recomputes both bars from the content's extent and the room the window has, then brings the
// scroll position back into range, so that enlarging the window leaves no empty strip past the
// content's end.
void TForm1::UpdateScrollBars() {
    RECT client;
    GetClientRect(window_, &client);
    const LONG style = GetWindowLongW(window_, GWL_STYLE);
    // The client area measured without scroll bars.
    int width = client.right + ((style & WS_VSCROLL) != 0 ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    int height = client.bottom + ((style & WS_HSCROLL) != 0 ? GetSystemMetrics(SM_CYHSCROLL) : 0);
    const Size extent = ContentExtent();
    // A bar shown on one side takes room from the other, so both sides are decided together, from
    // a size that does not depend on which bars are up now.
    const ScrollBars bars =
        ShownScrollBars({width, height}, extent, GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
    const bool vertical = bars.vertical;
    const bool horizontal = bars.horizontal;
    if (vertical) width -= GetSystemMetrics(SM_CXVSCROLL);
    if (horizontal) height -= GetSystemMetrics(SM_CYHSCROLL);
    // The inner max keeps the upper bound at 0 or more when the content fits, since std::clamp
    // requires its bounds in order. A side without a bar goes back to 0.
    const int x = horizontal ? std::clamp<int>(scroll_.x, 0, std::max<int>(0, extent.width - width)) : 0;
    const int y = vertical ? std::clamp<int>(scroll_.y, 0, std::max<int>(0, extent.height - height)) : 0;
    auto set = [this](int bar, bool shown, int range, int page, int position) {
        // The range is inclusive and the furthest position is nMax - nPage + 1: an extent of 600
        // in a height of 400 gives nMax 599 and a last position of 200.
        SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, shown ? range - 1 : 0,
                        static_cast<UINT>(shown ? page : 0), position, 0};
        SetScrollInfo(window_, bar, &info, FALSE);
        ShowScrollBar(window_, bar, shown ? TRUE : FALSE);
    };
    set(SB_VERT, vertical, extent.height, height, y);
    set(SB_HORZ, horizontal, extent.width, width, x);
    ScrollTo(x, y);
}

void TForm1::ScrollTo(int x, int y) {
    if (x == scroll_.x && y == scroll_.y) return;
    const int dx = scroll_.x - x;
    const int dy = scroll_.y - y;
    // Stored before the window is invalidated, because Paint subtracts scroll_ from every position
    // it draws.
    scroll_ = {x, y};
    SetScrollPos(window_, SB_HORZ, x, TRUE);
    SetScrollPos(window_, SB_VERT, y, TRUE);
    // Going from 0 to 8 gives an offset of -8, so the content moves up or left. SW_SCROLLCHILDREN
    // takes the child windows along with the painted labels.
    ScrollWindowEx(window_, dx, dy, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE);
}

void TForm1::OnScroll(int bar, WPARAM wParam) {
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(window_, bar, &info);
    const int limit = std::max(0, info.nMax - static_cast<int>(info.nPage) + 1);
    int position = info.nPos;
    switch (LOWORD(wParam)) {
        case SB_LINEUP: position -= kScrollLineStep; break;
        case SB_LINEDOWN: position += kScrollLineStep; break;
        case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
        case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
        // nTrackPos holds the full 32-bit position, where the message itself carries only 16 bits.
        case SB_THUMBPOSITION: position = info.nTrackPos; break;
        case SB_TOP: position = 0; break;
        case SB_BOTTOM: position = limit; break;
        // SB_THUMBTRACK and SB_ENDSCROLL end here and move nothing.
        default: return;
    }
    position = std::clamp(position, 0, limit);
    if (bar == SB_HORZ) ScrollTo(position, scroll_.y);
    else ScrollTo(scroll_.x, position);
}

// Does nothing for a window that is not among children_. Here the client area is taken as it
// stands, without the bars.
void TForm1::ScrollIntoView(HWND control) {
    for (const Child& child : children_) {
        if (child.window != control) continue;
        RECT client;
        GetClientRect(window_, &client);
        const int x = PositionShowing(scroll_.x, child.rect.left, child.rect.left + child.rect.width, client.right);
        const int y = PositionShowing(scroll_.y, child.rect.top, child.rect.top + child.rect.height, client.bottom);
        const Size extent = ContentExtent();
        ScrollTo(std::clamp<int>(x, 0, std::max<int>(0, extent.width - client.right)),
                 std::clamp<int>(y, 0, std::max<int>(0, extent.height - client.bottom)));
    }
}
