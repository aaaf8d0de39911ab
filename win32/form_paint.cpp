// Form1's own painting: its background colour where the picture does not
// cover, the picture, then each label in table order, transparent.
#include <algorithm>
#include <optional>

#include "form1.h"
#include "window_description.h"

namespace {

// Rows of the client area drawn off screen at a time.
constexpr int kBandHeight = 64;

bool Intersects(const RECT& a, const RECT& b) {
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

// The system colour index of a colour the window takes from the system.
int SystemColourIndex(SystemColour colour) {
    switch (colour) {
        case SystemColour::ButtonFace:
            break;
    }
    return COLOR_BTNFACE;
}

// A palette selected into a device context and realized for the owner's
// lifetime; the one it replaced is selected back when it goes.
class SelectedPalette {
public:
    SelectedPalette(HDC dc, HPALETTE palette) : dc_(dc), old_(SelectPalette(dc, palette, FALSE)) { RealizePalette(dc); }
    ~SelectedPalette() { SelectPalette(dc_, old_, FALSE); }
    SelectedPalette(const SelectedPalette&) = delete;
    SelectedPalette& operator=(const SelectedPalette&) = delete;

private:
    HDC dc_;
    HPALETTE old_;
};

// The window's paint, from BeginPaint to EndPaint.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC Dc() const { return dc_; }
    const RECT& Area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

}  // namespace

// Drawn off screen a band of rows at a time, each band whole, picture and
// labels, before it is copied to the screen: no label is seen without its
// picture, and the buffer holds a band, not the whole window.
void TForm1::Paint() {
    std::exception_ptr failure;
    {
        const PaintScope paint(window_);
        HDC screen = paint.Dc();
        const RECT dirty = paint.Area();
        const int width = dirty.right - dirty.left;
        if (width <= 0 || dirty.bottom <= dirty.top) return;
        const OwnedMemoryDC dc(CreateCompatibleDC(screen));
        const OwnedBitmap buffer(
            CreateCompatibleBitmap(screen, width, std::min<int>(kBandHeight, dirty.bottom - dirty.top)));
        const SelectedObject bufferSelected(dc.Get(), buffer.Get());
        // A display of 256 colours or fewer shows the picture in the system's
        // halftone palette, which its halftone stretch draws in.
        const bool paletteDisplay = IsPaletteDisplay(screen);
        if (paletteDisplay && !palette_) palette_.Reset(CreateHalftonePalette(screen));
        std::optional<SelectedPalette> screenPalette;
        std::optional<SelectedPalette> bufferPalette;
        if (paletteDisplay) {
            screenPalette.emplace(screen, palette_.Get());
            bufferPalette.emplace(dc.Get(), palette_.Get());
        }
        SetBkMode(dc.Get(), TRANSPARENT);
        const SelectedObject fontKept(dc.Get(), GetCurrentObject(dc.Get(), OBJ_FONT));
        const RECT picture{pictureRect_.left - scroll_.x, pictureRect_.top - scroll_.y,
                           pictureRect_.left + pictureRect_.width - scroll_.x,
                           pictureRect_.top + pictureRect_.height - scroll_.y};
        for (int top = dirty.top; top < dirty.bottom; top += kBandHeight) {
            const RECT band{dirty.left, top, dirty.right, std::min<LONG>(top + kBandHeight, dirty.bottom)};
            // The band's client coordinates fall on the buffer's origin.
            SetViewportOrgEx(dc.Get(), -band.left, -band.top, nullptr);
            FillRect(dc.Get(), &band, GetSysColorBrush(SystemColourIndex(kForm1Description.background)));
            if (!failure && Intersects(band, picture)) {
                try {
                    picture_.Paint(dc.Get(), picture);
                } catch (...) {
                    failure = std::current_exception();
                }
            }
            for (const Label& label : labels_) {
                const RECT place{label.rect.left - scroll_.x, label.rect.top - scroll_.y,
                           label.rect.left + label.rect.width - scroll_.x,
                           label.rect.top + label.rect.height - scroll_.y};
                if (label.caption.empty() || !Intersects(band, place)) continue;
                SelectObject(dc.Get(), label.font);
                SetTextColor(dc.Get(), label.colour);
                // One line from its top left corner, unclipped, as DrawText draws it with
                // DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP, without measuring it again; a
                // condensed caption with each character at its own advance.
                const bool condensed = label.advances.size() == label.caption.size();
                ExtTextOutW(dc.Get(), place.left, place.top, 0, nullptr, label.caption.c_str(),
                            static_cast<UINT>(label.caption.size()), condensed ? label.advances.data() : nullptr);
            }
            BitBlt(screen, band.left, band.top, width, band.bottom - band.top, dc.Get(), band.left, band.top,
                   SRCCOPY);
        }
    }
    // A damaged picture is reported once the paint is over.
    if (failure && reportError_) reportError_(failure);
}
