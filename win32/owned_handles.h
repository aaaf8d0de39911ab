#pragma once
// Small owners of GDI and USER handles: each frees its handle once, when it goes
// or is given another, so that nothing is freed by hand and nothing leaks when a
// constructor throws half-way. Movable, not copyable.
#include <windows.h>

#include <utility>

template <class Handle, auto Free>
class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(Handle handle) : handle_(handle) {}
    ~OwnedHandle() { Reset(); }
    OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;

    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    // Frees the handle held, if any, and holds `handle`.
    void Reset(Handle handle = nullptr) {
        if (handle_ != nullptr) Free(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = nullptr;
};

using OwnedFont = OwnedHandle<HFONT, &DeleteObject>;
using OwnedBitmap = OwnedHandle<HBITMAP, &DeleteObject>;
using OwnedPalette = OwnedHandle<HPALETTE, &DeleteObject>;
using OwnedMemoryDC = OwnedHandle<HDC, &DeleteDC>;
using OwnedIcon = OwnedHandle<HICON, &DestroyIcon>;

// Destroys a window whose procedure reaches its object through GWLP_USERDATA:
// the link is cut first, so that no message of its destruction reaches an
// object that is going.
inline void DestroyUnlinkedWindow(HWND window) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
}
using OwnedWindow = OwnedHandle<HWND, &DestroyUnlinkedWindow>;

// An object selected into a device context for the owner's lifetime; the one
// it replaced is selected back when it goes.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    ~SelectedObject() { SelectObject(dc_, old_); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// The screen's device context, released when the owner goes.
class ScreenDC {
public:
    ScreenDC() : dc_(GetDC(nullptr)) {}
    ~ScreenDC() { ReleaseDC(nullptr, dc_); }
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};
