// Sends another program's Edit1 a message, as any program on the desktop can:
//   edit-message.exe settext N      WM_SETTEXT with N characters "7"
//   edit-message.exe replacesel N   EM_REPLACESEL of the selection by N characters
//   edit-message.exe chars N        N WM_CHAR messages of "7", posted, and a wait
//                                   until they are handled
//   edit-message.exe paste N        N characters on the clipboard, then WM_PASTE
//   edit-message.exe postquit       WM_QUIT posted to the window's thread
//   edit-message.exe type TEXT [N]  WM_SETTEXT with TEXT, to the Nth edit box
//   edit-message.exe click CAPTION  a click posted to the button of that caption
//   edit-message.exe frame          the window's frame: "frame LEFT TOP WIDTH HEIGHT"
//   edit-message.exe length         only the report
// and, with no window needed:
//   edit-message.exe box TEXT       a message box as the error box, with TEXT:
//                                   what the box looks like with no mark in it
// Edit1 is the first edit box of the window of class TForm1. Prints the message's
// result ("result R" or "timeout") and then "length L": Edit1's text length after
// it. Exit code 0 when both were had, 1 when the window is not there or no longer
// answers.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr UINT kTimeoutMs = 30000;

bool SetClipboardText(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    bool set = false;
    if (data != nullptr) {
        std::memcpy(GlobalLock(data), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        GlobalUnlock(data);
        set = SetClipboardData(CF_UNICODETEXT, data) != nullptr;
        if (!set) GlobalFree(data);
    }
    CloseClipboard();
    return set;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    const std::wstring what = argv[1];
    const std::wstring argument = argc > 2 ? argv[2] : L"";
    if (what == L"box") {
        MessageBoxW(nullptr, argument.c_str(), L"planet-exercise", MB_OK | MB_ICONSTOP);
        return 0;
    }
    const std::size_t count = std::wcstoul(argument.c_str(), nullptr, 10);
    HWND form = FindWindowW(L"TForm1", nullptr);
    HWND edit = form == nullptr ? nullptr : FindWindowExW(form, nullptr, L"Edit", nullptr);
    if (edit == nullptr) {
        std::puts("no window");
        return 1;
    }
    if (what == L"frame") {
        RECT frame{};
        GetWindowRect(form, &frame);
        std::printf("frame %ld %ld %ld %ld\n", frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
        return 0;
    }
    const std::wstring text(count, L'7');
    DWORD_PTR result = 0;
    LRESULT sent = 1;
    if (what == L"settext") {
        sent = SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL,
                                   kTimeoutMs, &result);
    } else if (what == L"replacesel") {
        SendMessageTimeoutW(edit, EM_SETSEL, 0, 0, SMTO_NORMAL, kTimeoutMs, &result);
        sent = SendMessageTimeoutW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL,
                                   kTimeoutMs, &result);
    } else if (what == L"chars") {
        for (std::size_t i = 0; i < count; ++i) {
            while (!PostMessageW(edit, WM_CHAR, L'7', 1)) Sleep(1);  // a full queue drains
        }
        // A sent message is answered before the posted ones are taken: a
        // selection posted after the characters tells when they are handled.
        SendMessageTimeoutW(edit, EM_SETSEL, 0, 0, SMTO_NORMAL, kTimeoutMs, &result);
        while (!PostMessageW(edit, EM_SETSEL, 1, 2)) Sleep(1);
        const ULONGLONG end = GetTickCount64() + kTimeoutMs;
        DWORD start = 0;
        DWORD stop = 0;
        do {
            Sleep(50);
            sent = SendMessageTimeoutW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                       reinterpret_cast<LPARAM>(&stop), SMTO_NORMAL, kTimeoutMs, &result);
        } while (sent != 0 && !(start == 1 && stop == 2) && GetTickCount64() < end);
        if (!(start == 1 && stop == 2)) sent = 0;
        result = 0;
    } else if (what == L"paste") {
        if (!SetClipboardText(text)) return 1;
        sent = SendMessageTimeoutW(edit, WM_PASTE, 0, 0, SMTO_NORMAL, kTimeoutMs, &result);
    } else if (what == L"type") {
        // The edit box in creation order given after the text: 1 (Edit1) unless said.
        HWND target = edit;
        for (long n = argc > 3 ? std::wcstol(argv[3], nullptr, 10) : 1; n > 1 && target != nullptr; --n)
            target = FindWindowExW(form, target, L"Edit", nullptr);
        if (target == nullptr) return 2;
        sent = SendMessageTimeoutW(target, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argument.c_str()), SMTO_NORMAL,
                                   kTimeoutMs, &result);
    } else if (what == L"click") {
        HWND button = FindWindowExW(form, nullptr, L"Button", argument.c_str());
        sent = button != nullptr && PostMessageW(button, BM_CLICK, 0, 0);
        result = sent;
    } else if (what == L"postquit") {
        sent = PostThreadMessageW(GetWindowThreadProcessId(form, nullptr), WM_QUIT, 0, 0);
    } else if (what != L"length") {
        return 2;
    }
    if (sent == 0) {
        std::printf("timeout %lu\n", GetLastError());
    } else {
        std::printf("result %lld\n", static_cast<long long>(result));
    }
    DWORD_PTR length = 0;
    if (!IsWindow(edit) ||
        SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, kTimeoutMs, &length) == 0) {
        std::puts("no answer");
        return 1;
    }
    std::printf("length %llu\n", static_cast<unsigned long long>(length));
    return sent == 0 ? 1 : 0;
}
