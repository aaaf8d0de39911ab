/*
 * Decodes a JPEG at its first paint and draws it into a device context from one of two held forms.
 * Paint picks the form by the display: an indexed section at the picture's own size for a palette
 * display, otherwise 24-bit pixels already stretched to the target. The constructor reads just the
 * header, so damage in the body first shows in Paint. Whichever form is made first serves the
 * later paints too.
 */
#include "background_picture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "errors.h"
#include "jpeg_indexed_decoder.h"

namespace {

// Bytes of one row of an 8-bit device-independent bitmap: rows end on 4 bytes.
int DibStride(int width) { return (width + 3) & ~3; }

// A top-down device-independent section of width x height; its bits come back in bits.
OwnedBitmap CreateSection(const BITMAPINFO& info, void** bits) {
    const ScreenDC screen;
    OwnedBitmap bitmap(CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, bits, nullptr, 0));
    if (!bitmap) throw Exception("Out of system resources");
    return bitmap;
}

}  // namespace

bool IsPaletteDisplay(HDC dc) { return GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES) <= 8; }

BackgroundPicture::BackgroundPicture(std::span<const std::uint8_t> data)
    : data_(data), header_(ReadJpegHeader(data)) {}

void BackgroundPicture::DecodeStretched(int width, int height) {
    stretched_ = DecodeJpegStretched(data_, width, height, ChannelOrder::Bgr);
}

void BackgroundPicture::DecodeIndexed() {
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } info{};
    const IndexedPicture picture = DecodeJpegIndexed(data_, kQuantizedColours);
    info.header.biSize = sizeof(info.header);
    info.header.biWidth = picture.width;
    // A negative height makes the section top-down, the row order of the indices.
    info.header.biHeight = -picture.height;
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    info.header.biCompression = BI_RGB;
    info.header.biClrUsed = static_cast<DWORD>(picture.palette.size());
    for (std::size_t i = 0; i < picture.palette.size(); ++i) {
        const std::uint32_t rgb = picture.palette[i];
        // The entry carries blue in its lowest byte and RGBQUAD begins with blue: 0x112233 gives
        // blue 0x33, green 0x22, red 0x11.
        info.colours[i] = {static_cast<BYTE>(rgb), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb >> 16), 0};
    }
    void* bits = nullptr;
    OwnedBitmap bitmap = CreateSection(reinterpret_cast<const BITMAPINFO&>(info), &bits);
    // The section pads its rows to 4 bytes while the indices are packed, so rows are copied one by
    // one: a width of 5 has a stride of 8.
    const int stride = DibStride(picture.width);
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(bits) + static_cast<std::size_t>(y) * stride,
                    picture.indices.data() + static_cast<std::size_t>(y) * picture.width,
                    static_cast<std::size_t>(picture.width));
    }
    // Kept only once the rows are in, so a decoding that throws leaves Decoded() false and the
    // next paint tries again.
    bitmap_ = std::move(bitmap);
}

void BackgroundPicture::Paint(HDC dc, const RECT& target, bool paletteDisplay) {
    const int width = target.right - target.left;
    const int height = target.bottom - target.top;
    if (width <= 0 || height <= 0) return;
    // stretched_ takes the size of the first target and is drawn one to one, so later targets must
    // keep that size.
    if (!Decoded()) {
        if (paletteDisplay) DecodeIndexed();
        else DecodeStretched(width, height);
    }
    if (!stretched_.IsNull()) {
        // Only the rows inside dc's clipping, as a top-down 24-bit DIB of their
        // own, drawn one to one.
        RECT clip{};
        if (GetClipBox(dc, &clip) == ERROR || clip.bottom <= clip.top) clip = target;
        // With target.top 10, a clip from 30 to 50 and 100 rows, first is 20 and end is 40: 20
        // rows drawn from y 30.
        const int first = std::clamp<int>(clip.top - target.top, 0, stretched_.Height());
        const int end = std::clamp<int>(clip.bottom - target.top, first, stretched_.Height());
        if (first == end) return;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = stretched_.Width();
        info.bmiHeader.biHeight = -(end - first);
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        StretchDIBits(dc, target.left, target.top + first, stretched_.Width(), end - first, 0, 0, stretched_.Width(),
                      end - first, stretched_.Row(first), &info, DIB_RGB_COLORS, SRCCOPY);
        return;
    }
    const OwnedMemoryDC source(CreateCompatibleDC(dc));
    const SelectedObject selected(source.Get(), bitmap_.Get());
    SetStretchBltMode(dc, HALFTONE);
    // Windows asks for the brush origin to be set after HALFTONE, or the brushes may be
    // misaligned.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, target.left, target.top, width, height, source.Get(), 0, 0, header_.width, header_.height,
               SRCCOPY);
}
