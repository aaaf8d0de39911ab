#include "edit_box.h"

#include <cwchar>

#include "edit_limit.h"
#include "system_calls.h"
#include "window_subclass.h"

namespace {

constexpr wchar_t kLengthLimitTag[] = L"planet-exercise.edit.length-limit";

// The clipboard's text, or nothing.
std::wstring ClipboardText(HWND owner) {
    std::wstring text;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        } else {
            // Nothing is pasted: say which call failed where a debugger listens.
            OutputDebugStringW(L"planet-exercise: GlobalLock failed for the clipboard's text\n");
        }
    }
    CloseClipboard();
    return text;
}

// Whether replacing the selection of edit by inserted characters keeps it within the limit.
bool Fits(HWND edit, std::size_t inserted) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return EditFits(static_cast<std::size_t>(GetWindowTextLengthW(edit)), end - start, inserted);
}

// Whether the terminated text at text is longer than the limit; reads at most one
// character past it.
bool LongerThanLimit(const wchar_t* text) {
    return text != nullptr && wcsnlen(text, kMaxEditLength + 1) > kMaxEditLength;
}

LRESULT CALLBACK LengthLimit(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    // A text too long is refused before the box copies it, from this program or
    // another; the box's own limit holds only for what is typed or replaced.
    if (message == WM_SETTEXT && LongerThanLimit(reinterpret_cast<const wchar_t*>(lParam))) return FALSE;
    // A character typed into a full box is refused here, before the box lays
    // out its whole text again only to refuse it: a flood of them stays quick.
    if (message == WM_CHAR && wParam >= L' ' && !Fits(edit, 1)) return 0;
    if (message == WM_PASTE) {
        const std::wstring text = ClipboardText(edit);
        // A line break ends what a single-line box takes of a paste.
        const std::size_t length = text.find_first_of(L"\r\n") == std::wstring::npos
                                       ? text.size()
                                       : text.find_first_of(L"\r\n");
        if (!Fits(edit, length)) {
            MessageBeep(MB_OK);
            return 0;
        }
    }
    return CallBehind(kLengthLimitTag, edit, message, wParam, lParam);
}

}  // namespace

HWND CreateEditBox(HWND parent, int id, const std::wstring& text, const RECT& place) {
    HWND edit = CreateCheckedWindow(WS_EX_CLIENTEDGE, L"EDIT", text.c_str(),
                                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, place.left,
                                    place.top, place.right - place.left, place.bottom - place.top, parent,
                                    reinterpret_cast<HMENU>(INT_PTR{id}), nullptr, "an edit box");
    SendMessageW(edit, EM_SETLIMITTEXT, kMaxEditLength, 0);
    PutInFront(edit, kLengthLimitTag, &LengthLimit);
    return edit;
}
