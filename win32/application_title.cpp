/*
 * Derives the application title from a file path by plain text operations, without touching the
 * file.
 */
#include "application_title.h"

#include <windows.h>

std::wstring ApplicationTitle(std::wstring_view path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name(slash == std::wstring_view::npos ? path : path.substr(slash + 1));
    // Without a dot find gives npos, and the minimum keeps the whole name.
    name.resize(std::min(name.size(), name.find(L'.')));
    if (name.size() > 1) CharLowerBuffW(name.data() + 1, static_cast<DWORD>(name.size() - 1));
    return name;
}

std::wstring ProcessApplicationTitle() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A length equal to the buffer size means the path was cut, so the buffer doubles, 260 to
        // 520, and the call repeats.
        if (length < path.size()) {
            path.resize(length);
            return ApplicationTitle(path);
        }
        path.resize(path.size() * 2);
    }
}
