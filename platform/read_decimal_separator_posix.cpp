// The user's regional settings on a POSIX system: the C library's locale named
// by LC_ALL, then LC_NUMERIC, then LANG. The process's own global locale is left
// as it is; the locale is loaded on the side and released again.
#include <langinfo.h>
#include <locale.h>

#include <cstring>

#include "decimal_separator.h"

char UserDecimalSeparator() {
    char separator = '.';
    // The empty name asks for the locale the environment names.
    if (locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0))) {
        const char* point = nl_langinfo_l(RADIXCHAR, locale);
        if (point != nullptr && std::strlen(point) == 1) separator = point[0];
        freelocale(locale);
    }
    return separator;
}

// Each read names the environment's locale afresh: nothing to reset.
void UseUserDefaultLocale() {}
