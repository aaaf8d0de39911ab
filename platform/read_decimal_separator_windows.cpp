// The user's regional settings on Windows: the decimal setting of the thread's
// locale, read into a buffer of one character and its terminator.
#include <windows.h>

#include "decimal_separator.h"

char UserDecimalSeparator() {
    char buffer[2] = {};
    // Zero or less: no such setting, or one too long for the buffer.
    if (GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, buffer, sizeof buffer) <= 0 || buffer[0] == '\0') {
        return '.';
    }
    return buffer[0];
}

void UseUserDefaultLocale() { SetThreadLocale(LOCALE_USER_DEFAULT); }
