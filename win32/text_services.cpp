/*
 * Gives the text rules their system-dependent parts: lower case, character classes and the
 * program's file name. Text is converted to UTF-16 for the system calls and back to UTF-8 for the
 * rules.
 */
#include "text_services.h"

#include <windows.h>

#include "title_rule.h"
#include "wide_text.h"

namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;

// Whether c attaches to the character before it: a combining mark, a variation
// selector, a zero-width joiner or what follows one.
bool Attaches(char32_t c) {
    if (c == kZeroWidthJoiner || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF)) return true;
    // GetStringTypeW classifies single UTF-16 units, so a code point needing two is not looked up.
    if (c > 0xFFFF) return false;
    const auto unit = static_cast<wchar_t>(c);
    WORD type = 0;
    GetStringTypeW(CT_CTYPE3, &unit, 1, &type);
    // A character also flagged C3_ALPHA is a letter in its own right and starts a cluster.
    return (type & (C3_NONSPACING | C3_DIACRITIC | C3_VOWELMARK)) != 0 && (type & C3_ALPHA) == 0;
}

}  // namespace

std::string LowerCaseUtf8(std::string_view utf8) {
    std::wstring wide = Wide(utf8);
    if (!wide.empty()) CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return Utf8(wide);
}

std::vector<std::size_t> GraphemeEndsOf(std::u32string_view text) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool joined = i > 0 && text[i - 1] == kZeroWidthJoiner;
        // The first code point opens a cluster even if it is a mark. A letter, U+0301 and another
        // letter give ends 2 and 3.
        if (!ends.empty() && (Attaches(text[i]) || joined)) ends.back() = i + 1;
        else ends.push_back(i + 1);
    }
    return ends;
}

std::wstring ProcessApplicationTitle() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A result equal to the buffer size means the path was cut, so the buffer doubles and the
        // call is repeated.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    return Wide(ApplicationTitle(Utf8(name), &LowerCaseUtf8));
}
