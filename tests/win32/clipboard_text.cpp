// Prints the Windows clipboard's text as UTF-8 on standard output, for the end-to-end
// test, which reads what the program copied through the same wine server; exit
// code 1 when the clipboard holds no text.
#include <windows.h>

#include <cstdio>
#include <string>

#include "wide_text.h"

int main() {
    if (!OpenClipboard(nullptr)) return 1;
    std::wstring text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    if (text.empty()) return 1;
    const std::string utf8 = Utf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    return 0;
}
