// The user's regional settings on Windows: the decimal setting of the thread's
// locale, read into a buffer of one character and its terminator, in the
// thread's ANSI code page, and taken as the character it is there.
#include <windows.h>

#include "decimal_separator.h"

std::string UserDecimalSeparator() {
    char buffer[2] = {};
    // Zero or less: no such setting, or one too long for the buffer.
    if (GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, buffer, sizeof buffer) <= 0 || buffer[0] == '\0') {
        return ".";
    }
    // The code page's stand-in for a character it has no byte for is "?": a
    // setting that is not "?" itself is unreadable in it.
    if (buffer[0] == '?') {
        wchar_t wide[2] = {};
        const bool question = GetLocaleInfoW(GetThreadLocale(), LOCALE_SDECIMAL, wide, 2) > 0 && wide[0] == L'?';
        return question ? "?" : ".";
    }
    if (static_cast<unsigned char>(buffer[0]) < 0x80) return std::string(1, buffer[0]);
    // A byte of the code page ("№" is 0xB9 in 1251): the character it stands
    // for, or "." where it stands for none (a lead byte, an unassigned one).
    wchar_t character = 0;
    if (MultiByteToWideChar(CP_THREAD_ACP, MB_ERR_INVALID_CHARS, buffer, 1, &character, 1) != 1 ||
        (character >= 0xD800 && character <= 0xDFFF)) {
        return ".";
    }
    char utf8[4] = {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, &character, 1, utf8, sizeof utf8, nullptr, nullptr);
    return length > 0 ? std::string(utf8, static_cast<std::size_t>(length)) : ".";
}

void UseUserDefaultLocale() { SetThreadLocale(LOCALE_USER_DEFAULT); }
