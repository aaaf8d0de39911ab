// Form1's own painting: the button-face colour where the picture does not
// cover, the picture, then each label in table order, transparent.
#include "form1.h"

void TForm1::Paint() {
    PAINTSTRUCT paint;
    HDC screen = BeginPaint(window_, &paint);
    RECT client;
    GetClientRect(window_, &client);
    // Drawn off screen first, so that no label is seen without its picture.
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP buffer = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ oldBuffer = SelectObject(dc, buffer);
    // A display of 256 colours or fewer shows the picture in the system's halftone
    // palette, which its halftone stretch draws in.
    HPALETTE oldScreenPalette = nullptr;
    HPALETTE oldPalette = nullptr;
    if (IsPaletteDisplay(screen)) {
        if (palette_ == nullptr) palette_ = CreateHalftonePalette(screen);
        oldScreenPalette = SelectPalette(screen, palette_, FALSE);
        RealizePalette(screen);
        oldPalette = SelectPalette(dc, palette_, FALSE);
        RealizePalette(dc);
    }
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const RECT picture{pictureRect_.left - scroll_.x, pictureRect_.top - scroll_.y,
                       pictureRect_.left + pictureRect_.width - scroll_.x,
                       pictureRect_.top + pictureRect_.height - scroll_.y};
    std::exception_ptr failure;
    try {
        picture_.Paint(dc, picture);
    } catch (...) {
        failure = std::current_exception();
    }
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = GetCurrentObject(dc, OBJ_FONT);
    for (const Label& label : labels_) {
        if (label.caption.empty()) continue;
        SelectObject(dc, label.font);
        SetTextColor(dc, label.colour);
        RECT place{label.rect.left - scroll_.x, label.rect.top - scroll_.y,
                   label.rect.left + label.rect.width - scroll_.x, label.rect.top + label.rect.height - scroll_.y};
        if (label.advances.size() == label.caption.size()) {
            // Condensed: each character at its own advance.
            ExtTextOutW(dc, place.left, place.top, 0, nullptr, label.caption.c_str(),
                        static_cast<UINT>(label.caption.size()), label.advances.data());
        } else {
            DrawTextW(dc, label.caption.c_str(), static_cast<int>(label.caption.size()), &place,
                      DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        }
    }
    SelectObject(dc, oldFont);
    BitBlt(screen, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
           paint.rcPaint.bottom - paint.rcPaint.top, dc, paint.rcPaint.left, paint.rcPaint.top, SRCCOPY);
    if (oldPalette != nullptr) SelectPalette(dc, oldPalette, FALSE);
    if (oldScreenPalette != nullptr) SelectPalette(screen, oldScreenPalette, FALSE);
    SelectObject(dc, oldBuffer);
    DeleteObject(buffer);
    DeleteDC(dc);
    EndPaint(window_, &paint);
    // A damaged picture is reported once the paint is over.
    if (failure && reportError_) reportError_(failure);
}
