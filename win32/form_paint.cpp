// Form1's own painting: the button-face colour where the picture does not
// cover, the picture, then each label in table order, transparent.
#include "form1.h"

#include <algorithm>

namespace {

// Rows of the client area drawn off screen at a time.
constexpr int kBandHeight = 64;

bool Intersects(const RECT& a, const RECT& b) {
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

}  // namespace

// Drawn off screen a band of rows at a time, each band whole, picture and
// labels, before it is copied to the screen: no label is seen without its
// picture, and the buffer holds a band, not the whole window.
void TForm1::Paint() {
    PAINTSTRUCT paint;
    HDC screen = BeginPaint(window_, &paint);
    const RECT dirty = paint.rcPaint;
    const int width = dirty.right - dirty.left;
    if (width <= 0 || dirty.bottom <= dirty.top) {
        EndPaint(window_, &paint);
        return;
    }
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP buffer = CreateCompatibleBitmap(screen, width, std::min<int>(kBandHeight, dirty.bottom - dirty.top));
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
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = GetCurrentObject(dc, OBJ_FONT);
    const RECT picture{pictureRect_.left - scroll_.x, pictureRect_.top - scroll_.y,
                       pictureRect_.left + pictureRect_.width - scroll_.x,
                       pictureRect_.top + pictureRect_.height - scroll_.y};
    std::exception_ptr failure;
    for (int top = dirty.top; top < dirty.bottom; top += kBandHeight) {
        const RECT band{dirty.left, top, dirty.right, std::min<LONG>(top + kBandHeight, dirty.bottom)};
        // The band's client coordinates fall on the buffer's origin.
        SetViewportOrgEx(dc, -band.left, -band.top, nullptr);
        FillRect(dc, &band, GetSysColorBrush(COLOR_BTNFACE));
        if (!failure && Intersects(band, picture)) {
            try {
                picture_.Paint(dc, picture);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        for (const Label& label : labels_) {
            RECT place{label.rect.left - scroll_.x, label.rect.top - scroll_.y,
                       label.rect.left + label.rect.width - scroll_.x, label.rect.top + label.rect.height - scroll_.y};
            if (label.caption.empty() || !Intersects(band, place)) continue;
            SelectObject(dc, label.font);
            SetTextColor(dc, label.colour);
            if (label.advances.size() == label.caption.size()) {
                // Condensed: each character at its own advance.
                ExtTextOutW(dc, place.left, place.top, 0, nullptr, label.caption.c_str(),
                            static_cast<UINT>(label.caption.size()), label.advances.data());
            } else {
                DrawTextW(dc, label.caption.c_str(), static_cast<int>(label.caption.size()), &place,
                          DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
            }
        }
        BitBlt(screen, band.left, band.top, width, band.bottom - band.top, dc, band.left, band.top, SRCCOPY);
    }
    SelectObject(dc, oldFont);
    if (oldPalette != nullptr) SelectPalette(dc, oldPalette, FALSE);
    if (oldScreenPalette != nullptr) SelectPalette(screen, oldScreenPalette, FALSE);
    SelectObject(dc, oldBuffer);
    DeleteObject(buffer);
    DeleteDC(dc);
    EndPaint(window_, &paint);
    // A damaged picture is reported once the paint is over.
    if (failure && reportError_) reportError_(failure);
}
